#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "support/EngineTest.h"

using engine::BoxCollider;
using engine::Camera;
using engine::GameObject;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public engine::testing::EngineTest {
 protected:
  Camera& MakeCamera(bool ortho) {
    auto& go = GameObject::Create("Camera");
    auto& cam = go.AddComponent<Camera>();
    cam.mOrthographic = ortho;
    return cam;
  }
  BoxCollider& Box(const std::string& name, Vector3 at, Vector3 size, const std::string& tag = "Untagged") {
    auto& go = GameObject::Create(name);
    go.SetLocalPosition(at);
    go.SetTag(tag);
    auto& b = go.AddComponent<BoxCollider>();
    b.mSize = size;
    return b;
  }
};

TEST_F(CameraTest, UiCameraMapsDesignUnitsOntoTheScreen) {
  Camera& cam = MakeCamera(true);
  cam.SetupForUI();
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {640, 360, 0});
  ExpectNear(cam.WorldToScreenPoint({-640, 360, 0}), {0, 720, 0});
  // A larger screen of the same shape scales the picture, not the layout.
  engine::Application::screenWidth = 1920;
  engine::Application::screenHeight = 1080;
  ExpectNear(cam.WorldToScreenPoint({640, -360, 0}), {1920, 0, 0});
  ExpectNear(cam.ScreenToWorldPoint({960, 540, 0}), {0, 0, 0});
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera& cam = MakeCamera(ortho);
    cam.GetGameObject().SetLocalPosition({3, -2, -10});
    cam.GetGameObject().SetLocalEulerAngles({10, 20, 0});
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{1.5f, 2, 3}, Vector3{-4, 1, 8}}) {
      Vector3 screen = cam.WorldToScreenPoint(world);
      ExpectNear(cam.ScreenToWorldPoint(screen), world);
      // The ray through the screen point passes through the world point.
      engine::Ray ray = cam.ScreenPointToRay(screen);
      Vector3 to = world - ray.origin;
      ExpectNear(to.Normalized(), ray.direction);
    }
    engine::Destroy(&cam.GetGameObject());
    Frames(1);
  }
}

TEST_F(CameraTest, PerspectiveProjectsByFieldOfView) {
  Camera& cam = MakeCamera(false);
  cam.mFieldOfView = 90;  // tan 45 = 1: at distance 10 the view is 20 high
  ExpectNear(cam.WorldToScreenPoint({0, 10, 10}), {640, 720, 10});
  ExpectNear(cam.WorldToScreenPoint({0, 0, 20}), {640, 360, 20});
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  Camera& cam = MakeCamera(true);
  cam.mCullingMask = (1u << 3) | (1u << 9);
  EXPECT_TRUE(cam.CullsLayer(3));
  EXPECT_TRUE(cam.CullsLayer(9));
  EXPECT_FALSE(cam.CullsLayer(0));
  EXPECT_FALSE(cam.CullsLayer(-1));
  EXPECT_FALSE(cam.CullsLayer(40));
}

TEST_F(CameraTest, RayThroughAScreenPointHitsTheNearestEnabledCollider) {
  Camera& cam = MakeCamera(false);
  cam.GetGameObject().SetLocalPosition({0, 0, -10});
  Box("Far", {0, 0, 10}, {4, 4, 1}, "Fish");
  Box("Near", {0, 0, 5}, {4, 4, 1}, "Fish");
  BoxCollider& nearest = Box("Nearest", {0, 0, 0}, {1, 1, 1});  // untagged: still the first hit
  BoxCollider& aside = Box("Aside", {30, 0, -5}, {1, 1, 1}, "Fish");

  Vector3 centre = cam.WorldToScreenPoint({0, 0, 0});
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(cam.ScreenPointToRay(centre), hit));
  EXPECT_EQ(hit.GetGameObject()->GetName(), "Nearest");
  EXPECT_NEAR(hit.distance, 10 - 0.5f - cam.mNearClipPlane, 1e-3f);

  nearest.SetEnabled(false);
  ASSERT_TRUE(engine::Physics::Raycast(cam.ScreenPointToRay(centre), hit));
  EXPECT_EQ(hit.GetGameObject()->GetName(), "Near");
  EXPECT_EQ(hit.collider->GetTag(), "Fish");

  hit.collider->GetGameObject().SetActive(false);
  ASSERT_TRUE(engine::Physics::Raycast(cam.ScreenPointToRay(centre), hit));
  EXPECT_EQ(hit.GetGameObject()->GetName(), "Far");

  // The layer mask leaves out the others; a point off every box hits nothing.
  hit.collider->GetGameObject().SetLayer(4);
  EXPECT_FALSE(engine::Physics::Raycast(cam.ScreenPointToRay(centre), hit, 1000, ~(1u << 4)));
  EXPECT_FALSE(engine::Physics::Raycast(cam.ScreenPointToRay({5, 5, 0}), hit));
  (void)aside;
}

TEST_F(CameraTest, RotatedAndScaledBoxesAreHitInTheirOwnSpace) {
  BoxCollider& box = Box("Turned", {0, 0, 0}, {1, 1, 1});
  box.GetGameObject().SetLocalEulerAngles({0, 0, 45});
  box.GetGameObject().SetLocalScale({4, 1, 1});
  engine::RaycastHit hit;
  // Along the rotated long axis the box reaches about 1.41 out; along the other only 0.35.
  EXPECT_TRUE(engine::Physics::Raycast(engine::Ray({1.2f, 1.2f, -5}, {0, 0, 1}), hit));
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({1.2f, -1.2f, -5}, {0, 0, 1}), hit));
  // A box squashed flat by its scale cannot be hit.
  box.GetGameObject().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0, 0, -5}, {0, 0, 1}), hit));
}

TEST_F(CameraTest, DestroyedCollidersLeaveTheWorld) {
  BoxCollider& box = Box("Gone", {0, 0, 0}, {1, 1, 1});
  engine::Destroy(&box.GetGameObject());
  Frames(1);
  engine::RaycastHit hit;
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0, 0, -5}, {0, 0, 1}), hit));
  EXPECT_TRUE(BoxCollider::Enabled().empty());
}

}  // namespace
