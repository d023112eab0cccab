#include "engine/BoxCollider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

namespace {
// Colliders whose OnEnable ran and OnDisable has not; dead handles are dropped on reading
// (a torn-down world skips the callbacks).
std::vector<Ref<BoxCollider>>& Live() {
  static std::vector<Ref<BoxCollider>> live;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::AddReset("engine.BoxCollider", [] { live.clear(); });
  }
  return live;
}
}  // namespace

const std::string& BoxCollider::GetTag() const { return GetGameObject().GetTag(); }

Vector3 BoxCollider::GetWorldCenter() const { return GetGameObject().TransformPoint(mCenter); }

void BoxCollider::OnEnable() { Live().emplace_back(this); }

void BoxCollider::OnDisable() {
  auto& live = Live();
  live.erase(std::remove_if(live.begin(), live.end(), [&](const Ref<BoxCollider>& r) { return r == this; }),
             live.end());
}

std::vector<BoxCollider*> BoxCollider::Enabled() {
  auto& live = Live();
  live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<BoxCollider>& r) { return !r; }),
             live.end());
  std::vector<BoxCollider*> out;
  out.reserve(live.size());
  for (auto& r : live)
    if (r->IsActiveAndEnabled() && !r->IsDestroyPending()) out.push_back(r.Get());
  return out;
}

}  // namespace engine
