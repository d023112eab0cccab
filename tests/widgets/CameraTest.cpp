#include <gtest/gtest.h>

#include <functional>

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
    b.SetSize(size);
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

TEST_F(CameraTest, AColliderDestroyedThisFrameIsMissedAndTiesGoToTheFirstEnabled) {
  BoxCollider& first = Box("First", {0, 0, 0}, {1, 1, 1});
  Box("Second", {0, 0, 0}, {1, 1, 1});
  engine::RaycastHit hit;
  // Two boxes at the same distance: the one enabled first, every time.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0, 0, -5}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.GetGameObject()->GetName(), "First");
  }
  // The collider destroyed: it is no longer hit, even before the frame's end takes it away.
  engine::Destroy(&first);
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0, 0, -5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.GetGameObject()->GetName(), "Second");
  Frames(1);
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0, 0, -5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.GetGameObject()->GetName(), "Second");
  EXPECT_EQ(BoxCollider::Enabled().size(), 1u);
}

TEST_F(CameraTest, DestroyedCollidersLeaveTheWorld) {
  BoxCollider& box = Box("Gone", {0, 0, 0}, {1, 1, 1});
  engine::Destroy(&box.GetGameObject());
  Frames(1);
  engine::RaycastHit hit;
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0, 0, -5}, {0, 0, 1}), hit));
  EXPECT_TRUE(BoxCollider::Enabled().empty());
}

TEST_F(CameraTest, AllCamerasFollowsEnablingDisablingAndDestruction) {
  Camera& a = MakeCamera(true);
  a.mDepth = 2;
  Camera& b = MakeCamera(true);
  b.mDepth = 1;
  Camera& c = MakeCamera(true);
  c.mDepth = 3;
  using List = std::vector<Camera*>;
  EXPECT_EQ(Camera::AllCameras(), (List{&b, &a, &c}));
  c.SetEnabled(false);
  a.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::AllCameras(), (List{&b}));
  a.GetGameObject().SetActive(true);
  c.SetEnabled(true);
  EXPECT_EQ(Camera::AllCameras(), (List{&b, &a, &c}));

  // One under an inactive parent joins when the parent wakes.
  GameObject& rig = GameObject::Create("Rig");
  rig.SetActive(false);
  Camera& d = GameObject::Create("Eye", &rig).AddComponent<Camera>();
  d.mDepth = 0;
  EXPECT_EQ(Camera::AllCameras(), (List{&b, &a, &c}));
  rig.SetActive(true);
  EXPECT_EQ(Camera::AllCameras(), (List{&d, &b, &a, &c}));

  // A template's camera is no camera of the world; its live copy is.
  auto tmpl = GameObject::CreateDetached("Template");
  tmpl->AddComponent<Camera>().mDepth = 5;
  EXPECT_EQ(Camera::AllCameras().size(), 4u);
  Camera* copy = engine::Instantiate(*tmpl).GetComponent<Camera>();
  EXPECT_EQ(Camera::AllCameras(), (List{&d, &b, &a, &c, copy}));

  engine::Destroy(&b.GetGameObject());
  engine::DestroyImmediate(&d);
  Frames(1);
  EXPECT_EQ(Camera::AllCameras(), (List{&a, &c, copy}));
  EXPECT_EQ(Camera::GetMain(), nullptr);
  c.GetGameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::GetMain(), &c);
}

// The world transform an object has by walking its parents' local transforms.
engine::Matrix4x4 WalkedLocalToWorld(const GameObject& go) {
  engine::Matrix4x4 m =
      engine::Matrix4x4::TRS(go.GetLocalPosition(), go.GetLocalRotation(), go.GetLocalScale());
  return go.GetParent() ? WalkedLocalToWorld(*go.GetParent()) * m : m;
}

void ExpectWorldAsWalked(const GameObject& go) {
  engine::Matrix4x4 kept = go.GetLocalToWorldMatrix(), walked = WalkedLocalToWorld(go);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(kept.m[i], walked.m[i], 1e-4f) << go.GetPath() << " " << i;
  engine::Matrix4x4 inverse = go.GetWorldToLocalMatrix(), walkedInverse = walked.InverseAffine();
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(inverse.m[i], walkedInverse.m[i], 1e-4f) << go.GetPath() << " " << i;
}

