// Physics::Raycast walks a tree of the colliders' world boxes; whatever happens to the
// colliders between two casts, its answer stays the one the linear pass gives (the first of
// RaycastAll's hits: the nearest, and of equally near ones the first enabled), and a cast
// looks closely only at the colliders near its ray.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/ColliderTree.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "support/EngineTest.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::Vector3;

namespace {

// A small fixed random sequence, so that every run builds the same world.
struct Lcg {
  std::uint32_t s = 12345;
  float Next(float lo, float hi) {
    s = s * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  }
};

class RaycastBroadPhaseTest : public engine::testing::EngineTest {
 protected:
  // Fish-like groups: a parent that swims, a model that turns and stretches, a body with the box.
  struct Fish {
    GameObject* root;
    GameObject* model;
    BoxCollider* box;
  };

  Fish MakeFish(int i, GameObject* under = nullptr) {
    GameObject& root = GameObject::Create("Fish" + std::to_string(i), under);
    root.SetLocalPosition({mRand.Next(-20, 20), mRand.Next(-12, 12), mRand.Next(-1, 3)});
    GameObject& model = GameObject::Create("Model", &root);
    model.SetLocalEulerAngles({0, 0, mRand.Next(0, 360)});
    model.SetLocalScale({mRand.Next(0.5f, 2), mRand.Next(0.5f, 2), 1});
    GameObject& body = GameObject::Create("Body", &model);
    body.SetLayer(i % 3 == 0 ? 5 : 0);
    BoxCollider& box = body.AddComponent<BoxCollider>();
    box.SetSize({mRand.Next(0.3f, 2), mRand.Next(0.3f, 1.5f), mRand.Next(0.2f, 1)});
    if (i % 4 == 0) box.SetCenter({mRand.Next(-0.5f, 0.5f), 0, 0});
    return {&root, &model, &box};
  }

  void MakeWorld(int count) {
    mFishRoot = &GameObject::Create("FishRoot");
    for (int i = 0; i < count; ++i) mFish.push_back(MakeFish(i, mFishRoot));
    // Two boxes at exactly the same place: ties go to the first enabled.
    for (int i = 0; i < 2; ++i) {
      GameObject& twin = GameObject::Create("Twin" + std::to_string(i));
      twin.SetLocalPosition({4, 4, 0});
      mTwins.push_back(&twin.AddComponent<BoxCollider>());
    }
    // A screen-sized box on a layer of its own, far behind, that most rays end on.
    GameObject& back = GameObject::Create("Back");
    back.SetLocalPosition({0, 0, 50});
    back.SetLayer(8);
    back.AddComponent<BoxCollider>().SetSize({200, 200, 1});
  }

  // Rays of every kind the game casts: straight into the screen (an orthographic camera),
  // from a point behind it (a perspective camera), slanted, and along the plane of the fish.
  std::vector<Ray> Rays() {
    std::vector<Ray> rays;
    for (float x = -22; x <= 22; x += 2.75f)
      for (float y = -13; y <= 13; y += 2.6f) {
        rays.emplace_back(Vector3{x, y, -10}, Vector3{0, 0, 1});
        rays.emplace_back(Vector3{0, 0, -30}, Vector3{x, y, 30});
      }
    for (int i = 0; i < 40; ++i) {
      Vector3 o{mRand.Next(-25, 25), mRand.Next(-15, 15), mRand.Next(-5, 5)};
      rays.emplace_back(o, Vector3{mRand.Next(-1, 1), mRand.Next(-1, 1), mRand.Next(-0.2f, 1)});
      rays.emplace_back(o, Vector3{mRand.Next(-1, 1), mRand.Next(-1, 1), 0});
    }
    rays.emplace_back(Vector3{4, 4, -10}, Vector3{0, 0, 1});  // through the twins
    rays.emplace_back(Vector3{-30, 4, 0}, Vector3{1, 0, 0});  // along them
    return rays;
  }

