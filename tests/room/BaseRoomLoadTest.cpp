// The room base's loading routine: bundle order, binding the battle scene, progress and timing,
// and a load that waits for the previous visit's leave.

#include <gtest/gtest.h>

#include "RoomBaseKit.h"
#include "tables/ZR_FishEnterEffectConfig.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "lobby/BackgroundWnd.h"
#include "room/CannonManager.h"

namespace basetest {
namespace {

// Runs the room's load against a chosen list of bundles and reads back what it did from the trace,
// the scene and the room's own state. The fixture links the bundles and fills the entrance effect
// table first, because the load skips what is not linked. A test then picks a ground with
// PlayGround, calls Load, and steps frames until the load ends. The later tests put a leave before
// or into the load and check which of the two decides the scene that remains.
const std::vector<std::string> kPlain = {"dayu_baozha.qx", "jubuzhadan.qx", "quanpinzhadan.qx"};
const std::vector<std::string> kPearl = {"dayu_baozha_zhenzhu.qx", "jubuzhadan_zhenzhu.qx",
                                         "quanpinzhadan_zhenzhu.qx"};
const std::vector<std::string> kPirate = {"HaiDaoChuanBomb.qx",         "HaiDaoChuanMoveToLeft1.qx",
                                          "HaiDaoChuanMoveToLeft2.qx",  "HaiDaoChuanMoveToLeft3.qx",
                                          "HaiDaoChuanMoveToRight1.qx", "HaiDaoChuanMoveToRight2.qx",
                                          "HaiDaoChuanMoveToRight3.qx", "HaiDaoChuanWordTips1.qx",
                                          "HaiDaoChuanWordTips2.qx",    "HaiDaoChuanWordTips3.qx"};
const std::vector<std::string> kFestival = {"FestivalEmojiEffect1.qx", "FestivalEmojiEffect2.qx",
                                            "FestivalEmojiEffect3.qx", "FestivalEmojiEffect4.qx"};

class BaseRoomLoadTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    // The flag is static and outlives a test, so it is cleared here and again in TearDown; left
    // on, it would add the four festival bundles to the next load.
    BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false;
    // Entrance effects: floor 1 two, floor 4 one, floor 7 one.
    std::vector<ZR_FishEnterEffectConfig> rows = {
        {1, "enter_a"}, {1, "enter_b"}, {4, "enter_match"}, {7, "enter_7"}};
    Put<ZR_FishEnterEffectConfigManager>(rows);
    // A bundle expected by a case must stand in this list, or the load passes over it. Floors 1 to
    // 4 and 7 are here, so the type 7 case can show that floor2.qx is taken although floor7.qx
    // exists.
    std::vector<std::string> all = {"floor1.qx",  "floor2.qx",          "floor3.qx",    "floor4.qx",
                                    "floor7.qx",  "enter_a.qx",         "enter_b.qx",   "enter_match.qx",
                                    "enter_7.qx", "huafei_jiangpan.qx", "groundface.qx"};
    for (const auto* list : {&kPlain, &kPearl, &kPirate, &kFestival})
      all.insert(all.end(), list->begin(), list->end());
    LinkBundles(all);
  }
  void TearDown() override {
    BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false;
    RoomBaseTest::TearDown();
  }
  // The bundles the load of the ground asked for, in order, without their path.
  std::vector<std::string> LoadedBundles(const ZR_GroundCfg& ground) {
    PlayGround({ground}, 0);
    // Cleared after PlayGround, so that only entries written from Load onwards are compared.
    Trace().clear();
    Room().Load();
    EXPECT_TRUE(LoadToEnd());
    std::vector<std::string> names;
    // Cuts off the first 12 characters without comparing them: "Bundle:room/floor1.qx" becomes
    // "floor1.qx". An entry shorter than 12 characters would make substr throw.
    for (const std::string& t : TraceOf("Bundle:"))
      names.push_back(t.substr(std::string("Bundle:room/").size()));
    return names;
  }
  // Appends the lists in the order given, and that order is the load order a case expects.
  static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
};

