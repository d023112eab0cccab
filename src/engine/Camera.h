#pragma once
// A camera component: orthographic or perspective projection of the world onto the screen,
// and the layers it draws. Screen points are pixels from the bottom-left corner of a
// screen of Application::screenWidth x Application::screenHeight.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Physics.h"

namespace engine {

// What a camera does to its viewport before it draws: fill it with its background colour
// (Skybox draws as SolidColor: there is no sky), or leave the picture (Depth: only the depth
// of what was drawn before is forgotten; Nothing).
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// The part of the screen a camera draws into, in fractions of the screen from the
// bottom-left corner.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Cloneable<Camera> {
 public:
  // Size the layouts are designed for; a UI camera shows DESIGN_HEIGHT world units.
  static constexpr int DESIGN_WIDTH = 1280;
  static constexpr int DESIGN_HEIGHT = 720;
  static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

  bool mOrthographic = false;
  float mOrthographicSize = 5;  // half the view height in world units
  float mFieldOfView = 60;      // vertical, degrees
  float mNearClipPlane = 0.3f;
  float mFarClipPlane = 1000;
  std::uint32_t mCullingMask = ALL_LAYERS;
  float mDepth = 0;  // drawing order: a higher depth draws over a lower one
  // The scenes set none of these: every camera draws over the picture of the ones below it,
  // on the whole screen, and the frame starts black.
  CameraClearFlags mClearFlags = CameraClearFlags::Depth;
  Color mBackgroundColor = Color::Black();
  ViewportRect mRect;

  // Orthographic, showing the design height in world units (one unit = one design pixel).
  void SetupForUI();

  bool CullsLayer(int layer) const { return layer >= 0 && layer < 32 && ((mCullingMask >> layer) & 1u) != 0; }
  float GetAspect() const;
  static float ScreenWidth();
  static float ScreenHeight();

  // x, y in screen pixels; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // screen.z is the distance in front of the camera of the world point wanted.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The ray from the near plane through the screen point.
  Ray ScreenPointToRay(Vector3 screen) const;
  Vector3 GetForward() const;

  void OnEnable() override;
  void OnDisable() override;

  // Active and enabled cameras of the world, by depth (lowest first; cameras of the same
  // depth in the order they were enabled). Kept in a list as cameras are enabled and
  // disabled, so the call does not walk the world.
  static std::vector<Camera*> AllCameras();
  // The first active camera tagged "MainCamera", or null.
  static Camera* GetMain();

 private:
  Vector3 WorldToView(Vector3 world) const;
  Vector3 ViewToWorld(Vector3 view) const;
};

}  // namespace engine
