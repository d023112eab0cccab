// The room's special plays and rewards: the award by type, the dice results with their delayed
// finish, the mysterious results of other seats, level-up rewards, seat resyncs, the seat's
// sea-rover reports and play ends, and the online-time reward on a fake server clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FireKit.h"
#include "RoomBaseFakes.h"
#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_LotteryConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "minigames/DiceWndController.h"
#include "minigames/MermaidPlayWndController.h"
#include "minigames/MysteriousBoxWndController.h"
#include "minigames/MysteriousturntableWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/RoleLevelUpWndController.h"
#include "rewards/LotteryWndController.h"
#include "room/OnGameRewardManager.h"
#include "room/PlayerLaserGun.h"
#include "room/WarheadManager.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace basetest {
namespace {

using Strings = std::vector<std::string>;

constexpr int kCoin = 1;
constexpr std::uint16_t kMine = 0;
constexpr std::uint16_t kOther = 1;

class SpecialTurntable : public RecBigTurntable {
 public:
  void Show(int id, std::uint16_t chair, std::uint16_t myChair, std::int64_t num, int type,
            float delay) override {
    Rec("Turntable:" + Num(id) + "," + Num(chair) + "," + Num(myChair) + "," + Num(num) + "x" + Num(type) +
        "," + Num(static_cast<std::int64_t>(delay)));
  }
  void ShowFor2Reward(int id, std::uint16_t chair, std::uint16_t myChair, std::int64_t num, std::int64_t num2,
                      int type, int type2, float delay) override {
    Rec("Turntable2:" + Num(id) + "," + Num(chair) + "," + Num(myChair) + "," + Num(num) + "x" + Num(type) +
        "," + Num(num2) + "x" + Num(type2) + "," + Num(static_cast<std::int64_t>(delay)));
  }
};

class RecDice : public DiceWndController {
 public:
  void ShowWnd(std::int64_t start, int count, int face) override {
    Rec("Dice.Show:" + Num(start) + "," + Num(count) + "," + Num(face));
  }
  void SetBetResult(const CMD_S_DiceFish_Bet& cmd) override { Rec("Dice.Result:" + Num(cmd.iBetCount)); }
};

class RecMysteriousTurntable : public MysteriousturntableWndController {
 public:
  void ShowWnd() override { Rec("MysteriousTurntable.Show:" + Num(mBaseNum)); }
};

class RecMysteriousBox : public MysteriousBoxWndController {
 public:
  void ShowWnd(std::int32_t seconds, std::int64_t baseNum) override {
    Rec("MysteriousBox.Show:" + Num(seconds) + "," + Num(baseNum));
  }
};

class RecLottery : public LotteryWndController {
 public:
  void OnLotteryStart(const CMD_S_LotteryStart& cmd) override { Rec("Lottery.Start:" + Num(cmd.wChair)); }
  void OnLotteryResult(const CMD_S_Lottery& cmd) override { Rec("Lottery.Result:" + Num(cmd.iResultIndex)); }
};

class RecLevelUp : public RoleLevelUpWndController {
 public:
  void ShowWnd(int level) override { Rec("LevelUp.Show:" + Num(level)); }
};

class SpecialSocket : public RecRoomSocket {
 public:
  bool Request_CMD_C_Robot_DiceFish_Bet(std::uint16_t chair, std::int32_t type) override {
    Rec("Socket.RobotDice:" + Num(chair) + "," + Num(type));
    return true;
  }
  bool Request_CMD_C_SeaRoverKillFish(const CMD_C_SeaRoverKillFish& cmd) override {
    std::string text;
    for (const tagHitFishData& h : cmd.stHit)
      text += (text.empty() ? "" : " ") + Num(h.dwFishObjID) + "@" + Num(h.iPosX) + "," + Num(h.iPosY) + "," +
              Num(h.iPosZ);
    Rec("Socket.SeaRover:" + text);
    return true;
  }
  bool Request_CMD_C_OnGameRewardGet() override {
    Rec("Socket.RewardGet");
    return mAnswer;
  }
};

class SeaRoverFish : public ScriptFish {
 public:
  std::vector<ZR_Fish*> GetSeaRoverTestKillFish() override { return mKillable; }
  std::vector<ZR_Fish*> mKillable;
};

class SpecialPlayTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    mSocket = &RoomSocketManager::Install<SpecialSocket>();
    mSocket->mAnswer = true;
    BigTurntableManager::Install<SpecialTurntable>();
    DiceWndController::Install<RecDice>();
    RoleLevelUpWndController::Install<RecLevelUp>();
    MysteriousturntableWndController::Install<RecMysteriousTurntable>();
    MysteriousBoxWndController::Install<RecMysteriousBox>();
    LotteryWndController::Install<RecLottery>();
    mFish = &ZR_FishManager::Install<SeaRoverFish>();
    std::vector<ZR_ConstantConfig> constants(1);
    constants[0].ID = 1;
    constants[0].MaxDiceCount = 5;
    constants[0].OnGameRewardDayLimitCount = 3;
    Put<ZR_ConstantConfigManager>(constants);
    PlayGround({Ground(3, 3, 1, 10, kCoin)}, kMine);
    for (std::uint16_t chair = 0; chair < 4; ++chair) {
      Room().mPlayers[chair] = std::make_unique<RoomPlayer>(chair);
      Room().mPlayers[chair]->Enter(chair, 1000, 1, 1, 50, "", 0x100 + chair);
    }
    PlayerDataGLOBAL::SetItemNum(kCoin, 1000);
    Trace().clear();
  }

  RoomPlayer& P(std::uint16_t chair) { return *Room().mPlayers[chair]; }

  static CMD_S_GetSpecialPlay Award(std::uint16_t chair, int type, std::int64_t coin = 0,
                                    std::int64_t startTime = 0) {
    CMD_S_GetSpecialPlay cmd;
    cmd.wChair = chair;
    cmd.iSpecialPlayType = type;
    cmd.stCatch.lReceiveCoin = coin;
    cmd.lStartTime = startTime;
    cmd.lSpecialPlayParam = 0x1234500000009LL;
    cmd.lSpecialPlayParam2 = 77;
    return cmd;
  }
  static CMD_S_DiceFish_Bet Bet(std::uint16_t chair, std::int64_t value, int type, int count, int result) {
    CMD_S_DiceFish_Bet cmd;
    cmd.wChair = chair;
    cmd.lBetValue = value;
    cmd.iBetType = type;
    cmd.iBetCount = count;
    cmd.iBetResult = result;
    return cmd;
  }

  SpecialSocket* mSocket = nullptr;
  SeaRoverFish* mFish = nullptr;
};

