/*
 * Carries a component through waking, enabling and disabling, and keeps the world's update list in
 * step. EnsureAwake takes effect once, fixing wake order and frame callbacks; SetEnabledCallbacks
 * then flips the live state, and SetEnabled reaches it only for an awake component on an active
 * object.
 */
#include "engine/Component.h"

#include "engine/BoxColliderEnabled.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

using detail::GetWorld;

// Owner, wake order and lifecycle flags keep their defaults, so a copy of an awake component still
// gets its own Awake.
Component::Component(const Component& other)
    : Object(other), mEnabled(other.mEnabled), mCallbacks(other.mCallbacks) {}

Component::~Component() {
  if (mOnUpdateList) GetWorld().updates.Remove(*this);
  if (mAwoken) --GetWorld().awakeComponents;
}

bool Component::IsActiveAndEnabled() const {
  return mEnabled && mGameObject && mGameObject->GetActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  detail::TouchColliders();
  if (mGameObject && mGameObject->GetActiveInHierarchy() && mAwoken) SetEnabledCallbacks(enabled);
}

void Component::EnsureAwake() {
  if (mAwoken) return;
  // Set before Awake runs, so a nested call returns at once.
  mAwoken = true;
  auto& w = GetWorld();
  mWakeOrder = w.nextWakeOrder++;
  ++w.awakeComponents;
  const FrameCallbacks declared = DeclaredFrameCallbacks();
  mCallbacks = {mCallbacks.mStart || declared.mStart, mCallbacks.mUpdate || declared.mUpdate};
  // Awake may destroy this component; the error path then reports no object instead of reading a
  // dead one.
  Ref<Component> self(this);
  detail::Guarded(
      "Awake", [this] { Awake(); }, [&] { return self ? self->mGameObject : nullptr; });
}

void Component::SyncUpdateList() {
  if (WantsFrame())
    GetWorld().updates.Add(*this);
  else if (mOnUpdateList)
    GetWorld().updates.Remove(*this);
}

void Component::SetEnabledCallbacks(bool active) {
  if (active == mLiveEnabled || mDestroyed) return;
  // Flipped before the callback, so a callback that asks for the same state again does not
  // recurse.
  mLiveEnabled = active;
  SyncUpdateList();
  if (Engine::TearingDown()) return;
  Ref<Component> self(this);
  auto where = [&] { return self ? self->mGameObject : nullptr; };
  if (active)
    detail::Guarded(
        "OnEnable", [this] { OnEnable(); }, where);
  else
    detail::Guarded(
        "OnDisable", [this] { OnDisable(); }, where);
}

}  // namespace engine