  // Every ray, with several masks and reaches, answers as the linear pass does.
  void ExpectAsLinear(const char* after) {
    SCOPED_TRACE(after);
    const float reaches[] = {Physics::INFINITE_DISTANCE, 12.0f, 0.0f};
    const std::uint32_t masks[] = {0xFFFFFFFFu, 1u << 5, 1u | (1u << 8)};
    int compared = 0, hits = 0;
    for (const Ray& ray : mRays)
      for (float reach : reaches)
        for (std::uint32_t mask : masks) {
          auto all = Physics::RaycastAll(ray, reach, mask);
          engine::RaycastHit hit;
          bool met = Physics::Raycast(ray, hit, reach, mask);
          ++compared;
          ASSERT_EQ(met, !all.empty()) << "ray from " << ray.origin.x << "," << ray.origin.y << ","
                                       << ray.origin.z << " reach " << reach << " mask " << mask;
          if (!met) continue;
          ++hits;
          ASSERT_EQ(hit.collider, all.front().collider)
              << hit.distance << " vs " << all.front().distance << " (" << all.size() << " hits)"
              << "ray from " << ray.origin.x << "," << ray.origin.y << "," << ray.origin.z << " mask "
              << mask;
          ASSERT_EQ(hit.distance, all.front().distance);
          ASSERT_EQ(hit.point, all.front().point);
        }
    // The rays are not all misses (nor all hits), or the comparison shows nothing.
    EXPECT_GT(hits, compared / 10);
    EXPECT_LT(hits, compared);
  }

  Lcg mRand;
  GameObject* mFishRoot = nullptr;
  std::vector<Fish> mFish;
  std::vector<BoxCollider*> mTwins;
  std::vector<Ray> mRays;
};

TEST_F(RaycastBroadPhaseTest, EveryChangeOfAColliderIsSeenByTheNextCast) {
  MakeWorld(150);
  mRays = Rays();
  ExpectAsLinear("as made");
  Fish& f = mFish[7];
  Fish& g = mFish[21];
  BoxCollider* added = nullptr;
  GameObject* copy = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"one fish swum",
       [&] {
         f.root->SetLocalPosition({1, 1, 0});
       }},
      {"every fish swum a little",
       [&] {
         for (std::size_t i = 0; i < mFish.size(); ++i) {
           Vector3 p = mFish[i].root->GetLocalPosition();
           mFish[i].root->SetLocalPosition({p.x + std::sin(static_cast<float>(i)) * 0.3f, p.y + 0.1f, p.z});
         }
       }},
      {"the whole shoal moved",
       [&] {
         mFishRoot->SetLocalPosition({3, -2, 0});
       }},
      {"the whole shoal turned",
       [&] {
         mFishRoot->SetLocalEulerAngles({0, 0, 25});
       }},
      {"a model turned out of the plane",
       [&] {
         f.model->SetLocalEulerAngles({30, 60, 10});
       }},
      {"a model stretched",
       [&] {
         g.model->SetLocalScale({4, 0.5f, 3});
       }},
      {"a box placed in the world",
       [&] {
         g.box->GetGameObject().SetPosition({-5, 2, 0});
       }},
      {"a box grown",
       [&] {
         f.box->SetSize({6, 3, 2});
       }},
      {"a box shrunk",
       [&] {
         g.box->SetSize({0.1f, 0.1f, 0.1f});
       }},
      {"a box's centre moved",
       [&] {
         f.box->SetCenter({2, -1, 0});
       }},
      {"a box given a negative size",
       [&] {
         g.box->SetSize({-2, 1, -1});
       }},
      {"a box disabled", [&] { f.box->SetEnabled(false); }},
      {"the box enabled again (now last in order)", [&] { f.box->SetEnabled(true); }},
      {"the first twin disabled", [&] { mTwins[0]->SetEnabled(false); }},
      {"the first twin back, after the second", [&] { mTwins[0]->SetEnabled(true); }},
      {"a fish switched off", [&] { g.root->SetActive(false); }},
      {"a fish switched on", [&] { g.root->SetActive(true); }},
      {"the shoal switched off", [&] { mFishRoot->SetActive(false); }},
      {"the shoal switched on", [&] { mFishRoot->SetActive(true); }},
      {"a body onto another layer", [&] { f.box->GetGameObject().SetLayer(8); }},
      {"the shoal onto layer 5", [&] { mFishRoot->SetLayerRecursively(5); }},
      {"a body onto a layer no mask names", [&] { g.box->GetGameObject().SetLayer(40); }},
      {"the body back on layer 0", [&] { g.box->GetGameObject().SetLayer(0); }},
      {"a model squashed flat",
       [&] {
         f.model->SetLocalScale({1, 0, 1});
       }},
      {"the model unsquashed",
       [&] {
         f.model->SetLocalScale({1, 1, 1});
       }},
      {"a fish moved to another parent", [&] { f.root->SetParent(nullptr, false); }},
      {"a fish back under the shoal, staying put", [&] { f.root->SetParent(mFishRoot, true); }},
      {"a fish born", [&] { added = MakeFish(999, mFishRoot).box; }},
      {"a fish copied", [&] { copy = &engine::Instantiate(*g.root, mFishRoot, false); }},
      {"the copy swum",
       [&] {
         copy->SetLocalPosition({-3, -3, 0});
       }},
      {"a collider copied onto another object", [&] { mFish[30].model->AddComponentCopy(*mFish[31].box); }},
      {"a box on a far object grown to fill the screen",
       [&] {
         added->SetSize({60, 40, 0.5f});
       }},
      {"a box of unbounded size",
       [&] {
         added->SetSize({Physics::INFINITE_DISTANCE, 1, 1});
       }},
      {"a box of no size at all",
       [&] {
         added->SetSize({std::numeric_limits<float>::quiet_NaN(), 1, 1});
       }},
      {"the box sized again",
       [&] {
         added->SetSize({1, 1, 1});
       }},
      {"a collider destroyed (at the end of the frame)", [&] { engine::Destroy(mFish[40].box); }},
      {"the frame ended", [&] { Frames(1); }},
      {"a fish destroyed at once", [&] { engine::DestroyImmediate(mFish[41].root); }},
      {"a collider destroyed at once", [&] { engine::DestroyImmediate(mFish[42].box); }},
      {"the shoal destroyed",
       [&] {
         engine::Destroy(mFishRoot);
         Frames(1);
       }},
  };
  for (const Step& st : steps) {
    st.change();
    ExpectAsLinear(st.what);
    if (HasFatalFailure()) return;
  }
}