// --- the award ---

TEST_F(SpecialPlayTest, TheAwardOpensMyWindowOrDrivesARobotOrShowsTheTurntable) {
  Room().S_GetSpecialPlay(Award(kMine, 2, 400, std::numeric_limits<std::int64_t>::min()));
  // |-2^63| mod 6 = 2: face 3.
  EXPECT_EQ(TraceOf("Dice."), Strings{"Dice.Show:400,1,3"});
  EXPECT_TRUE(P(kMine).mIsSpecialPlaying);

  Room().S_GetSpecialPlay(Award(kOther, 2, 400));
  EXPECT_EQ(TraceOf("Socket."), Strings{});  // not a robot
  RobotManager::Instance().mMainIsMeFlag = true;
  RobotManager::Instance().mIsRobot[2] = true;
  Room().S_GetSpecialPlay(Award(2, 2, 400));
  EXPECT_EQ(TraceOf("Socket."), Strings{"Socket.RobotDice:2,0"});

  Room().S_GetSpecialPlay(Award(3, 3, 900));
  EXPECT_EQ(TraceOf("Turntable"), Strings{"Turntable:32,3,0,900x1,8"});
  EXPECT_TRUE(P(3).mIsSpecialPlaying);
}

TEST_F(SpecialPlayTest, TheAwardStartsTheLaserAndOpensTheMysteriousWindowsOfMySeatOnly) {
  WarheadManager& warheads = WarheadManager::Instance();
  const struct {
    std::uint16_t chair;
    int type;
    Strings shown;
    int laser;
  } cases[] = {
      {kOther, 1, {}, PlayerLaserGun::STATU_DRILL_FLY},
      {kOther, 5, {}, 0},
      {kOther, 6, {}, 0},
      {kMine, 4, {}, 0},
      {kMine, 5, {"MysteriousTurntable.Show:77"}, 0},
      {kMine, 6, {"MysteriousBox.Show:9,77"}, 0},  // the low 32 bits are the seconds
      {kMine, 1, {}, PlayerLaserGun::STATU_DRILL_FLY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chair << " " << c.type);
    for (std::uint16_t chair = 0; chair < 2; ++chair)
      Room().mPlayers[chair]->Enter(chair, 1000, 1, 1, 50, "", 0x100 + chair);
    warheads.Hide();
    warheads.Show(101, false);
    Trace().clear();
    Room().S_GetSpecialPlay(Award(c.chair, c.type, 500));
    EXPECT_TRUE(P(c.chair).mIsSpecialPlaying);
    EXPECT_EQ(TraceOf("Mysterious"), c.shown);
    EXPECT_EQ(P(c.chair).LaserGunStatus(), c.laser);
    // My award closes my warhead aim; another seat's leaves it open.
    EXPECT_EQ(warheads.IsAiming(), c.chair != kMine);
  }
}

