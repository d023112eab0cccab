#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/BoxColliderEnabled.h"
#include "engine/ColliderTree.h"
#include "engine/GameObject.h"

namespace engine {

GameObject* RaycastHit::GetGameObject() const { return collider ? collider->GetGameObjectPtr() : nullptr; }

bool Physics::Intersect(const Ray& ray, const BoxCollider& box, float& distance) {
  const GameObject& go = box.GetGameObject();
  Vector3 s = go.GetLossyScale();
  // A box squashed to nothing on an axis of its transform cannot be inverted into.
  if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f || std::fabs(s.z) < 1e-9f) return false;
  const Vector3 c = box.GetCenter(), size = box.GetSize();
  float lo[3] = {c.x - std::fabs(size.x) / 2, c.y - std::fabs(size.y) / 2, c.z - std::fabs(size.z) / 2};
  float hi[3] = {c.x + std::fabs(size.x) / 2, c.y + std::fabs(size.y) / 2, c.z + std::fabs(size.z) / 2};
  return detail::IntersectLocal(ray, go.GetWorldToLocalMatrix(), lo, hi, distance);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  if (ray.direction.Magnitude() < 1e-6f) return hits;
  for (BoxCollider* c : BoxCollider::Enabled()) {
    int layer = c->GetGameObject().GetLayer();
    if (layer < 0 || layer >= 32 || ((layerMask >> layer) & 1u) == 0) continue;
    float t;
    if (!detail::MayMeet(ray, *c) || !Intersect(ray, *c, t) || t > maxDistance) continue;
    hits.push_back({c, ray.GetPoint(t), t});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
  if (ray.direction.Magnitude() < 1e-6f) return false;
  const Vector3 o = ray.origin, d = ray.direction;
  if (!std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(o.z) || !std::isfinite(d.x) ||
      !std::isfinite(d.y) || !std::isfinite(d.z)) {
    // A ray that is not finite has no path to walk the tree along: the linear pass answers.
    auto all = RaycastAll(ray, maxDistance, layerMask);
    if (all.empty()) return false;
    hit = all.front();
    return true;
  }
  BoxCollider* best = nullptr;
  float distance = 0;
  if (!detail::RaycastTree().Cast(ray, maxDistance, layerMask, best, distance)) return false;
  hit = {best, ray.GetPoint(distance), distance};
  return true;
}

}  // namespace engine
