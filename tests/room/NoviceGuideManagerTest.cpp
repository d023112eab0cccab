// The offline tutorial's manager: starting, the faked start data, the per-frame drive, the
// spawn timers and the numbering of fish and bullets, the firing gate and the scripted events.

#include <gtest/gtest.h>

#include "NoviceGuideKit.h"
#include "engine/Time.h"
#include "player/PlayerDataManager.h"

namespace basetest {
namespace {

class NoviceGuideManagerTest : public NoviceGuideTestBase {
 protected:
  // The ids of the fish created since the trace was cleared.
  static std::vector<std::string> Created() { return TraceOf("Fish.Create:"); }
  static std::vector<std::uint32_t> CreatedIDs() {
    std::vector<std::uint32_t> ids;
    for (const std::string& t : Created()) ids.push_back(static_cast<std::uint32_t>(std::stoul(t.substr(12))));
    return ids;
  }
  // The path ids of the fish created, which name their group (100 × timer + row).
  static std::vector<int> CreatedPaths() {
    std::vector<int> paths;
    for (const std::string& t : Created()) {
      const auto at = t.find(",path");
      paths.push_back(std::stoi(t.substr(at + 5)));
    }
    return paths;
  }
};

TEST_F(NoviceGuideManagerTest, StartClearsShowsTheCoverAndLoadsTheRoom) {
  Manager().mFireFlag = true;
  Manager().Start();
  EXPECT_FALSE(Manager().mFireFlag);
  EXPECT_EQ(Manager().mStatu, 1);
  EXPECT_EQ(Manager().mFishID, 0u);
  EXPECT_EQ(Manager().mBulletID, 1u);
  const std::vector<std::string> head(Trace().begin(), Trace().begin() + 5);
  EXPECT_EQ(head, (std::vector<std::string>{"Fish.Clear", "Bullet.Clear", "BigTurntable.Clear", "Background.Show:2",
                                            "Waiting.Show:100,at once,none"}));
  EXPECT_EQ(Tutorial().groundCfg().GroundID, 0);
  EXPECT_EQ(Tutorial().groundCfg().MaxPlayerBullet, 20);
  ASSERT_TRUE(Manager().mBigFishGroupCfgs);
  EXPECT_EQ(Manager().mBigFishGroupCfgs->size(), 1u);
  for (int k = 0; k < NoviceGuideManager::TIMER_COUNT; ++k) {
    ASSERT_TRUE(Manager().mSmallFishGroupCfgs[k]);
    EXPECT_EQ(Manager().mSmallFishGroupCfgs[k]->size(), static_cast<std::size_t>(k + 1));
    EXPECT_EQ(Manager().mTimerStatu[k], 1);
    EXPECT_EQ(Manager().mTimerEndTime[k], 0);
  }
  // Nothing is faked before the room has loaded.
  EXPECT_FALSE(PlayerDataManager::Instance().mSGameScene);
  EXPECT_EQ(Phase().mCurrentRoom, nullptr);
}

TEST_F(NoviceGuideManagerTest, ARoomThatNeverLoadsKeepsTheManagerLoading) {
  // The loading routine waits for an earlier room's unloading that never ends.
  Phase().mRoomLeaveFinished = false;
  RoomPlayPhase::mRoomLeaveTimeOut = 1000;
  Manager().Start();
  for (int i = 0; i < 160; ++i) Frame();
  EXPECT_EQ(Manager().mStatu, 1);
  EXPECT_FALSE(Manager().mFireFlag);
  EXPECT_TRUE(TraceOf("Guide.").empty());
  EXPECT_TRUE(Created().empty());
  EXPECT_TRUE(TraceOf("Waiting.Hide").empty());
  RoomPlayPhase::mRoomLeaveTimeOut = RoomPlayPhase::DEFAULT_ROOM_LEAVE_TIMEOUT;
}

TEST_F(NoviceGuideManagerTest, TheLoadedRoomIsEnteredWithTheFakedStartData) {
  PlayerDataGLOBAL::SetItemNum(2, 77);
  PlayerDataGLOBAL::SetItemNum(3, 5);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 9;
  mMain->SetServerTimeStamp(1'700'000'000'123);
  ASSERT_TRUE(StartAndRun());
  EXPECT_TRUE(Manager().mFireFlag);

  const auto& scene = PlayerDataManager::Instance().mSGameScene;
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->lCurServerTime, 0);
  EXPECT_EQ(scene->stCustomRule.dwGroundID, 0u);
  EXPECT_EQ(scene->enCurGameStage, GS_Clutter);
  EXPECT_EQ(scene->lGameStageBeginTime, 0);
  EXPECT_EQ(scene->enPreGameStage, GS_Clutter);
  EXPECT_EQ(scene->stUserGameData[0].lFishCoin, 1000);
  EXPECT_EQ(scene->stUserGameData[0].iCannonLevel, 1);
  EXPECT_EQ(scene->stUserGameData[0].iBaseStyle, 0);
  EXPECT_EQ(scene->stUserGameData[0].lCurDiamondNum, 0);
  EXPECT_EQ(scene->stUserGameData[1].lFishCoin, 0);
  EXPECT_EQ(scene->lCurServerUTC, mMain->ServerTimeStamp());
  EXPECT_GE(scene->lCurServerUTC, 1'700'000'000'123);
  EXPECT_TRUE(scene->stFishBorns.empty());
  EXPECT_TRUE(scene->stBullets.empty());

