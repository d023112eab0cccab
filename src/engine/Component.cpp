#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Component::Component(const Component& other) : Object(other), mEnabled(other.mEnabled) {}

Component::~Component() {
  if (mUpdateSlot >= 0) Engine::UnregisterForUpdate(*this);
}

bool Component::IsActiveAndEnabled() const {
  return mEnabled && mGameObject && mGameObject->GetActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  if (mGameObject && mGameObject->GetActiveInHierarchy() && mAwoken) SetEnabledCallbacks(enabled);
}

void Component::EnsureAwake() {
  if (mAwoken) return;
  mAwoken = true;
  Engine::RegisterForUpdate(*this);
  Awake();
}

void Component::SetEnabledCallbacks(bool active) {
  if (active == mLiveEnabled || mDestroyed) return;
  mLiveEnabled = active;
  if (Engine::TearingDown()) return;
  if (active)
    OnEnable();
  else
    OnDisable();
}

}  // namespace engine