// A fish whose collider sits on a model two levels down: every change above the collider,
// however it is made, moves what rays hit.
TEST_F(CameraTest, KeptWorldTransformsFollowEveryChangeAbove) {
  GameObject& fish = GameObject::Create("Fish");
  GameObject& model = GameObject::Create("Model", &fish);
  GameObject& body = GameObject::Create("Body", &model);
  BoxCollider& box = body.AddComponent<BoxCollider>();
  box.SetSize({2, 1, 1});
  auto hits = [&](float x, float y) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(engine::Ray({x, y, -5}, {0, 0, 1}), hit) && hit.collider == &box;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    engine::Vector2 hit, miss;
  };
  GameObject& other = GameObject::Create("Other");
  const Step steps[] = {
      {"as made", [] {}, {0, 0}, {1.5f, 0}},
      {"fish moved", [&] { fish.SetLocalPosition({10, 0, 0}); }, {10, 0}, {0, 0}},
      {"model stretched", [&] { model.SetLocalScale({4, 1, 1}); }, {13.5f, 0}, {14.5f, 0}},
      {"fish turned", [&] { fish.SetLocalEulerAngles({0, 0, 90}); }, {10, 3.5f}, {13.5f, 0}},
      {"fish placed in the world", [&] { fish.SetPosition({0, -10, 0}); }, {0, -6.5f}, {10, 3.5f}},
      {"model moved to another parent", [&] { model.SetParent(&other, false); }, {3.5f, 0}, {0, -6.5f}},
      {"other moved", [&] { other.SetLocalPosition({-20, 0, 0}); }, {-16.5f, 0}, {3.5f, 0}},
      {"model back, staying put", [&] { model.SetParent(&fish, true); }, {-16.5f, 0}, {0, -6.5f}},
      {"fish moved again", [&] { fish.SetLocalPosition({0, -5, 0}); }, {-16.5f, 5}, {-16.5f, 0}},
      {"body placed", [&] { body.SetPosition({3, 3, 0}); }, {6.5f, 3}, {-16.5f, 5}},
      // Turned a quarter in the model's stretched space: two wide and two high.
      {"body turned in the world", [&] { body.SetRotation(engine::Quaternion::Euler({0, 0, 90})); },
       {3, 3.8f}, {6.5f, 3}},
      // The box itself, turned and stretched with its object: 12 wide, then moved up by 1.
      {"box grown", [&] { box.SetSize({2, 3, 1}); }, {8.5f, 3}, {9.5f, 3}},
      {"box centre moved", [&] { box.SetCenter({1, 0, 0}); }, {8.5f, 4.5f}, {8.5f, 2.5f}},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    st.change();
    EXPECT_TRUE(hits(st.hit.x, st.hit.y));
    EXPECT_FALSE(hits(st.miss.x, st.miss.y));
    for (const GameObject* g : {&fish, &model, &body, &other}) ExpectWorldAsWalked(*g);
  }
  // A copy of the tree has its own transforms.
  GameObject& copy = engine::Instantiate(fish);
  copy.SetLocalPosition({50, 0, 0});
  ExpectWorldAsWalked(*copy.Find("Model/Body"));
  EXPECT_TRUE(hits(3, 3.8f));
}

// Raycast gives the first of RaycastAll's hits without building them: the nearest, and of
// equally near ones the first enabled.
TEST_F(CameraTest, RaycastGivesTheFirstOfAllHits) {
  Box("A", {0, 0, 2}, {2, 2, 1});
  Box("B", {0.5f, 0, 2}, {2, 2, 1});  // as near as A where both are hit
  Box("C", {1, 1, 0}, {1, 1, 1});
  Box("D", {-1, 0, 4}, {4, 4, 1});
  for (float x : {-2.5f, -1.0f, 0.0f, 0.7f, 1.2f, 3.0f})
    for (float y : {-1.0f, 0.0f, 1.2f}) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      engine::Ray ray({x, y, -5}, {0, 0, 1});
      auto all = engine::Physics::RaycastAll(ray);
      engine::RaycastHit hit;
      ASSERT_EQ(engine::Physics::Raycast(ray, hit), !all.empty());
      if (all.empty()) continue;
      EXPECT_EQ(hit.collider, all.front().collider);
      EXPECT_FLOAT_EQ(hit.distance, all.front().distance);
      ExpectNear(hit.point, all.front().point);
      // A shorter reach leaves out what lies beyond it.
      EXPECT_EQ(engine::Physics::Raycast(ray, hit, all.front().distance - 0.01f), false);
    }
}

