#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/BoxColliderEnabled.h"
#include "engine/GameObject.h"

namespace engine {

GameObject* RaycastHit::GetGameObject() const { return collider ? collider->GetGameObjectPtr() : nullptr; }

namespace {

// Whether the ray passes near enough to the box to meet it: a test against the sphere round
// the box, with no division, that rules out most colliders before the exact test.
bool MayMeet(const Ray& ray, Vector3 c, float r2) {
  Vector3 oc = c - ray.origin;
  float t = Vector3::Dot(oc, ray.direction);
  if (t < 0 && Vector3::Dot(oc, oc) > r2) return false;  // wholly behind the origin
  Vector3 off = oc - ray.direction * t;
  return Vector3::Dot(off, off) <= r2;
}

bool MayMeet(const Ray& ray, const BoxCollider& box) {
  Vector3 c;
  float r2;
  box.GetWorldBounds(c, r2);
  return MayMeet(ray, c, r2);
}

}  // namespace

bool Physics::Intersect(const Ray& ray, const BoxCollider& box, float& distance) {
  const GameObject& go = box.GetGameObject();
  Vector3 s = go.GetLossyScale();
  // A box squashed to nothing on an axis of its transform cannot be inverted into.
  if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f || std::fabs(s.z) < 1e-9f) return false;
  Matrix4x4 toLocal = go.GetWorldToLocalMatrix();
  Vector3 o = toLocal.MultiplyPoint(ray.origin);
  Vector3 d = toLocal.MultiplyVector(ray.direction);
  float lo[3] = {box.mCenter.x - std::fabs(box.mSize.x) / 2, box.mCenter.y - std::fabs(box.mSize.y) / 2,
                 box.mCenter.z - std::fabs(box.mSize.z) / 2};
  float hi[3] = {box.mCenter.x + std::fabs(box.mSize.x) / 2, box.mCenter.y + std::fabs(box.mSize.y) / 2,
                 box.mCenter.z + std::fabs(box.mSize.z) / 2};
  float oo[3] = {o.x, o.y, o.z};
  float dd[3] = {d.x, d.y, d.z};
  // The local parameter runs with the world distance, since the direction is carried over
  // by the same affine map.
  float tmin = 0, tmax = INFINITE_DISTANCE;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dd[i]) < 1e-12f) {
      if (oo[i] < lo[i] || oo[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - oo[i]) / dd[i];
    float t2 = (hi[i] - oo[i]) / dd[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  distance = tmin;
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  if (ray.direction.Magnitude() < 1e-6f) return hits;
  for (BoxCollider* c : BoxCollider::Enabled()) {
    int layer = c->GetGameObject().GetLayer();
    if (layer < 0 || layer >= 32 || ((layerMask >> layer) & 1u) == 0) continue;
    float t;
    if (!MayMeet(ray, *c) || !Intersect(ray, *c, t) || t > maxDistance) continue;
    hits.push_back({c, ray.GetPoint(t), t});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

namespace {

// What a ray cast tests of the colliders, packed: the spheres round their boxes side by side
// (so that one pass tests them all, free of branches), each collider's layer, and the box its
// sphere was taken of (the box's fields are written freely, so each cast compares them).
struct CastEntry {
  BoxCollider* collider;
  int layer;
  Vector3 ofCenter, ofSize;
};

struct CastList {
  std::vector<CastEntry> entries;
  std::vector<float> x, y, z, radius2;
  std::vector<std::uint8_t> near;  // the sphere test's answers of the current cast
  std::uint64_t epoch = 0;         // the collider epoch it was built at; 0 before the first build
};

CastList& Casts() {
  static CastList list;
  return list;
}

// The colliders a ray may hit, in the order BoxCollider::Enabled lists them, rebuilt only when
// the collider epoch moved since: every bullet casts a ray every frame, and between two casts
// usually nothing a ray tests has changed.
CastList& CurrentCasts() {
  CastList& list = Casts();
  std::uint64_t epoch = detail::ColliderEpoch();
  if (list.epoch == epoch) return list;
  list.entries.clear();
  list.x.clear();
  list.y.clear();
  list.z.clear();
  list.radius2.clear();
  bool dead = false;
  for (const Ref<BoxCollider>& r : detail::LiveColliders()) {
    BoxCollider* c = r.Get();
    if (!c) {
      dead = true;
      continue;
    }
    const GameObject* go = c->GetGameObjectPtr();
    if (!c->IsEnabled() || !go || !go->GetActiveInHierarchy() || c->IsDestroyPending()) continue;
    Vector3 centre;
    float r2;
    c->GetWorldBounds(centre, r2);
    list.entries.push_back({c, go->GetLayer(), c->mCenter, c->mSize});
    list.x.push_back(centre.x);
    list.y.push_back(centre.y);
    list.z.push_back(centre.z);
    list.radius2.push_back(r2);
  }
  if (dead) detail::DropDeadColliders();
  list.near.resize(list.entries.size());
  list.epoch = epoch;
  return list;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
  if (ray.direction.Magnitude() < 1e-6f) return false;
  CastList& list = CurrentCasts();
  // The sphere test of every collider at once, as MayMeet makes it.
  const std::size_t n = list.entries.size();
  const float ox = ray.origin.x, oy = ray.origin.y, oz = ray.origin.z;
  const float dx = ray.direction.x, dy = ray.direction.y, dz = ray.direction.z;
  const float *px = list.x.data(), *py = list.y.data(), *pz = list.z.data(), *pr = list.radius2.data();
  std::uint8_t* near = list.near.data();
  for (std::size_t i = 0; i < n; ++i) {
    float cx = px[i] - ox, cy = py[i] - oy, cz = pz[i] - oz;
    float t = cx * dx + cy * dy + cz * dz;
    float behind = cx * cx + cy * cy + cz * cz;
    float fx = cx - dx * t, fy = cy - dy * t, fz = cz - dz * t;
    float off = fx * fx + fy * fy + fz * fz;
    near[i] = static_cast<std::uint8_t>((off <= pr[i]) & !((t < 0) & (behind > pr[i])));
  }
  // The first collider at the least distance, as RaycastAll's stable order would give.
  BoxCollider* best = nullptr;
  float bestDistance = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const CastEntry& e = list.entries[i];
    if (e.layer < 0 || e.layer >= 32 || ((layerMask >> e.layer) & 1u) == 0) continue;
    BoxCollider* c = e.collider;
    // A box resized or moved within its object since the list was built: its own bounds.
    if (c->mCenter != e.ofCenter || c->mSize != e.ofSize) {
      if (!MayMeet(ray, *c)) continue;
    } else if (!near[i]) {
      continue;
    }
    float t;
    if (!Intersect(ray, *c, t) || t > maxDistance) continue;
    if (!best || t < bestDistance) {
      best = c;
      bestDistance = t;
    }
  }
  if (!best) return false;
  hit = {best, ray.GetPoint(bestDistance), bestDistance};
  return true;
}

}  // namespace engine
