// The join snapshot and its replay (buffs, fish by stage, other seats' bullets, the end), the
// game-stage table, and fish births and shoals on the room clock.

#include <gtest/gtest.h>

#include "CatchKit.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_GroupConfig.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"

namespace basetest {
namespace {

// A test stores what the server would send on joining, then Replay ends the sync and Replayed
// gives the relevant trace. Snapshots can be stored in any test order, because the rebuilding is
// observed only after the end of the sync.
class JoinSyncTest : public CatchTestBase {
 protected:
  void SetUp() override {
    CatchTestBase::SetUp();
    // Group 7: five fish under a group path; group 8: two free fish; group 9: no rows.
    std::vector<ZR_GroupCfg> rows;
    // Row k has fish 100 + k, path 10 + k and delay 50 * k. With a begin id of 100 the object ids
    // equal these fish ids, so fish 101 is row 1 with path 11 and delay 50.
    for (int k = 0; k < 5; ++k) rows.push_back(Row(7, 100 + k, 10 + k, 50 * k));
    rows.push_back(Row(8, 200, 20, 0));
    rows.push_back(Row(8, 201, 21, 30));
    Put<ZR_GroupCfgManager>(rows);
    ZR_GroupConfig config;
    // Only group 7 gets a config row. That makes its fish appear as "group" with z40 in the trace,
    // while those of group 8 appear as "free" with z0.
    config.GroupID = 7;
    config.PathID = 1;
    config.PathTargetZ = 40;
    Put<ZR_GroupConfigManager>(std::vector<ZR_GroupConfig>{config});
  }
  static ZR_GroupCfg Row(int group, int fish, int path, int delay) {
    ZR_GroupCfg r;
    r.GroupID = group;
    r.FishID = fish;
    r.PathID = path;
    r.DelayTime = delay;
    // Kept as text in the table; the trace shows it parsed as off1/2/3.
    r.PathOffset = "(1,2,3)";
    r.TimeScale = 0.5f;
    r.CycleIndex = 2;
    return r;
  }
  void Scene(enGameStage stage) {
    // The scene has to be put first, since the stage is written through the pointer it fills.
    PutGameScene();
    PlayerDataManager::Instance().mSGameScene->enCurGameStage = stage;
  }
  // A fish snapshot with one birth of a group and the alive ids.
  void FishSnapshot(std::uint32_t begin, int group, std::vector<std::uint32_t> alive) {
    // Only the first birth slot is filled; the others keep their defaults. The shoal part is also
    // left at its default, and tests that need it write it into the stored record afterwards.
    CMD_S_FishSync sync;
    sync.stFishBorns[0].dwBeginObjID = begin;
    sync.stFishBorns[0].iGroupID = group;
    sync.stFishBorns[0].lBornTime = 5000;
    sync.dwFishAliveObjIDs = std::move(alive);
    Room().S_OnFishSync(sync);
  }
  void Replay() {
    // Drops what storing the snapshots and seating have logged, so the trace holds just the end of
    // the sync and one step after it.
    Trace().clear();
    Room().S_OnClientEndSync();
    Step();
  }
  // The replay's trace without the recount and waiting window at its end, which it checks.
  std::vector<std::string> Replayed() {
    std::vector<std::string> out;
    for (const std::string& t : Trace())
      if (t.rfind("Fish.", 0) == 0 || t.rfind("Shoal.", 0) == 0 || t.rfind("Buff.", 0) == 0 ||
          t.rfind("Bullet.", 0) == 0 || t.rfind("Function.", 0) == 0 || t.rfind("Waiting.", 0) == 0)
        out.push_back(t);
    EXPECT_GE(out.size(), 2u);
    // The expectation above does not stop the function. Without this guard a shorter list would
    // make size() - 2 wrap around and index far outside the vector.
    if (out.size() >= 2) {
      EXPECT_EQ(out[out.size() - 2], "Function.FishChange");
      EXPECT_EQ(out.back(), "Waiting.Hide");
      out.resize(out.size() - 2);
    }
    return out;
  }
};

// Row 1 of group 7 born from begin id 100: object 100 + 1, delay 50 * 1, and the snapshot's born
// time 5000.
const std::string kFish101 =
    "Fish.Create:101,fish101,path11,delay50,born5000,off1/2/3,ts0.5,cycle2,group,z40,-,Group_7_100";
// Row 4 of the same birth: object 100 + 4, path 10 + 4, delay 50 * 4 = 200.
const std::string kFish104 =
    "Fish.Create:104,fish104,path14,delay200,born5000,off1/2/3,ts0.5,cycle2,group,z40,-,Group_7_100";

TEST_F(JoinSyncTest, GameSceneSetsClockStampRewardLotteryAndRedPoints) {
  CMD_S_GameScene scene;
  scene.lCurServerTime = 123456;
  scene.lCurServerUTC = 1700000000000;
  scene.iOnGameRewardDayCount = 3;
  scene.lOnGameRewardLastTime = 99;
  scene.iLotteryRewardFishNum = 7;
  scene.lLotteryCumulativeNum = 8888;
  scene.enCurGameStage = GS_Shoal;
  Room().S_GameScene(scene);
  EXPECT_EQ(ZR_ServerTimeManager::Instance().mRecordServerTime, 123456);
  // The stamp is compared within 5000 either way and not exactly. The cast loses nothing, as
  // values of this size are exact in a double.
  EXPECT_NEAR(static_cast<double>(mMain->ServerTimeStamp()), 1700000000000.0, 5000.0);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mLotteryData.iRewardFishNum, 7);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum, 8888);
  // Stops the test here if no scene was stored, because the next line goes through the pointer.
  ASSERT_TRUE(PlayerDataManager::Instance().mSGameScene);
  EXPECT_EQ(PlayerDataManager::Instance().mSGameScene->enCurGameStage, GS_Shoal);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Reward.SetGettedCount:3,99", "Function.RefreshRedPoint"}));