TEST_F(SpecialPlayTest, FirstDieFaceIsOneToSixForAnyStartTime) {
  const struct {
    std::int64_t start;
    int face;
  } cases[] = {{0, 1},
               {5, 6},
               {6, 1},
               {-7, 2},
               {std::numeric_limits<std::int64_t>::min(), 3},
               {std::numeric_limits<std::int64_t>::max(), 2}};
  for (const auto& c : cases) EXPECT_EQ(Award(kMine, 2, 0, c.start).DiceNumber(), c.face) << c.start;
}

// --- dice results ---

TEST_F(SpecialPlayTest, DiceResultsWithFiveBets) {
  const struct {
    const char* name;
    std::uint16_t chair;
    int type, count, result;
    Strings atOnce, after3s;
    bool playingAtOnce, playingAfter;
    std::int64_t seatCoin, storeCoin;
  } cases[] = {
      {"take", kMine, 0, 2, 0, {"Turntable:31,0,0,300x1,0"}, {}, false, false, 1300, 1300},
      {"final win", kMine, 1, 4, 1, {}, {"Turntable:31,0,0,600x1,0"}, true, false, 1600, 1600},
      {"earlier win", kMine, 1, 3, 1, {}, {}, true, true, 1000, 1000},
      {"my loss", kMine, 1, 2, 2, {}, {}, true, false, 1000, 1000},
      {"other's final win", kOther, 1, 4, 1, {}, {"Turntable:31,1,0,600x1,0"}, true, false, 1600, 1000},
      {"other's loss", kOther, 1, 1, 2, {}, {}, false, false, 1000, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint16_t chair = 0; chair < 2; ++chair)
      Room().mPlayers[chair]->Enter(chair, 1000, 1, 1, 50, "", 0x100 + chair);
    PlayerDataGLOBAL::SetItemNum(kCoin, 1000);
    P(c.chair).mIsSpecialPlaying = true;
    Trace().clear();
    Room().S_DiceFish_Bet(Bet(c.chair, 300, c.type, c.count, c.result));
    EXPECT_EQ(TraceOf("Turntable"), c.atOnce);
    EXPECT_EQ(P(c.chair).mIsSpecialPlaying, c.playingAtOnce);
    Trace().clear();
    StepFor(3.25);
    EXPECT_EQ(TraceOf("Turntable"), c.after3s);
    EXPECT_EQ(P(c.chair).mIsSpecialPlaying, c.playingAfter);
    EXPECT_EQ(P(c.chair).mCurFishCoin, c.seatCoin);
    EXPECT_EQ(P(c.chair).mDiceCacheScore, 0);
    EXPECT_EQ(P(c.chair).mShowingScore, c.seatCoin);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kCoin), c.storeCoin);
  }
}

TEST_F(SpecialPlayTest, MyBetResultsReachTheDiceWindow) {
  Room().S_DiceFish_Bet(Bet(kMine, 10, 1, 3, 1));
  Room().S_DiceFish_Bet(Bet(kOther, 10, 1, 3, 1));
  EXPECT_EQ(TraceOf("Dice."), Strings{"Dice.Result:3"});
}

TEST_F(SpecialPlayTest, DiceFinishNeverShowsMoreThanTheCache) {
  P(kOther).mDiceCacheScore = 50;
  P(kOther).mIsSpecialPlaying = true;
  Room().DiceFinish({kOther, std::int64_t{80}});
  EXPECT_FALSE(P(kOther).mIsSpecialPlaying);
  EXPECT_EQ(P(kOther).mDiceCacheScore, 0);
  EXPECT_EQ(TraceOf("Turntable"), Strings{"Turntable:31,1,0,50x1,0"});
  Trace().clear();
  Room().DiceFinish({kOther, std::int64_t{80}});  // nothing left in the cache
  EXPECT_EQ(TraceOf("Turntable"), Strings{});
  Room().DiceFinish({});  // a malformed list does nothing
}