  const auto& heads = PlayerDataManager::Instance().mRoomTagUserInfoHeads;
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0]->dwGameID, 4242u);
  EXPECT_EQ(heads[0]->dwUserID, kMe);
  EXPECT_EQ(heads[0]->szNickName, "Newbie");
  EXPECT_EQ(heads[0]->wTableID, 0);
  EXPECT_EQ(heads[0]->wChairID, 0);
  EXPECT_EQ(heads[0]->cbUserStatus, US_PLAYING);

  const auto& items = PlayerDataGLOBAL::mPlayerData->mRoleItemPackage.drDatas;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items.at(1).lItemCount, 1000);
  EXPECT_EQ(items.at(1).lBindCount, 0);
  EXPECT_EQ(items.at(11).lItemCount, 1);
  EXPECT_EQ(items.at(11).lBindCount, 0);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel, 1);

  RoomPlayPhase& phase = Phase();
  EXPECT_EQ(phase.mCurrentRoom, &Tutorial());
  EXPECT_EQ(phase.mGroundID, 0);
  EXPECT_EQ(phase.mMyChairID, 0);
  EXPECT_EQ(phase.mTableID, 0);
  EXPECT_EQ(phase.mGroundCfg, ZR_GroundCfgManager::Instance().GetItem(0));
  EXPECT_EQ(Tutorial().tableID(), 0);
  EXPECT_EQ(Tutorial().myChairID(), 0);

  // Seated from the faked data; the join replay hid the cover; the guide opened once.
  EXPECT_EQ(Me().mChair, 0);
  EXPECT_EQ(Me().mCurFishCoin, 1000);
  EXPECT_EQ(Me().mCannonLv, 1);
  EXPECT_EQ(Me().mUserID, kMe);
  EXPECT_EQ(TraceOf("Guide."), (std::vector<std::string>{"Guide.Show:none"}));
  EXPECT_EQ(TraceOf("Waiting.Hide").size(), 1u);
  EXPECT_EQ(Tutorial().mSmallFishGettedCoin, 0);
  EXPECT_EQ(Tutorial().mBigFishGettedCoin, 0);
}