TEST_F(BaseRoomLoadTest, BundleOrderByGround) {
  // These two follow the bomb and pirate ship bundles in each case; only the festival bundles come
  // after them.
  const std::vector<std::string> tail = {"huafei_jiangpan.qx", "groundface.qx"};
  struct Case {
    const char* what;
    ZR_GroundCfg ground;
    bool festival;
    std::vector<std::string> expected;
  };
  // Ground takes the id first and the type second, and both steer the load. Ground(4, 3) gets
  // floor3.qx by its type and the pirate ship by its id, with no entrance effects since the table
  // has no row for 3. Ground(7, 7) shows that floor and effects are looked up apart: floor 2, but
  // the effects of row 7.
  const std::vector<Case> cases = {
      {"type 1", Ground(1, 1), false, Join({{"floor1.qx", "enter_a.qx", "enter_b.qx"}, kPlain, tail})},
      {"type 1, festival", Ground(1, 1), true,
       Join({{"floor1.qx", "enter_a.qx", "enter_b.qx"}, kPlain, tail, kFestival})},
      {"type 7: floor 2, the entrance effects of 7", Ground(7, 7), false,
       Join({{"floor2.qx", "enter_7.qx"}, kPlain, tail})},
      {"a match", Ground(120, 100), false, Join({{"floor4.qx", "enter_match.qx"}, kPlain, tail})},
      {"type 0 uses floor 1", Ground(9, 0), false,
       Join({{"floor1.qx", "enter_a.qx", "enter_b.qx"}, kPlain, tail})},
      {"id 4: the pirate ship", Ground(4, 3), false, Join({{"floor3.qx"}, kPlain, kPirate, tail})},
      {"id 21: the pearl sets", Ground(21, 21), true, Join({kPearl, tail, kFestival})},  // floor21 unlisted
  };
  for (const Case& c : cases) {
    // Set before the load runs, and set again for each case, so a true from one case does not
    // reach the next.
    BackgroundWnd::IS_SHOW_FESTIVALEFFECT = c.festival;
    EXPECT_EQ(LoadedBundles(c.ground), c.expected) << c.what;
  }
}

TEST_F(BaseRoomLoadTest, UnlistedBundlesAreSkipped) {
  // This call replaces the list linked in SetUp. The load must still reach its end, which
  // LoadedBundles checks, although the floor and entrance bundles are absent.
  LinkBundles({"jubuzhadan.qx", "groundface.qx"});
  EXPECT_EQ(LoadedBundles(Ground(1, 1)), (std::vector<std::string>{"jubuzhadan.qx", "groundface.qx"}));
}

TEST_F(BaseRoomLoadTest, BindsTheBattleSceneAndFitsTheCameras) {
  // Must be set before the load, which fits the cameras. A scale other than 1 makes the fit
  // visible: the field of view becomes 60 * 1.5 = 90 and the orthographic size 70 * 1.5 = 105.
  Phase().mCameraScale = 1.5f;
  LoadedBundles(Ground(1, 1));
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "ClassicsRoomBattle");
  ASSERT_TRUE(Room().mRoomBattleRoot);
  EXPECT_EQ(Room().fishRoot()->GetName(), "FishRoot");
  EXPECT_EQ(Room().bulletRoot()->GetName(), "BulletRoot");
  EXPECT_EQ(Room().sceneEffectRoot()->GetName(), "SceneEffectRoot");
  EXPECT_EQ(Room().sceneUIEffectRoot()->GetName(), "SceneUIEffect");
  EXPECT_EQ(Room().cannonRoot()->GetName(), "CannonRoot");
  ASSERT_NE(Room().fishCamera(), nullptr);
  // Compares addresses, so the camera must be the one below this very root; the cannon root has a
  // child of the same name.
  EXPECT_EQ(&Room().fishCamera()->GetGameObject(), Room().fishRoot()->FindChild("Camera"));
  EXPECT_EQ(&Room().cannonCamera()->GetGameObject(), Room().cannonRoot()->FindChild("Camera"));
  EXPECT_FLOAT_EQ(Room().fishCamera()->mFieldOfView, 60 * 1.5f);
  // The field box's half height (70) on the bullet, net and cannon plane.
  EXPECT_FLOAT_EQ(Room().bulletCamera()->mOrthographicSize, 70 * 1.5f);
  EXPECT_FLOAT_EQ(Room().sceneEffectCamera()->mOrthographicSize, 70 * 1.5f);
  EXPECT_FLOAT_EQ(Room().cannonCamera()->mOrthographicSize, 70 * 1.5f);
  EXPECT_FLOAT_EQ(Room().sceneUIEffectCamera()->mOrthographicSize, 360);  // keeps its size
  EXPECT_EQ(CannonManager::Instance().mRoot.Get(), Room().cannonRoot());
  // The order is part of the check. FishPool.Start comes last, after the managers have received
  // their roots.
  const std::vector<std::string> managers = {"Warhead.Init:WarheadLockingPanel,ui,fish,WarheadFirePanel",
                                             "Interim.Init:ui,fish", "Floor.Init:FloorRoot",
                                             "FishPool.Start"};
  std::vector<std::string> seen;
  for (const std::string& t : Trace())
    if (t.find(".Init:") != std::string::npos || t == "FishPool.Start") seen.push_back(t);
  EXPECT_EQ(seen, managers);
}