TEST_F(SpecialPlayTest, ADelayedDiceFinishAfterLeavingLeavesTheNextSitterAlone) {
  Room().S_DiceFish_Bet(Bet(kMine, 300, 1, 4, 1));
  Room().Leave();
  P(kMine).Enter(kMine, 500, 1, 1, 0, "", 0x999);
  P(kMine).mIsSpecialPlaying = true;  // the new sitter's own play
  Trace().clear();
  StepFor(3.5);
  EXPECT_TRUE(P(kMine).mIsSpecialPlaying);
  EXPECT_EQ(TraceOf("Turntable:31"), Strings{});
}

// --- mysterious results ---

CMD_S_MysteriousTurntableEnd TurntableEnd(std::uint16_t chair, std::vector<std::pair<int, int>> items) {
  CMD_S_MysteriousTurntableEnd cmd;
  cmd.wChair = chair;
  cmd.wIndex = 2;
  cmd.lCurFishCoin = 1500;
  for (auto [type, count] : items) {
    tagItemData item;
    item.iItemType = type;
    item.iCount = count;
    cmd.stItem.push_back(item);
  }
  return cmd;
}

TEST_F(SpecialPlayTest, AnotherSeatsMysteriousTurntableSumsPerType) {
  const struct {
    std::vector<std::pair<int, int>> items;
    Strings shown;
  } cases[] = {
      {{{5, 10}, {2, 3}, {5, 4}}, {"Turntable2:39,1,0,14x5,3x2,0"}},
      {{{5, 10}, {2, 3}, {7, 1}}, {"Turntable2:39,1,0,10x5,1x7,0"}},
      {{{0, 10}, {6, 0}, {4, 2}}, {"Turntable:39,1,0,2x4,0"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    Trace().clear();
    P(kOther).mIsSpecialPlaying = true;
    Room().S_MysteriousTurntableEnd(TurntableEnd(kOther, c.items));
    EXPECT_EQ(TraceOf("Turntable"), c.shown);
    EXPECT_FALSE(P(kOther).mIsSpecialPlaying);
    EXPECT_EQ(P(kOther).mCurFishCoin, 1500);
  }
  // Mine goes to the window only.
  Trace().clear();
  Room().S_MysteriousTurntableEnd(TurntableEnd(kMine, {{5, 10}}));
  EXPECT_EQ(TraceOf("Turntable"), Strings{});
}

TEST_F(SpecialPlayTest, AnotherSeatsMysteriousBoxShowsItsFirstTwoItems) {
  CMD_S_MysteriousBoxEnd cmd;
  cmd.wChair = kOther;
  cmd.wIndex = 1;
  cmd.lCurFishCoin = 1200;
  for (auto [type, count] : std::vector<std::pair<int, int>>{{2, 10}, {5, 3}, {7, 9}}) {
    tagItemData item;
    item.iItemType = type;
    item.iCount = count;
    cmd.stItem.push_back(item);
  }
  Room().S_MysteriousBoxEnd(cmd);
  EXPECT_EQ(TraceOf("Turntable"), Strings{"Turntable2:38,1,0,10x2,3x5,0"});
  // The box's diamonds go straight to the true and shown counts.
  EXPECT_EQ(P(kOther).mCurDiamondNum, 60);
  EXPECT_EQ(P(kOther).mShowingDiamond, 60);
  EXPECT_EQ(P(kOther).mShowingScore, 1200);
}

// --- level-up ---

class LevelUpTest : public SpecialPlayTest {
 protected:
  void SetUp() override {
    SpecialPlayTest::SetUp();
    std::vector<ZR_PlayerLevelConfig> rows;
    for (int lv = 1; lv <= 8; ++lv) {
      ZR_PlayerLevelConfig row;
      row.PlayerLv = lv;
      row.OpenReward1ItemType = 95 + lv;  // warheads 101 to 103 for levels 6 to 8, bound
      row.OpenReward1ItemNum = 1;
      row.OpenReward1BindFlag = 1;
      row.OpenReward2ItemType = kCoin;  // the ground's coin: never added here
      row.OpenReward2ItemNum = 1000;
      row.OpenReward3ItemType = 2;  // diamonds: never added here
      row.OpenReward3ItemNum = 7;
      row.OpenReward4ItemType = 3;  // cost
      row.OpenReward4ItemNum = lv * 10;
      rows.push_back(row);
    }
    Put<ZR_PlayerLevelConfigManager>(rows);
    PlayerDataGLOBAL::mPlayerData->mRoleLevel.iLevel = 5;
    PlayerDataGLOBAL::SetItemNum(2, 50);
  }
  static CMD_S_RoleLevelUp Up(int level) {
    CMD_S_RoleLevelUp cmd;
    cmd.wChair = kMine;
    cmd.iLevel = level;
    cmd.lExp = 1234;
    return cmd;
  }
};

TEST_F(LevelUpTest, RewardsOfEveryLevelPassedButCoinsAndDiamonds) {
  const struct {
    int to;
    std::int64_t cost;
    std::vector<std::pair<int, std::int64_t>> items;
  } cases[] = {
      {7, 130, {{101, 1}, {102, 1}, {103, 0}}},
      {std::numeric_limits<int>::max(), 210, {{101, 1}, {102, 1}, {103, 1}}},  // stops at the top level 8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    PlayerDataGLOBAL::mPlayerData->mRoleLevel.iLevel = 5;
    for (int type : {3, 101, 102, 103}) PlayerDataGLOBAL::SetItemNum(type, 0);
    PlayerDataGLOBAL::SetItemNum(kCoin, 1000);
    Trace().clear();
    Room().S_OnRoleLevelUp(Up(c.to));
    for (auto [type, num] : c.items) {
      EXPECT_EQ(PlayerDataGLOBAL::ItemNum(type), num) << type;
      EXPECT_EQ(PlayerDataGLOBAL::ItemBindNum(static_cast<EItemType>(type)), num) << type;
    }
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), c.cost);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kCoin), 1000);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 50);
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleLevel.iLevel, c.to);
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleLevel.lLevelExp, 1234);
    EXPECT_EQ(TraceOf("LevelUp."), Strings{"LevelUp.Show:" + Num(c.to)});
    EXPECT_EQ(Room().mCostNum, c.cost);
  }
}