// Casts keep what they test between two casts; every change in between is seen at once, and
// the answer stays the one a fresh look at every collider gives (RaycastAll's first hit).
TEST_F(CameraTest, RaycastSeesEveryChangeBetweenCasts) {
  BoxCollider& a = Box("A", {0, 0, 2}, {2, 2, 1});
  BoxCollider& b = Box("B", {0.5f, 0, 3}, {2, 2, 1});
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = GameObject::Create("Child", &parent);
  child.SetLocalPosition({3, 0, 1});
  BoxCollider& c = child.AddComponent<BoxCollider>();
  c.SetSize({2, 2, 1});
  BoxCollider* added = nullptr;
  auto expectSameAsAll = [&] {
    for (std::uint32_t mask : {0xFFFFFFFFu, 1u, 1u << 5})
      for (float x : {-0.5f, 0.8f, 1.2f, 3.0f, 5.5f, 8.0f})
        for (float y : {0.0f, 0.9f}) {
          SCOPED_TRACE(testing::Message() << x << ", " << y << " mask " << mask);
          engine::Ray ray({x, y, -5}, {0, 0, 1});
          auto all = engine::Physics::RaycastAll(ray, engine::Physics::INFINITE_DISTANCE, mask);
          engine::RaycastHit hit;
          ASSERT_EQ(engine::Physics::Raycast(ray, hit, engine::Physics::INFINITE_DISTANCE, mask), !all.empty());
          if (!all.empty()) {
            EXPECT_EQ(hit.collider, all.front().collider);
          }
        }
  };
  auto hitAt = [](float x) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(engine::Ray({x, 0, -5}, {0, 0, 1}), hit) ? hit.collider : nullptr;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    float x;                            // where a ray is cast after the change
    std::function<BoxCollider*()> hit;  // what it must meet first
  };
  const Step steps[] = {
      {"as made", [] {}, 0.8f, [&] { return &a; }},
      {"A disabled", [&] { a.SetEnabled(false); }, 0.8f, [&] { return &b; }},
      {"A enabled", [&] { a.SetEnabled(true); }, 0.8f, [&] { return &a; }},
      {"A's object off", [&] { a.GetGameObject().SetActive(false); }, 0.8f, [&] { return &b; }},
      {"A's object on", [&] { a.GetGameObject().SetActive(true); }, 0.8f, [&] { return &a; }},
      {"A on another layer", [&] { a.GetGameObject().SetLayer(5); }, 0.8f, [&] { return &a; }},
      {"parent moved under A", [&] { parent.SetLocalPosition({-3, 0, -2}); }, 0.8f, [&] { return &c; }},
      {"parent switched off", [&] { parent.SetActive(false); }, 0.8f, [&] { return &a; }},
      {"parent on, its tree on layer 5", [&] {
         parent.SetActive(true);
         parent.SetLayerRecursively(5);
       }, 0.8f, [&] { return &c; }},
      {"parent away", [&] { parent.SetLocalPosition({20, 0, 0}); }, 0.8f, [&] { return &a; }},
      {"a nearer box added", [&] { added = &Box("E", {1, 0, 0}, {2, 2, 1}); }, 0.8f, [&] { return added; }},
      {"B grown under A", [&] { b.SetSize({2, 2, 9}); }, 0.8f, [&] { return &b; }},
      {"the added box destroyed", [&] { engine::Destroy(added); }, 0.8f, [&] { return &b; }},
      {"B's object destroyed at once", [&] { engine::DestroyImmediate(&b.GetGameObject()); }, 0.8f,
       [&] { return &a; }},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    hitAt(st.x);  // a cast before the change, so that what the casts keep is current
    st.change();
    EXPECT_EQ(hitAt(st.x), st.hit());
    expectSameAsAll();
  }
}

}  // namespace