  // The sync records are kept, each replacing the one before.
  CMD_S_BuffSync first, second;
  // The different sizes, 1 and 2, show which of the two records was kept.
  first.stBuffs.resize(1);
  second.stBuffs.resize(2);
  Room().S_OnBuffSync(first);
  Room().S_OnBuffSync(second);
  ASSERT_TRUE(Room().mBuffSync);
  EXPECT_EQ(Room().mBuffSync->stBuffs.size(), 2u);
  CMD_S_PlayerSync players;
  Room().S_OnPlayerSync(players);
  EXPECT_TRUE(Room().mPlayerSync);
}

TEST_F(JoinSyncTest, ClutterReplayInOrderBuffsFishBullets) {
  PlayGround({Ground(3, 3)}, 0);
  Scene(GS_Clutter);
  CMD_S_BuffSync buffs;
  buffs.stBuffs.resize(2);
  buffs.stBuffs[0].dwBuffID = 0;  // no buff
  buffs.stBuffs[1].dwBuffID = 3;
  buffs.stBuffs[1].lBornTime = 4000;
  Room().S_OnBuffSync(buffs);
  // Id 900 lies outside the group's ids 100 to 104 and must add no fish; 101 and 104 are rebuilt.
  FishSnapshot(100, 7, {101, 104, 900});
  CMD_S_BulletSync bullets;
  bullets.stFires[0].wChair = 1;
  bullets.stFires[0].dwBulletObjID = 11;
  bullets.stFires[0].lBornTime = 4500;
  bullets.dwBulletAliveObjIDs = {11};
  Room().S_OnBulletSync(bullets);
  // Seated only after the bullets were stored: the seat is needed by the time of the replay, not
  // when the snapshot arrives.
  Sit(1);

  Replay();
  const std::vector<std::string> replayed = Replayed();
  ASSERT_EQ(replayed.size(), 5u);
  EXPECT_EQ(replayed[0], "Buff.Add:3,4000");
  EXPECT_EQ(replayed[1], kFish101);
  EXPECT_EQ(replayed[2], kFish104);
  // The 5 is the number of rows in the group, not the two fish still alive. The entry follows the
  // fish created for it.
  EXPECT_EQ(replayed[3], "Fish.AddGroup:100,5,up");
  // Only the start of the entry is compared, then the born time on its own; the values between
  // them are left open.
  EXPECT_EQ(replayed[4].rfind("Bullet.Fire:1,11,", 0), 0u) << replayed[4];
  EXPECT_NE(replayed[4].find("born4500"), std::string::npos) << replayed[4];
}