// --- boss summon ---

TEST_F(SpecialPlayTest, MySuccessfulBossSummonIsPaidInTheItemTheServerNames) {
  ZR_BossSummonConfig row;
  row.ID = 7;
  row.Consume1ItemType = 3;
  row.Consume1ItemNum = 20;
  row.Consume2ItemType = 2;
  row.Consume2ItemNum = 5;
  Put<ZR_BossSummonConfigManager>(std::vector<ZR_BossSummonConfig>{row});
  const struct {
    const char* name;
    std::uint16_t chair;
    int id, consume;
    bool success;
    std::int64_t cost, diamonds;
  } cases[] = {
      {"first item", kMine, 7, 3, true, 80, 50}, {"second item", kMine, 7, 2, true, 100, 45},
      {"neither item", kMine, 7, 9, true, 100, 50}, {"failed", kMine, 7, 3, false, 100, 50},
      {"another seat", kOther, 7, 3, true, 100, 50}, {"no such summon", kMine, 8, 3, true, 100, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataGLOBAL::SetItemNum(3, 100);
    PlayerDataGLOBAL::SetItemNum(2, 50);
    CMD_S_BossSummon cmd;
    cmd.wChair = c.chair;
    cmd.iBossSummonID = c.id;
    cmd.iConsumeItemType = c.consume;
    cmd.bSuccess = c.success;
    Room().S_OnBossSummon(cmd);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), c.cost);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), c.diamonds);
  }
}

// --- resync ---

TEST_F(SpecialPlayTest, AResyncSeatsAnEmptySeatAndOnlyUpdatesAnOccupiedOne) {
  AddHead(0x222, kTable, 2, 5, "Kept");
  P(2).Destroy();
  P(2).mNickName = "Kept";
  P(2).mUserID = 0x222;
  CMD_S_UserDataSync sync;
  sync.wChair = 2;
  sync.lCurFishCoin = 777;
  sync.lCurDiamondNum = 9;
  sync.iCannonLevel = 2;
  sync.iBaseStyle = 1;
  Room().S_OnUserDataSync(sync);
  EXPECT_EQ(P(2).mChair, 2);
  EXPECT_EQ(P(2).mUserID, 0x222u);
  EXPECT_EQ(P(2).mNickName, "Kept");
  EXPECT_EQ(P(2).mShowingScore, 777);
  EXPECT_EQ(P(2).mShowingDiamond, 9);

  sync.wChair = kOther;
  Room().S_OnUserDataSync(sync);
  EXPECT_EQ(P(kOther).mUserID, 0x101u);
  EXPECT_EQ(P(kOther).mCurFishCoin, 777);

  sync.wChair = kMine;
  sync.lCurDiamondNum = 60;
  Room().S_OnUserDataSync(sync);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kCoin), 777);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 60);
}

// --- the seat's sea rover ---