TEST_F(NoviceGuideManagerTest, AllGroupsSpawnOnTheFirstRunningFrameThenOnTheirIntervals) {
  ASSERT_TRUE(StartAndRun());
  Trace().clear();
  At(123456);
  Frame();
  // The drive order, then the seven groups in timer order, rows in table order.
  std::vector<std::string> drive;
  for (const std::string& t : Trace())
    if (t == "Fish.Update" || t == "Bullet.Update" || t == "BigTurntable.Update" || t.rfind("Fish.Create", 0) == 0)
      drive.push_back(t.rfind("Fish.Create", 0) == 0 ? "Create" : t);
  ASSERT_GE(drive.size(), 4u);
  // The room's own update drives the big turntables first; then fish, bullets, turntables.
  const std::vector<std::string> tail4(drive.begin(), drive.begin() + 4);
  EXPECT_EQ(tail4, (std::vector<std::string>{"BigTurntable.Update", "Fish.Update", "Bullet.Update",
                                             "BigTurntable.Update"}));
  std::vector<int> expectedPaths;
  for (int k = 1; k <= 7; ++k)
    for (int r = 0; r < k; ++r) expectedPaths.push_back(100 * k + r);
  EXPECT_EQ(CreatedPaths(), expectedPaths);
  std::vector<std::uint32_t> expectedIDs;
  for (std::uint32_t i = 0; i < 28; ++i) expectedIDs.push_back(i);
  EXPECT_EQ(CreatedIDs(), expectedIDs);
  EXPECT_EQ(Manager().mFishID, 28u);
  // A row's fields as the table holds them, the room clock, the room's fish root.
  const std::string parent = Tutorial().fishRoot() ? Tutorial().fishRoot()->GetName() : "-";
  EXPECT_EQ(Created()[2], "Fish.Create:2,fish1,path201,delay10,born" +
                              std::to_string(ZR_ServerTimeManager::Instance().CurServerTime()) +
                              ",off1/2.5/-3,ts1.5,cycle2,free,z0,-," + parent);

  // Then each group on its own interval: 30, 5, 20, 10, 30, 8, 10 s.
  const double start = engine::Time::time();
  std::vector<std::pair<int, double>> spawns;  // (timer, seconds after the first wave)
  Trace().clear();
  while (engine::Time::time() - start < 40.01) {
    Frame();
    for (int path : CreatedPaths())
      if (path % 100 == 0) spawns.push_back({path / 100, engine::Time::time() - start});
    Trace().clear();
  }
  auto times = [&](int timer) {
    std::vector<double> out;
    for (auto& [t, s] : spawns)
      if (t == timer) out.push_back(s);
    return out;
  };
  const double intervals[] = {30, 5, 20, 10, 30, 8, 10};
  for (int k = 1; k <= 7; ++k) {
    const std::vector<double> got = times(k);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(40 / intervals[k - 1])) << "timer " << k;
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], intervals[k - 1] * static_cast<double>(i + 1), kDt + 1e-6) << "timer " << k;
  }
}

TEST_F(NoviceGuideManagerTest, TheBigFishTakesTheNextFishIDs) {
  ASSERT_TRUE(StartAndRun());
  Frame();  // the first wave: ids 0 to 27
  Trace().clear();
  Manager().ProduceBigFish();
  ASSERT_EQ(Created().size(), 1u);
  EXPECT_EQ(Created()[0].substr(0, 24), "Fish.Create:28,fish2,pat");
  Frame();  // group 1051's next wave comes 5 s later; nothing this frame
  Manager().ProduceBigFish();
  EXPECT_EQ(CreatedIDs(), (std::vector<std::uint32_t>{28, 29}));
}