TEST_F(BaseRoomLoadTest, ProgressAndTiming) {
  PlayGround({Ground(1, 1)}, 0);
  LinkBundles({"groundface.qx"});
  // Set to true beforehand so that the next check proves Load itself resets it.
  Room().loadComplete(true);
  Room().Load();
  EXPECT_FALSE(Room().loadComplete());
  EXPECT_EQ(Room().loadProgress(), 97);  // the routine's first step runs at once
  std::vector<int> progress{97};
  int framesAt100 = 0;
  // The bound of 100 frames is 12.5 s of room time, so a load that hangs fails the checks below
  // instead of looping for ever.
  for (int i = 0; i < 100 && !Room().loadComplete(); ++i) {
    Step();
    if (progress.empty() || progress.back() != Room().loadProgress())
      progress.push_back(Room().loadProgress());
    // The frame that completes the load is not counted, only those that wait at 100.
    if (Room().loadProgress() == 100 && !Room().loadComplete()) ++framesAt100;
  }
  EXPECT_TRUE(Room().loadComplete());
  EXPECT_EQ(progress, (std::vector<int>{97, 100}));
  // 1.5 s at 0.125 s a frame.
  EXPECT_EQ(framesAt100, 12);
}

TEST_F(BaseRoomLoadTest, LoadWaitsForASlowLeave) {
  PlayGround({Ground(1, 1)}, 0);
  LinkBundles({"groundface.qx"});
  // Stands for a leave still under way. Progress stays at 0 here, while without the wait it is 97
  // as soon as Load returns.
  Phase().mRoomLeaveFinished = false;
  Room().Load();
  StepFor(5);
  EXPECT_TRUE(TraceOf("Bundle:").empty());
  EXPECT_EQ(Room().loadProgress(), 0);
  // Setting the flag is enough to release the waiting load; Load is not called a second time.
  Phase().mRoomLeaveFinished = true;
  EXPECT_TRUE(LoadToEnd());
  EXPECT_EQ(TraceOf("Bundle:"), (std::vector<std::string>{"Bundle:room/groundface.qx"}));
}

TEST_F(BaseRoomLoadTest, ALeaveThenALoadKeepsTheNewBattleScene) {
  PlayGround({Ground(1, 1)}, 0);
  LinkBundles({"groundface.qx"});
  Room().Load();
  ASSERT_TRUE(LoadToEnd());
  // The room phase switches rooms: the old room leaves, the new one loads at once.
  Room().Leave();
  // Leave returns before its work is done, so the Load below starts while the leave is still
  // running and has to wait for it.
  EXPECT_FALSE(Phase().mRoomLeaveFinished);
  Room().Load();
  EXPECT_TRUE(LoadToEnd());
  EXPECT_TRUE(Phase().mRoomLeaveFinished);
  // Leaves time for any late step of the old leave. A leave ends in the scene "Empty", so if it
  // ran after the load, the checks below would find the battle scene gone.
  StepFor(2);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "ClassicsRoomBattle");
  EXPECT_NE(engine::SceneManager::FindObject("RoomBattle"), nullptr);
  ASSERT_TRUE(Room().mRoomBattleRoot);
  EXPECT_NE(Room().fishRoot(), nullptr);
}

TEST_F(BaseRoomLoadTest, ALeaveDuringLoadingStopsTheLoad) {
  PlayGround({Ground(1, 1)}, 0);
  Room().Load();
  // One frame puts the load in mid-course, with the full bundle list of SetUp still to work
  // through.
  Step();
  Room().Leave();
  StepFor(5);
  EXPECT_TRUE(Phase().mRoomLeaveFinished);
  // A load cut short must not report completion, even after enough frames for the leave to finish.
  EXPECT_FALSE(Room().loadComplete());
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Empty");
}

}  // namespace
}  // namespace basetest