TEST_F(SpecialPlayTest, OnlyMySeaRoverReportsTheKillableFishInView) {
  ZR_Fish& a = mFish->Add(11, 1, {1.5f, -2.25f, 3});
  ZR_Fish& b = mFish->Add(12, 1, {0, 4, 0});
  a.mModelTransform = a.mModel.Get();
  b.mModelTransform = b.mModel.Get();
  CMD_S_SeaRoverStart start;
  start.wChair = kOther;
  Room().S_SeaRoverStart(start);
  start.wChair = kMine;
  Room().S_SeaRoverStart(start);
  EXPECT_TRUE(P(kOther).mSpecialPlaySeaRover);
  EXPECT_TRUE(P(kMine).mSpecialPlaySeaRover);
  const float first = P(kMine).mSpecialPlaySeaRoverTime - static_cast<float>(engine::Time::time());
  EXPECT_GE(first, 0.5f);
  EXPECT_LE(first, 2.0f);

  // No fish: nothing sent, but the next time is picked.
  for (int i = 0; i < 20; ++i) {
    Step();
    for (std::uint16_t chair : {kMine, kOther}) P(chair).Update();
  }
  EXPECT_EQ(TraceOf("Socket.SeaRover"), Strings{});
  EXPECT_GT(P(kMine).mSpecialPlaySeaRoverTime, static_cast<float>(engine::Time::time()));

  mFish->mKillable = {&a, &b};
  for (int i = 0; i < 20; ++i) {
    Step();
    for (std::uint16_t chair : {kMine, kOther}) P(chair).Update();
  }
  const Strings reports = TraceOf("Socket.SeaRover");
  ASSERT_FALSE(reports.empty());
  EXPECT_LE(reports.size(), 6u);  // at least 0.5 s apart over 2.5 s
  EXPECT_EQ(reports[0], "Socket.SeaRover:11@150,-225,300 12@0,400,0");
}

TEST_F(SpecialPlayTest, PlayEndsSetCoinsAndAddDiamondsDirectly) {
  CMD_S_SeaRoverEnd end;
  end.wChair = kOther;
  end.lCurFishCoin = 1400;
  end.iSpecialPlayType = 3;
  tagItemData diamonds;
  diamonds.iItemType = 2;
  diamonds.iCount = 10;
  end.stItem = {diamonds};
  P(kOther).S_SeaRoverEnd(end);
  EXPECT_EQ(P(kOther).mShowingScore, 1400);
  EXPECT_EQ(P(kOther).mCurDiamondNum, 50);  // not a pirate-ship end
  end.iSpecialPlayType = 0;
  P(kOther).S_SeaRoverEnd(end);
  EXPECT_EQ(P(kOther).mCurDiamondNum, 60);
  EXPECT_EQ(P(kOther).mShowingDiamond, 60);

  CMD_S_MermaidPlayFinish mermaid;
  mermaid.wChair = kOther;
  mermaid.lCurFishCoin = 2000;
  P(kOther).mIsSpecialPlaying = true;
  Room().S_OnMermaidPlayFinish(mermaid);
  EXPECT_EQ(P(kOther).mShowingScore, 2000);
  EXPECT_FALSE(P(kOther).mIsSpecialPlaying);
}

// --- lottery ---

