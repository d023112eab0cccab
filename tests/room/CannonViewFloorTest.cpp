// The cannon preview, the floor and the cannon root.

#include <gtest/gtest.h>

#include "RoomBaseKit.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "lobby/BackgroundWnd.h"
#include "room/CannonManager.h"
#include "room/CannonViewModule.h"
#include "room/FloorManager.h"

namespace basetest {
namespace {

// Checks three owners of scene objects for what they build, what they keep on a repeated call and
// what is left after Clear. The tests write small prefabs of their own, so a missing model is
// simply one not written yet. Destroyed objects go away at the next frame, so a Step stands
// between Clear and the checks on what remains.
class CannonViewFloorTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    // Comes after the base SetUp, so that nothing installed there takes the place of this
    // instance.
    FloorManager::Install<FloorManager>();
  }
  void WriteShowModel(int type) {
    // The scale of 3 shows whether the preview keeps the model's own size, and the Animator sits
    // on a child, so it has to be searched for below the model's root.
    WriteBuiltin("Cannon/UIShowModel/" + std::to_string(type) + ".prefab",
                 R"({"name": "Show", "scale": [3, 3, 3], "children": [{"name": "Body", "components": [
                   {"kind": "Animator", "defaultState": "Idle",
                    "states": [{"name": "Idle", "length": 1}, {"name": "Fire", "length": 0.2}]}]}]})");
  }
  void WriteFloor(int n) { WriteBuiltin("floor" + std::to_string(n) + ".prefab", R"({"name": "Floor"})"); }
  static int Count(const std::string& name) {
    int n = 0;
    for (engine::GameObject* root : engine::Engine::Roots())
      root->VisitDepthFirst(true, [&](const engine::GameObject& g) {
        // Objects already marked for destruction are left out, so only those that will stay are
        // counted.
        if (g.GetName() == name && !g.IsDestroyPending()) ++n;
        return true;
      });
    return n;
  }
};

TEST_F(CannonViewFloorTest, PreviewBuildsItsRootPlaceAndCamera) {
  CannonViewModule view("CannonViewRoot", 10000);
  ASSERT_TRUE(view.mViewRoot);
  EXPECT_TRUE(view.mViewRoot->IsKeptOnLoad());
  // The single 10000 passed in is used on all three axes.
  EXPECT_EQ(view.mViewRoot->GetPosition(), (engine::Vector3{10000, 10000, 10000}));
  ASSERT_TRUE(view.mShowPlace);
  EXPECT_EQ(view.mShowPlace->GetName(), "CannonViewShowPlayer");
  EXPECT_EQ(view.mShowPlace->GetLocalPosition(), (engine::Vector3{0, -12, 0}));
  ASSERT_TRUE(view.mShowCamera);
  EXPECT_TRUE(view.mShowCamera->mOrthographic);
  EXPECT_FLOAT_EQ(view.mShowCamera->mOrthographicSize, 20);
  EXPECT_FLOAT_EQ(view.mShowCamera->mNearClipPlane, -100);
  EXPECT_FLOAT_EQ(view.mShowCamera->mFarClipPlane, 100);
  EXPECT_TRUE(view.mShowCamera->CullsLayer(CannonViewModule::LAYER_CANNON));
  EXPECT_FALSE(view.mShowCamera->CullsLayer(0));
  ASSERT_NE(view.GetTexture(), nullptr);
  EXPECT_EQ(view.GetTexture()->GetWidth(), 512);
  EXPECT_EQ(view.GetTexture()->GetHeight(), 512);
  // Hiding only switches the root off; the same objects come back with Show.
  view.Hide();
  EXPECT_FALSE(view.mViewRoot->GetActiveSelf());
  view.Show();
  EXPECT_TRUE(view.mViewRoot->GetActiveSelf());
}