// Clutter rebuilds the births, shoal hands the alive ids to the shoal manager, and the remaining
// stages rebuild no fish even with a shoal stored.
TEST_F(JoinSyncTest, FishByStageAndChair) {
  struct Case {
    const char* name;
    bool scene;
    enGameStage stage;
    std::uint16_t myChair;
    int group;
    std::vector<std::uint32_t> alive;
    std::uint32_t shoalBegin;
    std::vector<std::string> expected;
  };
  // An alive list without any id of the group still adds the group, but an empty list adds nothing
  // in clutter. In the shoal stage an empty list is valid and gives alive0. Chairs 2 and 3 see the
  // group inverted, chairs 0 and 1 upright.
  const std::vector<Case> cases = {
      {"clutter, my chair 2: inverted",
       true,
       GS_Clutter,
       2,
       7,
       {101, 104},
       0,
       {kFish101, kFish104, "Fish.AddGroup:100,5,inv"}},
      {"clutter, my chair 3: inverted",
       true,
       GS_Clutter,
       3,
       7,
       {101},
       0,
       {kFish101, "Fish.AddGroup:100,5,inv"}},
      {"clutter, my chair 1: upright",
       true,
       GS_Clutter,
       1,
       7,
       {101},
       0,
       {kFish101, "Fish.AddGroup:100,5,up"}},
      {"clutter, none of the group alive: the group once",
       true,
       GS_Clutter,
       0,
       7,
       {999},
       0,
       {"Fish.AddGroup:100,5,up"}},
      {"clutter, no alive list", true, GS_Clutter, 0, 7, {}, 0, {}},
      {"clutter, group without a group path: free fish",
       true,
       GS_Clutter,
       0,
       8,
       {100, 101},
       0,
       {"Fish.Create:100,fish200,path20,delay0,born5000,off1/2/3,ts0.5,cycle2,free,z0,-,-",
        "Fish.Create:101,fish201,path21,delay30,born5000,off1/2/3,ts0.5,cycle2,free,z0,-,-"}},
      {"clutter, group without rows", true, GS_Clutter, 0, 9, {100}, 0, {}},
      {"interim", true, GS_Interim, 0, 7, {101}, 300, {}},
      {"advance", true, GS_Advance, 0, 7, {101}, 300, {}},
      {"none", true, GS_None, 0, 7, {101}, 300, {}},
      {"no game scene", false, GS_Clutter, 0, 7, {101}, 300, {}},
      {"shoal, begin id 0", true, GS_Shoal, 0, 7, {101}, 0, {}},
      {"shoal", true, GS_Shoal, 0, 7, {101, 102}, 300, {"Shoal.Sync:4,300,6000,alive2"}},
      {"shoal joined with no fish alive yet",
       true,
       GS_Shoal,
       0,
       7,
       {},
       300,
       {"Shoal.Sync:4,300,6000,alive0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case because the chair decides which way up the group is.
    PlayGround({Ground(3, 3)}, c.myChair);
    // The previous case may have left a scene, and the case without one needs the pointer to be
    // null.
    PlayerDataManager::Instance().mSGameScene.reset();
    if (c.scene) Scene(c.stage);
    FishSnapshot(100, c.group, c.alive);
    // Written into the stored record after the snapshot call, which replaces the record and would
    // discard earlier values.
    Room().mFishSync->stFishShoal.dwBeginObjID = c.shoalBegin;
    Room().mFishSync->stFishShoal.iShoalID = 4;
    Room().mFishSync->stFishShoal.lBornTime = 6000;
    Replay();
    EXPECT_EQ(Replayed(), c.expected);
  }
}

TEST_F(JoinSyncTest, OnlyOtherOccupiedSeatsAliveBulletsAreRebuilt) {
  PlayGround({Ground(3, 3)}, 0);
  Scene(GS_Interim);  // no fish: the bullets still come
  CMD_S_BulletSync bullets;
  struct Fire {
    std::uint16_t chair;
    std::uint32_t id;
  };
  // Each rejected entry fails for one reason of its own, so a dropped check would show up as an
  // extra bullet.
  const std::vector<Fire> fires = {
      {1, 11},  // rebuilt
      {0, 12},  // mine
      {3, 13},  // an empty seat
      {1, 0},   // no bullet
      {1, 14},  // not alive
      {5, 15},  // a chair outside the table
      {2, 16},  // rebuilt
  };
  for (std::size_t i = 0; i < fires.size(); ++i) {
    bullets.stFires[i].wChair = fires[i].chair;
    bullets.stFires[i].dwBulletObjID = fires[i].id;
  }
  // Ids 12, 13, 15 and even 0 are listed as alive, so those entries can be refused only for their
  // chair or their zero id. Only 14 is left out.
  bullets.dwBulletAliveObjIDs = {11, 12, 13, 15, 16, 0};
  Room().S_OnBulletSync(bullets);
  // My own seat is occupied too, so bullet 12 is refused for being mine and not for an empty seat.
  // Chair 3 stays empty.
  Sit(0);
  Sit(1);
  Sit(2);
  Replay();
  const std::vector<std::string> fired = TraceOf("Bullet.Fire:");
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].rfind("Bullet.Fire:1,11,", 0), 0u);
  EXPECT_EQ(fired[1].rfind("Bullet.Fire:2,16,", 0), 0u);
}