TEST_F(SpecialPlayTest, TheLotteryResultPaysMineAndRaisesAnySeatsDiamonds) {
  ZR_LotteryConfig row;
  row.LotteryType = 1;
  row.Option1ItemType = 2;  // diamonds
  row.Option1ItemNum = 30;
  row.Option2ItemType = 3;
  row.Option2ItemNum = 40;
  row.Option2BindFlag = 1;
  Put<ZR_LotteryConfigManager>(std::vector<ZR_LotteryConfig>{row});
  PlayerData& data = *PlayerDataGLOBAL::mPlayerData;
  const struct {
    const char* name;
    std::uint16_t chair;
    int type, index;
    std::int64_t storeDiamonds, storeCost, boundCost, seatDiamonds;
    Strings window;
    std::int64_t lotteries;
  } cases[] = {
      {"my diamonds", kMine, 1, 0, 80, 0, 0, 80, {"Lottery.Result:0"}, 1},
      {"my bound cost", kMine, 1, 1, 50, 40, 40, 50, {"Lottery.Result:1"}, 1},
      {"another seat's diamonds", kOther, 1, 0, 50, 0, 0, 80, {}, 0},
      {"no such lottery", kMine, 9, 0, 50, 0, 0, 50, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint16_t chair = 0; chair < 2; ++chair)
      Room().mPlayers[chair]->Enter(chair, 1000, 1, 1, 50, "", 0x100 + chair);
    PlayerDataGLOBAL::SetItemNum(2, 50);
    PlayerDataGLOBAL::SetItemNum(3, 0);
    data.mTaskData.lAccLottery = data.mTaskData.lDayAccLottery = 0;
    data.mLotteryData.iRewardFishNum = 12;
    data.mLotteryData.lCumulativeNum = 3400;
    CMD_S_LotteryStart start;
    start.wChair = c.chair;
    Trace().clear();
    Room().S_LotteryStart(start);
    EXPECT_TRUE(P(c.chair).mIsFreeLotterying);
    EXPECT_EQ(TraceOf("Lottery.Start"), c.chair == kMine ? Strings{"Lottery.Start:0"} : Strings{});

    P(c.chair).mLotteryCacheScore = 600;
    CMD_S_Lottery cmd;
    cmd.wChair = c.chair;
    cmd.iLotteryType = c.type;
    cmd.iResultIndex = c.index;
    cmd.lCurFishCoin = 2500;
    Room().S_Lottery(cmd);
    EXPECT_EQ(TraceOf("Lottery.Result"), c.window);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), c.storeDiamonds);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), c.storeCost);
    EXPECT_EQ(PlayerDataGLOBAL::ItemBindNum(static_cast<EItemType>(3)), c.boundCost);
    EXPECT_EQ(P(c.chair).mCurDiamondNum, c.seatDiamonds);
    EXPECT_EQ(P(c.chair).mShowingDiamond, c.seatDiamonds);
    EXPECT_EQ(data.mTaskData.lAccLottery, c.lotteries);
    EXPECT_EQ(data.mTaskData.lDayAccLottery, c.lotteries);
    EXPECT_EQ(data.mLotteryData.iRewardFishNum, c.lotteries ? 0 : 12);
    EXPECT_EQ(data.mLotteryData.lCumulativeNum, c.lotteries ? 0 : 3400);
    // Coins and the lottery cache are set with or without a reward.
    EXPECT_EQ(P(c.chair).mLotteryCacheScore, 0);
    EXPECT_EQ(P(c.chair).mCurFishCoin, 2500);
    EXPECT_EQ(P(c.chair).mShowingScore, 2500);
    EXPECT_EQ(TraceOf("Function.RefreshBulletInfo").size(), 1u);
  }
}

TEST_F(SpecialPlayTest, TheLotteryEndReleasesAllHeldCost) {
  PlayerDataGLOBAL::SetItemNum(3, 90);
  Room().mCostNum = 60;
  Room().mMyCacheCost(30);
  P(kMine).mIsFreeLotterying = true;
  CMD_S_Lottery cmd;
  cmd.wChair = kMine;
  Room().C_LotteryEnd(cmd);
  EXPECT_EQ(Room().mMyCacheCost(), 0);
  EXPECT_EQ(Room().mCostNum, 90);
  EXPECT_FALSE(P(kMine).mIsFreeLotterying);
}

// --- the online-time reward ---

class OnGameRewardTest : public SpecialPlayTest {
 protected:
  using Manager = ZR_FrameForm::OnGameRewardManager;
  void SetUp() override {
    SpecialPlayTest::SetUp();
    mManager = &Manager::Install<Manager>();
    mGround = Ground(3, 3);
    mGround.OnGameRewardItemType = 5;
    mGround.OnGameRewardInterval = 60;
    SetServer(Stamp(2026, 3, 10, 15, 0, 0));
  }
  static std::int64_t Stamp(int y, int mo, int d, int h, int mi, int s) {
    return GLOBAL::ToTimeSpan(*engine::DateTime::FromParts(y, mo, d, h, mi, s));
  }
  void SetServer(std::int64_t stamp) { mMain->SetServerTimeStamp(stamp); }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += kDt) {
      Step();
      mManager->Update();
    }
  }
  static CMD_S_OnGameRewardGet Answer(int count, std::int64_t last) {
    CMD_S_OnGameRewardGet cmd;
    cmd.tItem.iItemType = 5;
    cmd.tItem.iCount = 40;
    cmd.iCount = count;
    cmd.lLastGettedTimeStamp = last;
    return cmd;
  }
  Manager* mManager = nullptr;
  ZR_GroundCfg mGround;
};

TEST_F(OnGameRewardTest, AGroundWithoutARewardShowsNothing) {
  mGround.OnGameRewardItemType = 0;
  mManager->SetGettedCount(0, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);
  Frames(70);
  EXPECT_EQ(mManager->mState, Manager::STATE_IDLE);
  EXPECT_EQ(TraceOf("Socket.RewardGet"), Strings{});
}