// Moving colliders refits the tree in place; a few colliders coming or going are followed
// beside it, and more rebuild it.
TEST_F(RaycastBroadPhaseTest, MovesRefitAndNewCollidersRebuild) {
  MakeWorld(60);
  engine::RaycastHit hit;
  Ray ray({0, 0, -10}, {0, 0, 1});
  Physics::Raycast(ray, hit);
  auto& counters = engine::detail::RaycastCounters();
  const auto rebuilds = counters.rebuilds, refits = counters.refits;
  mFish[3].root->SetLocalPosition({0.5f, 0.5f, 0});
  Physics::Raycast(ray, hit);
  mFish[3].box->SetSize({3, 3, 3});
  Physics::Raycast(ray, hit);
  EXPECT_EQ(counters.rebuilds, rebuilds);
  EXPECT_EQ(counters.refits, refits + 2);
  // Nothing changed: no work at all.
  Physics::Raycast(ray, hit);
  EXPECT_EQ(counters.refits, refits + 2);
  // One fish born, one caught: followed without a build.
  MakeFish(100);
  engine::DestroyImmediate(mFish[5].root);
  Physics::Raycast(ray, hit);
  EXPECT_EQ(counters.rebuilds, rebuilds);
  // A shoal born at once.
  for (int i = 0; i < 10; ++i) MakeFish(200 + i);
  Physics::Raycast(ray, hit);
  EXPECT_EQ(counters.rebuilds, rebuilds + 1);
}

// A cast among many boxes gives the exact test only to the few near its ray.
TEST_F(RaycastBroadPhaseTest, ACastTestsOnlyTheCollidersNearItsRay) {
  for (int i = 0; i < 1000; ++i) {
    GameObject& go = GameObject::Create("Box");
    go.SetLocalPosition({static_cast<float>(i % 40) * 2, static_cast<float>(i / 40) * 2, 0});
    go.AddComponent<BoxCollider>().SetSize({1, 1, 1});
  }
  auto& counters = engine::detail::RaycastCounters();
  struct Case {
    const char* what;
    Ray ray;
    std::uint64_t atMost;
  } cases[] = {
      {"into the screen on a box", Ray({10, 10, -5}, {0, 0, 1}), 2},
      {"into the screen between boxes", Ray({11, 11, -5}, {0, 0, 1}), 2},
      {"along a row", Ray({-5, 20, 0}, {1, 0, 0}), 4},
      {"slanted across the field", Ray({-5, -5, -1}, {1, 1, 0.02f}), 12},
  };
  engine::RaycastHit hit;
  Physics::Raycast(cases[0].ray, hit);  // the tree built
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = counters.exactTests;
    auto all = Physics::RaycastAll(c.ray);
    ASSERT_EQ(Physics::Raycast(c.ray, hit), !all.empty());
    if (!all.empty()) EXPECT_EQ(hit.collider, all.front().collider);
    EXPECT_LE(counters.exactTests - before, c.atMost);
  }
}

}  // namespace