TEST_F(JoinSyncTest, NothingStoredStillClosesTheWaitingWindow) {
  PlayGround({Ground(3, 3)}, 0);
  // Replayed itself checks the two closing entries, so this covers them with no snapshot stored at
  // all.
  Replay();
  EXPECT_TRUE(Replayed().empty());
  // An empty alive list of bullets skips only the bullets.
  Scene(GS_Clutter);
  FishSnapshot(100, 7, {101});
  CMD_S_BulletSync bullets;
  // Chair 1 is seated below and the id is not 0, so the unset alive list is the only reason this
  // bullet is not rebuilt.
  bullets.stFires[0].wChair = 1;
  bullets.stFires[0].dwBulletObjID = 11;
  Room().S_OnBulletSync(bullets);
  Sit(1);
  Replay();
  EXPECT_EQ(Replayed(), (std::vector<std::string>{kFish101, "Fish.AddGroup:100,5,up"}));
}

TEST_F(JoinSyncTest, StageTable) {
  struct Case {
    enGameStage stage;
    std::vector<std::string> expected;
  };
  // Interim is the one stage that shows the interim and leaves the fish alone; the buffs are
  // cleared for interim and advance only. The recount comes last in every row.
  const std::vector<Case> cases = {
      {GS_Clutter, {"Interim.Hide", "Fish.Clear", "Function.FishChange"}},
      {GS_Interim, {"Buff.Clear", "Interim.Show", "Function.FishChange"}},
      {GS_Shoal, {"Interim.Hide", "Fish.Clear", "Function.FishChange"}},
      {GS_Advance, {"Buff.Clear", "Interim.Hide", "Fish.Clear", "Function.FishChange"}},
      {GS_None, {"Interim.Hide", "Fish.Clear", "Function.FishChange"}},
  };
  PlayGround({Ground(3, 3)}, 0);
  // A scene must exist for the stage to be written into; the next test covers the message arriving
  // without one.
  Scene(GS_None);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stage));
    Trace().clear();
    CMD_S_GameStage cmd;
    cmd.enCurGameStage = c.stage;
    Room().S_GameStage(cmd);
    EXPECT_EQ(Trace(), c.expected);
    EXPECT_EQ(PlayerDataManager::Instance().mSGameScene->enCurGameStage, c.stage);
  }
}

TEST_F(JoinSyncTest, StageBeforeAnySceneWritesNoStageAndRunsTheRest) {
  PlayGround({Ground(3, 3)}, 0);
  PlayerDataManager::Instance().mSGameScene.reset();
  CMD_S_GameStage cmd;
  cmd.enCurGameStage = GS_Interim;
  Room().S_GameStage(cmd);
  // The message must not create a scene just to store its stage.
  EXPECT_FALSE(PlayerDataManager::Instance().mSGameScene);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Buff.Clear", "Interim.Show", "Function.FishChange"}));
}

TEST_F(JoinSyncTest, BirthsLeaveTheClockShoalsRebaseItFirst) {
  // Differs from both born times, 2500 and 8000, so the clock printed in each entry shows whether
  // the message moved it.
  ZR_ServerTimeManager::Instance().SetServerTime(1000);
  CMD_S_FishBorn born;
  born.dwBeginObjID = 500;
  born.iGroupID = 7;
  born.lBornTime = 2500;
  Room().S_FishBorn(born);
  CMD_S_FishShoal shoal;
  shoal.dwBeginObjID = 600;
  shoal.iShoalID = 3;
  shoal.lBornTime = 8000;
  Room().S_FishShoal(shoal);
  // The birth still sees clock 1000. The shoal entry already shows 8000, so the clock was set
  // before the shoal started; the other order would print 1000 there.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Fish.ForGroup:500,7,2500,-,clock1000",
                                               "Shoal.Start:3,600,8000,-,clock8000"}));
}

}  // namespace
}  // namespace basetest
