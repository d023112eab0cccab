// The room's rewards by seat: level-up rewards, boss summons, seat resyncs, the sea-rover
// reports, play ends and the lottery.

#include "AwardPlayKit.h"

namespace basetest {
namespace {

using namespace awardplay;

// Sends the room's reward commands and checks three places that have to agree: the player's item
// store, the seat's own counters and the recorded window or socket lines. My seat's rewards go to
// the store, while another seat's change that seat's counters and leave the store alone. Config
// rows are installed first, since the handlers look prices and rewards up by ID or level.
// Table-driven tests reset the balances they check before each command, because store and seats
// keep their values from case to case.
class LevelUpTest : public SpecialPlayTest {
 protected:
  void SetUp() override {
    SpecialPlayTest::SetUp();
    std::vector<ZR_PlayerLevelConfig> rows;
    for (int lv = 1; lv <= 8; ++lv) {
      ZR_PlayerLevelConfig row;
      row.PlayerLv = lv;
      // Level lv grants item 95 + lv, so each level passed leaves a mark of its own: level 6 gives
      // 101, level 7 gives 102.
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
    // Not reset between the cases, so a diamond reward granted by mistake in one of them would
    // still show at the end.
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

// The levels after the old one, up to the new one, are paid. From 5 to 7 the cost is 60 + 70 =
// 130; with level 8 it is 210.
TEST_F(LevelUpTest, RewardsOfEveryLevelPassedButCoinsAndDiamonds) {
  const struct {
    int to;
    std::int64_t cost;
    std::vector<std::pair<int, std::int64_t>> items;
    // A default for the rows that start at level 5; the last row overrides it.
    int from = 5;
  } cases[] = {
      {7, 130, {{101, 1}, {102, 1}, {103, 0}}},
      {std::numeric_limits<int>::max(), 210, {{101, 1}, {102, 1}, {103, 1}}},  // stops at the top level 8
      // A level at the end of its range: no level after it, nothing granted.
      {std::numeric_limits<int>::max(), 0, {{101, 0}, {102, 0}, {103, 0}}, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    PlayerDataGLOBAL::mPlayerData->mRoleLevel.iLevel = c.from;
    for (int type : {3, 101, 102, 103}) PlayerDataGLOBAL::SetItemNum(type, 0);
    PlayerDataGLOBAL::SetItemNum(kCoin, 1000);
    Trace().clear();
    // A target of INT_MAX must not be counted up to: the walk ends with the table. Starting from
    // INT_MAX there is no next level, and adding one to it would overflow.
    Room().S_OnRoleLevelUp(Up(c.to));
    for (auto [type, num] : c.items) {
      EXPECT_EQ(PlayerDataGLOBAL::ItemNum(type), num) << type;
      // The rows carry a bind flag, so the bound count has to rise together with the total.
      EXPECT_EQ(PlayerDataGLOBAL::ItemBindNum(static_cast<EItemType>(type)), num) << type;
    }
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), c.cost);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kCoin), 1000);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 50);
    // The level is taken from the command even when the table ends earlier.
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleLevel.iLevel, c.to);
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleLevel.lLevelExp, 1234);
    EXPECT_EQ(TraceOf("LevelUp."), Strings{"LevelUp.Show:" + Num(c.to)});
    // The room keeps its own cost number, which must follow the store.
    EXPECT_EQ(Room().mCostNum, c.cost);
  }
}

// --- boss summon ---