TEST_F(CannonViewFloorTest, PreviewRebuildsOnlyForAnotherType) {
  WriteShowModel(5);
  WriteShowModel(6);
  CannonViewModule view;
  view.CannonPlayFire();  // nothing shown yet: nothing to play
  EXPECT_EQ(view.mCannonId, -1);

  view.RefreshCannon(5, "");
  ASSERT_TRUE(view.mShowCannon);
  // Kept to compare identity: a second call with the same type must leave this object in place,
  // even though the other argument differs.
  engine::GameObject* first = view.mShowCannon.Get();
  EXPECT_EQ(first->GetParent(), view.mShowPlace.Get());
  EXPECT_EQ(first->GetLocalPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(first->GetLocalScale(), (engine::Vector3{3, 3, 3}));
  view.RefreshCannon(5, "other");
  EXPECT_EQ(view.mShowCannon.Get(), first);

  view.CannonPlayFire();
  ASSERT_TRUE(view.mCannonAnim);
  EXPECT_EQ(view.mCannonAnim->GetCurrentStateName(), "Fire");

  view.RefreshCannon(6, "");
  Step();
  EXPECT_EQ(view.mCannonId, 6);
  EXPECT_NE(view.mShowCannon.Get(), nullptr);
  // The model of type 5 has the same name, so a count of 1 proves that it was removed when type 6
  // was built.
  EXPECT_EQ(Count("Show"), 1);
  view.Clear();
  Step();
  EXPECT_EQ(view.mCannonId, -1);
  EXPECT_EQ(Count("Show"), 0);
}

TEST_F(CannonViewFloorTest, FloorNumbers) {
  for (int n : {1, 2, 4, 11}) WriteFloor(n);
  struct Case {
    int asked;
    int shown;
  };
  // Numbers below 1 show floor 1, 100 and 199 show floor 4, and the rest show their own.
  for (const Case& c :
       {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{2, 2}, Case{100, 4}, Case{199, 4}, Case{11, 11}}) {
    FloorManager& floor = FloorManager::Instance();
    // Each case brings a new root without a Clear in between. The first three all show floor 1, so
    // Init has to forget the floor shown before; otherwise nothing would be built under the new
    // root and the parent check would fail.
    floor.Init(&engine::GameObject::Create("FloorRoot"));
    floor.Show(c.asked, false, false);
    EXPECT_EQ(floor.mCurFloor, c.shown) << c.asked;
    ASSERT_TRUE(floor.mFloorObj) << c.asked;
    EXPECT_EQ(floor.mFloorObj->GetParent(), floor.mFloorRoot.Get());
    EXPECT_EQ(floor.mFloorObj->GetLocalScale(), BackgroundWnd::mWndScale);
  }
}

TEST_F(CannonViewFloorTest, FloorWithoutModelIsTriedAgainAndAShownFloorIsKept) {
  WriteFloor(2);
  FloorManager& floor = FloorManager::Instance();
  engine::GameObject& root = engine::GameObject::Create("FloorRoot");
  floor.Init(&root);
  floor.Show(2, false, false);
  EXPECT_EQ(floor.mCurFloor, 2);
  floor.Show(2, 5, true, true);
  EXPECT_EQ(root.GetChildCount(), 1u);  // the floor already shown creates nothing

  floor.Show(3, false, false);  // no model: the floor shown stays the number
  EXPECT_EQ(floor.mCurFloor, 2);
  WriteFloor(3);
  // The failed try must not be remembered: the same call succeeds once the model exists.
  floor.Show(3, false, false);
  EXPECT_EQ(floor.mCurFloor, 3);

  // Destroys the root handed to Init along with the floor, so the local reference must not be used
  // after the Step below.
  floor.Clear();
  Step();
  EXPECT_EQ(floor.mCurFloor, -1);
  EXPECT_FALSE(floor.mFloorRoot);
  EXPECT_EQ(Count("FloorRoot"), 0);
}

TEST_F(CannonViewFloorTest, CannonRootIsDestroyedOnClear) {
  CannonManager& cannons = CannonManager::Instance();
  cannons.Initialize();
  // Initialize makes no root; it comes from outside through Init, and from then on Clear destroys
  // it.
  EXPECT_FALSE(cannons.mRoot);
  cannons.Init(&engine::GameObject::Create("CannonRoot"));
  EXPECT_TRUE(cannons.mRoot);
  cannons.Clear();
  Step();
  EXPECT_FALSE(cannons.mRoot);
  EXPECT_EQ(Count("CannonRoot"), 0);
  cannons.Clear();  // nothing left: nothing to do
}

}  // namespace
}  // namespace basetest