TEST_F(OnGameRewardTest, CountDownClaimAnswerAndTheLabelPhases) {
  widgets::UISprite& cover = engine::GameObject::Create("Cover").AddComponent<widgets::UISprite>();
  widgets::UILabel& label = engine::GameObject::Create("AddLabel").AddComponent<widgets::UILabel>();
  mManager->mCover = &cover;
  mManager->mAddLabel = &label;
  mManager->SetGettedCount(1, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
  EXPECT_FLOAT_EQ(cover.GetFillAmount(), 1);
  EXPECT_FALSE(label.GetGameObject().GetActiveSelf());
  Frames(30);
  EXPECT_NEAR(cover.GetFillAmount(), 30.1 / 60, 0.001);  // the rest over the interval
  Frames(29.5);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
  Frames(1);  // interval + 0.1 s
  EXPECT_EQ(mManager->mState, Manager::STATE_WAITING);
  EXPECT_FLOAT_EQ(cover.GetFillAmount(), 0);
  EXPECT_EQ(TraceOf("Socket.RewardGet"), Strings{"Socket.RewardGet"});

  mManager->OnGetRewardResult(Answer(2, Stamp(2026, 3, 10, 15, 1, 0)));
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
  EXPECT_FLOAT_EQ(cover.GetFillAmount(), 1);
  EXPECT_EQ(mManager->mGettedCount, 2);
  EXPECT_EQ(mManager->mAddLabelMove, 1);
  EXPECT_EQ(label.GetText(), "+40");
  EXPECT_TRUE(label.GetGameObject().GetActiveSelf());
  Frames(0.25);
  EXPECT_EQ(mManager->mAddLabelMove, 2);
  Frames(0.75);
  EXPECT_EQ(mManager->mAddLabelMove, 0);
  EXPECT_FALSE(label.GetGameObject().GetActiveSelf());

  // An answer while counting is ignored, label included.
  mManager->OnGetRewardResult(Answer(3, Stamp(2026, 3, 10, 15, 2, 0)));
  EXPECT_EQ(mManager->mGettedCount, 2);
  EXPECT_EQ(mManager->mAddLabelMove, 0);
}

TEST_F(OnGameRewardTest, TheDaysLastClaimResetsAtMidnight) {
  mManager->SetGettedCount(2, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);
  Frames(61);
  mManager->OnGetRewardResult(Answer(3, Stamp(2026, 3, 10, 15, 1, 0)));
  EXPECT_EQ(mManager->mState, Manager::STATE_IDLE);
  EXPECT_TRUE(mManager->mResetGettedCountFlag);
  EXPECT_EQ(mManager->mResetGettedCountTimeStamp, Stamp(2026, 3, 11, 0, 0, 0));
  SetServer(Stamp(2026, 3, 11, 0, 0, 0));
  Frames(kDt);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
  EXPECT_EQ(mManager->mGettedCount, 0);
}

TEST_F(OnGameRewardTest, EnteringAtTheLimitWaitsForHalfAMinutePastMidnight) {
  mManager->SetGettedCount(3, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);  // as the room's Enter runs it after the snapshot
  EXPECT_EQ(mManager->mState, Manager::STATE_IDLE);
  EXPECT_TRUE(mManager->mResetGettedCountFlag);
  EXPECT_EQ(mManager->mResetGettedCountTimeStamp, Stamp(2026, 3, 11, 0, 0, 30));
  SetServer(Stamp(2026, 3, 11, 0, 0, 29));
  Frames(kDt);
  EXPECT_EQ(mManager->mState, Manager::STATE_IDLE);
  SetServer(Stamp(2026, 3, 11, 0, 0, 30));
  Frames(kDt);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
}

TEST_F(OnGameRewardTest, ACountOfAnEarlierDayCountsAsNone) {
  mManager->SetGettedCount(3, Stamp(2026, 3, 9, 23, 0, 0));
  EXPECT_EQ(mManager->mGettedCount, 0);
  mManager->Init(mGround);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
}

TEST_F(OnGameRewardTest, ARefusedClaimWaitsUntilTheNextEntry) {
  mSocket->mAnswer = false;
  mManager->SetGettedCount(0, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);
  Frames(120);
  EXPECT_EQ(mManager->mState, Manager::STATE_WAITING);
  EXPECT_EQ(TraceOf("Socket.RewardGet").size(), 1u);
  mSocket->mAnswer = true;
  mManager->Init(mGround);  // entering again after a re-logon
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
}

}  // namespace
}  // namespace basetest