TEST_F(SpecialPlayTest, MySuccessfulBossSummonIsPaidInTheItemTheServerNames) {
  // Summon 7 costs 20 of item 3 or 5 of item 2. Payment needs all of these together: my seat,
  // success, a known ID and a consume type that the row lists. Each later case breaks one of them
  // and must leave 100 and 50 untouched.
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
      {"first item", kMine, 7, 3, true, 80, 50},     {"second item", kMine, 7, 2, true, 100, 45},
      {"neither item", kMine, 7, 9, true, 100, 50},  {"failed", kMine, 7, 3, false, 100, 50},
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
  // The seat is emptied and then given just a name and a user ID, so the resync has something to
  // carry over when it seats the player again.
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

  // The same coins sent to an occupied seat: its user ID stays 0x101 and just the numbers change.
  sync.wChair = kOther;
  Room().S_OnUserDataSync(sync);
  EXPECT_EQ(P(kOther).mUserID, 0x101u);
  EXPECT_EQ(P(kOther).mCurFishCoin, 777);

  // For my own seat the resync also writes the store. The coins are still the 777 set above.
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
  // The start picks the first report time, between 0.5 and 2 seconds ahead.
  const float first = P(kMine).mSpecialPlaySeaRoverTime - static_cast<float>(engine::Time::time());
  EXPECT_GE(first, 0.5f);
  EXPECT_LE(first, 2.0f);

  // No fish: nothing sent, but the next time is picked.
  for (int i = 0; i < 20; ++i) {
    Step();
    for (std::uint16_t chair : {kMine, kOther}) P(chair).Update();
  }
  EXPECT_EQ(TraceOf("Socket.SeaRover"), Strings{});
  // If the time were left in the past while no fish are in view, the first fish to appear would be
  // reported without the usual wait.
  EXPECT_GT(P(kMine).mSpecialPlaySeaRoverTime, static_cast<float>(engine::Time::time()));

  mFish->mKillable = {&a, &b};
  for (int i = 0; i < 20; ++i) {
    Step();
    for (std::uint16_t chair : {kMine, kOther}) P(chair).Update();
  }
  const Strings reports = TraceOf("Socket.SeaRover");
  ASSERT_FALSE(reports.empty());
  // 2.5 / 0.5 gives five gaps at most, hence up to six reports.
  EXPECT_LE(reports.size(), 6u);  // at least 0.5 s apart over 2.5 s
  // Each fish is written as its ID and its position in hundredths: 1.5, -2.25, 3 becomes 150,
  // -225, 300.
  EXPECT_EQ(reports[0], "Socket.SeaRover:11@150,-225,300 12@0,400,0");
}

TEST_F(SpecialPlayTest, PlayEndsSetCoinsAndAddDiamondsDirectly) {
  CMD_S_SeaRoverEnd end;
  end.wChair = kOther;
  end.lCurFishCoin = 1400;
  // With play type 3 the ten diamonds are not added and the seat stays at 50. Type 0 below adds
  // them: 50 + 10 = 60.
  end.iSpecialPlayType = 3;
  tagItemData diamonds;
  diamonds.iItemType = 2;
  diamonds.iCount = 10;
  end.stItem = {diamonds};
  P(kOther).S_SeaRoverEnd(end);
  EXPECT_EQ(P(kOther).mShowingScore, 1400);
  EXPECT_EQ(P(kOther).mCurDiamondNum, 50);  // not a pirate-ship end
  end.iSpecialPlayType = 0;
  // The same command again: coins are set, so they remain 1400, whereas diamonds are added on each
  // call that qualifies.
  P(kOther).S_SeaRoverEnd(end);
  EXPECT_EQ(P(kOther).mCurDiamondNum, 60);
  EXPECT_EQ(P(kOther).mShowingDiamond, 60);

  CMD_S_MermaidPlayFinish mermaid;
  mermaid.wChair = kOther;
  mermaid.lCurFishCoin = 2000;
  // Raised by hand so that the finish has a running play to end.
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
  // The result index picks the option: 0 pays 30 diamonds, 1 pays 40 bound cost. My diamonds rise
  // in the store and at the seat, 50 + 30 = 80; another seat's rise at the seat while the store
  // stays at 50. Type 9 has no row and pays nothing.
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
    // Both seats enter afresh with 50 diamonds, so a win does not carry over into the next case.
    for (std::uint16_t chair = 0; chair < 2; ++chair)
      Room().mPlayers[chair]->Enter(chair, 1000, 1, 1, 50, "", 0x100 + chair);
    PlayerDataGLOBAL::SetItemNum(2, 50);
    PlayerDataGLOBAL::SetItemNum(3, 0);
    data.mTaskData.lAccLottery = data.mTaskData.lDayAccLottery = 0;
    // Marker values: my paid lottery sets both back to 0, while the other cases must leave 12 and
    // 3400.
    data.mLotteryData.iRewardFishNum = 12;
    data.mLotteryData.lCumulativeNum = 3400;
    CMD_S_LotteryStart start;
    start.wChair = c.chair;
    Trace().clear();
    Room().S_LotteryStart(start);
    EXPECT_TRUE(P(c.chair).mIsFreeLotterying);
    // Any seat is flagged as being in its lottery, but the window opens for mine alone.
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
  // The store has 90, of which the room counts 60 as free and 30 as held. The end drops the held
  // part, and the room's number is back at 60 + 30 = 90.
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

}  // namespace
}  // namespace basetest