TEST_F(NoviceGuideManagerTest, FireAdvancesTheBulletIDWhileTheGateIsOpen) {
  ASSERT_TRUE(StartAndRun());
  Trace().clear();
  Manager().Fire(true);
  Manager().Fire(false);
  EXPECT_EQ(TraceOf("Bullet.Fire:"),
            (std::vector<std::string>{"Bullet.Fire:0,1,10,lock0", "Bullet.Fire:0,2,10,lock0"}));
  EXPECT_EQ(Manager().mBulletID, 3u);
  EXPECT_EQ(Me().mBulletCacheScore, 20);
  EXPECT_EQ(Me().mShowingScore, 980);
  EXPECT_TRUE(TraceOf("Socket.").empty());

  // A shot the seat refuses (no bullet left under the ground's maximum) still uses its id.
  Me().mBulletNum = 20;
  Trace().clear();
  Manager().Fire(true);
  EXPECT_TRUE(TraceOf("Bullet.Fire:").empty());
  EXPECT_EQ(Manager().mBulletID, 4u);
  Me().mBulletNum = 0;
  Manager().Fire(true);
  EXPECT_EQ(TraceOf("Bullet.Fire:"), (std::vector<std::string>{"Bullet.Fire:0,4,10,lock0"}));

  // Closed: nothing fires and the id stays.
  Manager().Finish();
  Trace().clear();
  Manager().Fire(true);
  EXPECT_TRUE(TraceOf("Bullet.Fire:").empty());
  EXPECT_EQ(Manager().mBulletID, 5u);
  // Fish keep coming with the gate closed.
  for (int i = 0; i < 41; ++i) Frame();
  EXPECT_FALSE(Created().empty());
}

TEST_F(NoviceGuideManagerTest, ClearStopsEverythingAndTheNextStartRereadsTheGroups) {
  ASSERT_TRUE(StartAndRun());
  const auto big = Manager().mBigFishGroupCfgs;
  const auto first = Manager().mSmallFishGroupCfgs[0];

  // Without Clear, a second Start keeps the rows it holds even when the table changed.
  PutGroups(50);
  Manager().Start();
  EXPECT_EQ(Manager().mBigFishGroupCfgs, big);
  EXPECT_EQ(Manager().mSmallFishGroupCfgs[0], first);
  EXPECT_EQ(Manager().mSmallFishGroupCfgs[0]->at(0).PathID, 100);

  Manager().Clear();
  EXPECT_EQ(Manager().mStatu, 0);
  EXPECT_FALSE(Manager().mFireFlag);
  EXPECT_FALSE(Manager().mBigFishGroupCfgs);
  for (int k = 0; k < NoviceGuideManager::TIMER_COUNT; ++k) {
    EXPECT_FALSE(Manager().mSmallFishGroupCfgs[k]);
    EXPECT_EQ(Manager().mTimerStatu[k], 0);
  }
  Trace().clear();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(Created().empty());
  EXPECT_TRUE(TraceOf("Fish.Update").empty());

  Manager().Start();
  EXPECT_EQ(Manager().mSmallFishGroupCfgs[0]->at(0).PathID, 150);
  EXPECT_EQ(Manager().mBigFishGroupCfgs->at(0).PathID, 850);
}

TEST_F(NoviceGuideManagerTest, CannonLevelUpFliesPaysAndRaisesTheSeat) {
  ASSERT_TRUE(StartAndRun());
  PlayerDataGLOBAL::SetItemNum(2, 3);
  Trace().clear();
  Manager().CannonLevelUp();
  EXPECT_EQ(Trace().front(), "CostFly.CannonUp:0");
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 2);     // the unlock price: one diamond
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 1500);  // reward 500 + the seat's 1000
  EXPECT_EQ(Me().mCurFishCoin, 1500);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel, 2);
  EXPECT_EQ(TraceOf("HUD.S_CommonLogic").size(), 1u);
  EXPECT_EQ(TraceOf("HUD.CheckSkillIsUnLock").size(), 1u);
  EXPECT_TRUE(TraceOf("Socket.").empty());
}

TEST_F(NoviceGuideManagerTest, LevelUpWithoutItsLevelRowStillOpensLevelTwo) {
  PutLevels(false);
  ASSERT_TRUE(StartAndRun());
  PlayerDataGLOBAL::SetItemNum(2, 3);
  Manager().CannonLevelUp();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 3);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 1000);
  EXPECT_EQ(Me().mCurFishCoin, 1000);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel, 2);
  EXPECT_EQ(TraceOf("HUD.S_CommonLogic").size(), 1u);
}

}  // namespace
}  // namespace basetest
