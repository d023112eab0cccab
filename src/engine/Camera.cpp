/*
 * Converts points between world, view and screen, and lists the enabled cameras by depth. Each
 * conversion goes through view space and reads the object's position and rotation and the
 * projection fields afresh, so a changed field counts from the next call. The object's own scale
 * takes no part.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

namespace {
// Cameras whose OnEnable ran and OnDisable has not; dead handles are dropped on reading
// (a torn-down world skips the callbacks).
std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> enabled;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::AddReset("engine.Camera", [] { enabled.clear(); });
  }
  return enabled;
}
}  // namespace

void Camera::OnEnable() { Enabled().emplace_back(this); }

void Camera::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Camera>& r) { return r == this; }),
             list.end());
}

void Camera::SetupForUI() {
  mOrthographic = true;
  // Half of 720 is 360, so the view reaches 360 units above and below the camera. The negative
  // near plane makes ScreenPointToRay start 1000 units behind it.
  mOrthographicSize = DESIGN_HEIGHT / 2.0f;
  mNearClipPlane = -1000;
  mFarClipPlane = 1000;
}

// At least 1 pixel, so that the divisions by width and height stay defined.
float Camera::ScreenWidth() { return static_cast<float>(std::max(1, Application::screenWidth)); }
float Camera::ScreenHeight() { return static_cast<float>(std::max(1, Application::screenHeight)); }
float Camera::GetAspect() const { return ScreenWidth() / ScreenHeight(); }

Vector3 Camera::GetForward() const { return GetGameObject().GetRotation() * Vector3{0, 0, 1}; }

Vector3 Camera::WorldToView(Vector3 world) const {
  const GameObject& go = GetGameObject();
  return go.GetRotation().Inverse() * (world - go.GetPosition());
}

Vector3 Camera::ViewToWorld(Vector3 view) const {
  const GameObject& go = GetGameObject();
  return go.GetPosition() + go.GetRotation() * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToView(world);
  float halfH, halfW;
  if (mOrthographic) {
    halfH = mOrthographicSize;
    halfW = halfH * GetAspect();
  } else {
    // A point on or behind the camera plane has no projection; keep it finite.
    float z = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
    // Behind the camera z is negative, which makes both halves negative and mirrors the point; the
    // returned z keeps its sign, so a caller can tell.
    halfH = z * std::tan(mFieldOfView * 0.5f * kDeg2Rad);
    halfW = halfH * GetAspect();
  }
  // A zero size or field of view gives nothing to divide by: the point lands in the corner, its
  // depth kept.
  if (std::fabs(halfH) < 1e-12f || std::fabs(halfW) < 1e-12f) return {0, 0, v.z};
  // With a half width of 640 on a 1280 pixel screen, v.x = 320 gives (0.5 + 1) * 0.5 * 1280 = 960.
  return {(v.x / halfW + 1) * 0.5f * ScreenWidth(), (v.y / halfH + 1) * 0.5f * ScreenHeight(), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float nx = screen.x / ScreenWidth() * 2 - 1;
  float ny = screen.y / ScreenHeight() * 2 - 1;
  float halfH = mOrthographic ? mOrthographicSize : screen.z * std::tan(mFieldOfView * 0.5f * kDeg2Rad);
  float halfW = halfH * GetAspect();
  return ViewToWorld({nx * halfW, ny * halfH, screen.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  if (mOrthographic) {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, mNearClipPlane});
    return Ray(origin, GetForward());
  }
  // In perspective, depth 0 maps every pixel to the camera's own position and would leave the ray
  // without a direction, so the depth stays above it.
  float nearZ = std::max(mNearClipPlane, 1e-4f);
  Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearZ});
  return Ray(onNear, onNear - GetGameObject().GetPosition());
}

std::vector<Camera*> Camera::AllCameras() {
  auto& list = Enabled();
  // Dead handles must go before the loop below, which dereferences each one left.
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& r) { return !r; }), list.end());
  std::vector<Camera*> out;
  out.reserve(list.size());
  for (auto& r : list)
    if (r->IsActiveAndEnabled() && !r->IsDestroyPending()) out.push_back(r.Get());
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->mDepth < b->mDepth; });
  return out;
}

// Of several tagged cameras the one with the lowest depth wins. Each call builds and sorts the
// list again.
Camera* Camera::GetMain() {
  for (Camera* c : AllCameras())
    if (c->GetGameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

}  // namespace engine
