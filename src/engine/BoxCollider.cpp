#include "engine/BoxCollider.h"

#include <algorithm>

#include "engine/BoxColliderEnabled.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

namespace {
std::uint64_t gColliderEpoch = 1;
}  // namespace

void detail::TouchColliders() { ++gColliderEpoch; }

std::uint64_t detail::ColliderEpoch() { return gColliderEpoch; }

// Colliders whose OnEnable ran and OnDisable has not; dead handles are dropped on reading
// (a torn-down world skips the callbacks).
std::vector<Ref<BoxCollider>>& detail::LiveColliders() {
  static std::vector<Ref<BoxCollider>> live;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::AddReset("engine.BoxCollider", [] {
      live.clear();
      TouchColliders();
    });
  }
  return live;
}

void detail::DropDeadColliders() {
  auto& live = LiveColliders();
  live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<BoxCollider>& r) { return !r; }),
             live.end());
}

namespace {
std::vector<Ref<BoxCollider>>& Live() { return detail::LiveColliders(); }
}  // namespace

std::uint64_t BoxCollider::NextShapeStamp() {
  static std::uint64_t stamps = 0;
  return ++stamps;
}

void BoxCollider::SetCenter(Vector3 center) {
  if (center == mCenter) return;
  mCenter = center;
  mShapeStamp = NextShapeStamp();
  detail::TouchColliders();
}

void BoxCollider::SetSize(Vector3 size) {
  if (size == mSize) return;
  mSize = size;
  mShapeStamp = NextShapeStamp();
  detail::TouchColliders();
}

const std::string& BoxCollider::GetTag() const { return GetGameObject().GetTag(); }

Vector3 BoxCollider::GetWorldCenter() const { return GetGameObject().TransformPoint(mCenter); }

void BoxCollider::GetWorldBounds(Vector3& centre, float& radiusSquared) const {
  const GameObject& go = GetGameObject();
  std::uint64_t version = go.GetWorldVersion();
  if (version != mBoundsVersion || mShapeStamp != mBoundsOfShape) {
    Matrix4x4 m = go.GetLocalToWorldMatrix();
    // The half diagonal times a bound of how far the transform stretches any direction (the
    // root of the sum of its axes' squared lengths).
    float stretch = 0;
    for (int i = 0; i < 12; ++i)
      if (i % 4 != 3) stretch += m.m[i] * m.m[i];
    Vector3 half = mSize * 0.5f;
    mBoundsCentre = m.MultiplyPoint(mCenter);
    mBoundsRadius2 = Vector3::Dot(half, half) * stretch * 1.001f + 1e-6f;
    mBoundsVersion = version;
    mBoundsOfShape = mShapeStamp;
  }
  centre = mBoundsCentre;
  radiusSquared = mBoundsRadius2;
}

BoxCollider::~BoxCollider() { detail::TouchColliders(); }

void BoxCollider::OnEnable() {
  // A copy made by Instantiate carries its original's stamp: a box of its own from here on.
  mShapeStamp = NextShapeStamp();
  Live().emplace_back(this);
  if (GameObject* go = GetGameObjectPtr()) ++go->mLiveColliders;
  detail::TouchColliders();
}

void BoxCollider::OnDisable() {
  auto& live = Live();
  live.erase(std::remove_if(live.begin(), live.end(), [&](const Ref<BoxCollider>& r) { return r == this; }),
             live.end());
  if (GameObject* go = GetGameObjectPtr(); go && go->mLiveColliders > 0) --go->mLiveColliders;
  detail::TouchColliders();
}

std::vector<BoxCollider*> BoxCollider::Enabled() {
  // One look at each handle: ray casts call this for every ray.
  auto& live = Live();
  std::vector<BoxCollider*> out;
  out.reserve(live.size());
  bool dead = false;
  for (auto& r : live) {
    BoxCollider* c = r.Get();
    if (!c)
      dead = true;
    else if (c->IsActiveAndEnabled() && !c->IsDestroyPending())
      out.push_back(c);
  }
  if (dead) detail::DropDeadColliders();
  return out;
}

}  // namespace engine
