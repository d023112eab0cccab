// The function window's controller: the stay on a ground, the command table, red points, the
// novice task and the pirate-ship choice.

#include <gtest/gtest.h>

#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "windows/EGameMsg.h"
#include "popups/SysMessageWnd.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/WarheadManager.h"
#include "roomui/FunctionWndKit.h"

namespace functionwndtest {
namespace {

// Feeds the controller command messages and direct calls, then checks the calls drained by
// TakeCalls, the fields of the last push in Ctl().mMsg and the visibility of nodes in the window.
// Ground, Put, Items and the player data set the scene before a refresh or command reads it, and
// Enter starts the stay. TakeCalls empties the record, so a test drains it first when it wants the
// calls of one step alone. The chosen pirate ship is a static field that outlives a stay, which is
// why its test also goes through the stored preference.
class FunctionCtlTest : public FunctionWndTest {
 protected:
  void Command(int cmd, int arg1) {
    Message msg;
    msg.major = static_cast<int>(EGameMsg::GroundBaseFunctionWnd);
    msg.cmd = cmd;
    msg.arg1 = arg1;
    Ctl().HandleMessage(&msg);
  }
  // The cost is in item type 2, and Coin grows with the level, so level 2 gives 20 and level 3
  // gives 30. The novice test relies on these figures for its "cannon 20/30" text.
  static ZR_CannonLevelConfig Level(int lv, std::int64_t diamonds) {
    ZR_CannonLevelConfig row;
    row.CannonLv = lv;
    row.OpenConsumeItemType = 2;
    row.OpenConsumeItemNum = diamonds;
    row.Coin = lv * 10;
    return row;
  }
};

TEST_F(FunctionCtlTest, ShowWndTakesTheBossRowShowsTheGuideAndPushesInOrder) {
  ZR_BossSummonConfig boss;
  boss.ID = 7;
  boss.FishID = 501;
  boss.CDTime = 30000;
  Put<ZR_BossSummonConfigManager>(std::vector<ZR_BossSummonConfig>{boss});
  // The second argument is the boss row's id. It has to match boss.ID, or the show finds no row to
  // take the fish and the cool-down from.
  Ground(2, 7);
  // Plants leftovers of an earlier boss. They must be nonzero, since the zero checks below would
  // otherwise pass even if the show reset nothing.
  Ctl().mBossSummonTime = 55;
  Ctl().mBossSummonFishServerID = 9;
  Ctl().ShowWnd(2);
  EXPECT_EQ(TakeCalls().front(), "ground guide 2");
  EXPECT_TRUE(Ctl().IsShow());
  EXPECT_EQ(Ctl().mEGroundType, 2);
  EXPECT_EQ(Ctl().mBossSummonFishID, 501);
  EXPECT_EQ(Ctl().mBossSummonCDTime, 30000);
  EXPECT_EQ(Ctl().mBossSummonTime, 0);
  EXPECT_EQ(Ctl().mBossSummonFishServerID, 0u);
  // The last push of the show is the red points.
  EXPECT_TRUE(Ctl().mMsg.updateRedPoint);
  EXPECT_EQ(Ctl().mMsg.mGroundType, 2);
}

TEST_F(FunctionCtlTest, HideWndClosesTheWindowAndThePearlAndMatchWindows) {
  Enter(21);
  TakeCalls();
  Ctl().HideWnd();
  EXPECT_FALSE(Ctl().IsShow());
  const std::vector<std::string> calls = TakeCalls();
  // The last six calls alone are compared, so the hide may record other work before them, but the
  // order of these six is fixed.
  const std::vector<std::string> tail(calls.end() - 6, calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"hide pearl guide", "hide pearl exchange", "hide pearl cannon",
                                             "hide pearl record", "hide pearl summon sure", "hide match ground"}));
}

TEST_F(FunctionCtlTest, PearlGroundStartShowsItsGuide) {
  Ground(21);
  Ctl().ShowWnd(21);
  // Drops what the show recorded, so that the guide expected below can come from GroundStart
  // alone.
  TakeCalls();
  Ctl().GroundStart();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"pearl guide"});
}

// One command with the exact calls it must record. An empty list means that the command has to
// leave no trace.
struct CommandCase {
  int cmd, arg1;
  std::vector<std::string> calls;
};

// All the cases share one stay on ground 4, which is where the 4 in "ground exit 4" and "cannon
// unlock tips 4" comes from. Command 9 gives the same result for 0 and 77, so its arg1 plays no
// part there, and the unknown command 99 is ignored.
TEST_F(FunctionCtlTest, CommandsOpenTheirWindows) {
  Enter(4);
  const std::vector<CommandCase> cases = {
      {2, 1, {"room setup"}},
      {2, 2, {"fish show"}},
      {2, 3, {"ground exit 4"}},
      {2, 4, {}},
      {4, 1, {"cannon change"}},
      {5, 1, {"exchange 1"}},
      {6, 1, {"charge gift"}},  // confirmed: the charge entry refreshes
      {7, 1, {"task window 1 0"}},
      {9, 0, {"cannon unlock tips 4"}},
      {9, 77, {"cannon unlock tips 4"}},
      {10, 3, {"lottery"}},
      {10, 1, {}},
      {12, 1, {"box gift 1"}},
      {13, 1, {"box gift 2"}},
      {14, 1, {"box gift 3"}},
      {20, 1, {"box gift 4"}},
      {26, 1, {"box gift 5"}},
      {15, 1, {"cost source"}},
      {17, 1, {"colour info"}},
      {17, 2, {"colour toplist"}},
      {17, 3, {"ground tips 1"}},
      {17, 4, {"cost source"}},
      {28, 1, {"colour info A"}},
      {28, 2, {"colour toplist A"}},
      {28, 3, {"ground tips 12"}},
      {18, 1, {"rough info"}},
      {18, 2, {"rough toplist"}},
      {18, 3, {"ground tips 3"}},
      {19, 1, {"gem stone info 1 ship 1"}},
      {19, 3, {"gem stone info 2 ship 1"}},
      {19, 4, {"gem stone tips"}},
      {21, 1, {"magic hunt tips"}},
      {21, 2, {"magic hunt toplist"}},
      {21, 4, {"magic hunt toplist"}},
      {21, 3, {"magic gold exchange"}},
      {21, 5, {"ground tips 10"}},
      {24, 1, {"pearl cannon"}},
      {25, 1, {"pearl record"}},
      {99, 1, {}},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.cmd) + "/" + std::to_string(c.arg1));
    // Without this drain the calls of the entry, or of a case that failed, would be counted
    // against the next command.
    TakeCalls();
    Command(c.cmd, c.arg1);
    EXPECT_EQ(TakeCalls(), c.calls);
  }
}

TEST_F(FunctionCtlTest, WarheadCommandOpensTargetingOnlyWithOneHeld) {
  Enter(1);
  // The item id follows from arg1: 3 leads to item 101 and 6 to item 104, that is 98 + arg1. One
  // is held of the first and none of the second, so the two commands take different branches.
  Items({{101, 1}, {104, 0}});
  TakeCalls();
  Command(8, 3);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"warhead show 101"});
  Command(8, 6);
  EXPECT_TRUE(TakeCalls().empty());  // the message box instead
  Frames(2);
  EXPECT_NE(Dump().find("no warhead 4"), std::string::npos) << Dump();
  // Confirming the box leads to ground 11 instead of opening the targeting.
  SysMessageWndController::Instance().OnOK();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"goto ground 11"});
}

TEST_F(FunctionCtlTest, AutoFireNeedsFreeSecondsOrPaidTime) {
  Enter(1);
  // With no free seconds and no paid time, the request to switch on must end in the tips and not
  // in "auto fire on".
  GLOBAL::SaveLessFreeTime(0);
  TakeCalls();
  Command(3, 1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"auto fire free end tips"});
  GLOBAL::SaveLessFreeTime(30);
  Command(3, 1);
  Command(3, 2);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"auto fire on", "auto fire off"}));
  GLOBAL::SaveLessFreeTime(0);
  // The paid time is an absolute end in server milliseconds. An end one second ahead is enough to
  // allow auto fire although the free seconds are 0.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lAutoFireEndTime = kNow + 1000;
  Command(3, 1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"auto fire on"});
}

TEST_F(FunctionCtlTest, NextShipCyclesAndIsStoredAtOnce) {
  Enter(4);
  EXPECT_EQ(GroundBaseFunctionWndController::mGemStoneInfoSelectedID, 1);  // nothing stored yet
  std::vector<int> seen;
  // Four steps from ship 1 are needed to see the wrap: 1 to 2, 2 to 3, 3 back to 1, then 2 again.
  for (int i = 0; i < 4; ++i) {
    Command(19, 5);
    seen.push_back(GroundBaseFunctionWndController::mGemStoneInfoSelectedID);
    // Read inside the loop, so a controller that saved the choice just once, on hiding, would fail
    // at the first step.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GroundBaseFunctionWndController::SAVEKEY_HAIDAOCHUAN_SELECTED), seen.back());
    EXPECT_EQ(Ctl().mMsg.mGemStoneInfoID, seen.back());
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
  // A restart keeps the choice.
  GroundBaseFunctionWndController::mGemStoneInfoSelectedID = 1;
  // The static field now says 1 while the preference still holds 2. The next entry gives 2 only if
  // it reads the preference back.
  Ctl().HideWnd();
  Enter(4);
  EXPECT_EQ(GroundBaseFunctionWndController::mGemStoneInfoSelectedID, 2);
}

TEST_F(FunctionCtlTest, RedPointsOnClassicGroundsOnly) {
  // Level 2 costs 50 and exactly 50 are held below, which checks that having just enough already
  // lights the point. The 10 reward fish do the same for the lottery.
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(1, 0), Level(2, 50)});
  Items({{2, 50}});
  PlayerDataGLOBAL::mPlayerData->mLotteryData.iRewardFishNum = 10;
  for (int type : {1, 11}) {
    SCOPED_TRACE(type);
    Enter(type);
    Ctl().RefreshRedPoint();
    EXPECT_TRUE(Ctl().mMsg.updateRedPoint);
    EXPECT_TRUE(Ctl().mMsg.mCannonLevelRedPoint);
    EXPECT_TRUE(Ctl().mMsg.mLotteryRedPoint);
    EXPECT_TRUE(Visible("CannonLevelUpInfo/OpenBtn/RedPoint"));
    EXPECT_TRUE(Visible("LotteryInfo/OpenBtn/RedPoint"));
    Ctl().HideWnd();
  }
  // One less than each limit, 49 of 50 and 9 of 10, must put both points out.
  Items({{2, 49}});
  PlayerDataGLOBAL::mPlayerData->mLotteryData.iRewardFishNum = 9;
  Enter(1);
  Ctl().RefreshRedPoint();
  EXPECT_FALSE(Ctl().mMsg.mCannonLevelRedPoint);
  EXPECT_FALSE(Ctl().mMsg.mLotteryRedPoint);
  EXPECT_FALSE(Visible("CannonLevelUpInfo/OpenBtn/RedPoint"));
  Ctl().HideWnd();
  for (int type : {21, 100}) {
    SCOPED_TRACE(type);
    Enter(type);
    // Entering the ground fills the message by itself. After the reset, a flag still false means
    // that RefreshRedPoint pushed nothing for this ground type.
    Ctl().mMsg.Reset();
    Ctl().RefreshRedPoint();
    EXPECT_FALSE(Ctl().mMsg.updateRedPoint);
    Ctl().HideWnd();
  }
}

TEST_F(FunctionCtlTest, TaskRedPointWantsAClaimableTaskAndSkipsNoviceRows) {
  ZR_TaskConfig novice;  // finished and unclaimed, but novice tasks have their own panel
  novice.TaskID = 501;
  novice.TaskType = 5;
  novice.TaskConditionType = 12;
  novice.TaskConditionValue = 1;
  novice.Stage = 1;
  ZR_TaskConfig week;
  week.TaskID = 301;
  week.TaskType = 3;
  week.TaskConditionType = 1;
  week.TaskConditionValue = 5;
  Put<ZR_TaskConfigManager>(std::vector<ZR_TaskConfig>{novice, week});
  PlayerData& player = *PlayerDataGLOBAL::mPlayerData;
  // The novice task wants 1 and has 10, so it is finished, while the weekly one has 4 of 5. The
  // point may therefore light only after the weekly value reaches 5.
  player.mTaskData.lGroundFire = 10;
  player.mTaskData.lWeekLiveness = 4;
  Enter(1);
  // Proves that the novice task really can be claimed. The dark point below then comes from
  // skipping its row, not from an unfinished task.
  ASSERT_TRUE(PlayerDataGLOBAL::IsNoviceTaskCanGet());
  Ctl().RefreshRedPoint();
  EXPECT_FALSE(Ctl().mMsg.mTaskRedPoint);
  EXPECT_FALSE(Visible("TaskInfo/OpenBtn/RedPoint"));
  player.mTaskData.lWeekLiveness = 5;
  Ctl().RefreshRedPoint();
  EXPECT_TRUE(Ctl().mMsg.mTaskRedPoint);
  EXPECT_TRUE(Visible("TaskInfo/OpenBtn/RedPoint"));
  // The value stays at 5 of 5, so the claimed id alone puts the point out.
  player.mTaskData.WeekLivenessGettedIDs = {301};
  Ctl().RefreshRedPoint();
  EXPECT_FALSE(Ctl().mMsg.mTaskRedPoint);
}

// --- the novice task ---

class FunctionNoviceTest : public FunctionCtlTest {
 protected:
  // Two tasks in successive stages: 501 counts to 100, and 502 asks for cannon level 3. The cannon
  // rows are needed as well, because the text of 502 is made from their Coin values.
  void SetUp() override {
    FunctionCtlTest::SetUp();
    ZR_TaskConfig fire;
    fire.TaskID = 501;
    fire.TaskType = 5;
    fire.TaskConditionType = 12;
    fire.TaskConditionValue = 100;
    fire.Reward1ItemNum = 300;
    fire.Stage = 1;
    ZR_TaskConfig cannon;
    cannon.TaskID = 502;
    cannon.TaskType = 5;
    cannon.TaskConditionType = 6;
    cannon.TaskConditionValue = 3;
    cannon.Stage = 2;
    Put<ZR_TaskConfigManager>(std::vector<ZR_TaskConfig>{fire, cannon});
    Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(1, 0), Level(2, 5), Level(3, 9)});
  }
};

TEST_F(FunctionNoviceTest, ProgressTextAndTheFirstTaskGuide) {
  PlayerDataGLOBAL::mPlayerData->mTaskData.lGroundFire = 40;
  Enter(1);
  // A reference, not a copy, so the checks after each refresh read the newest push.
  const GroundBaseFunctionWndUpdateMsg& m = Ctl().mMsg;
  Ctl().RefreshNoviceTaskInfo();
  EXPECT_TRUE(m.updateNoviceTaskInfo);
  EXPECT_TRUE(m.mNoviceTaskInfoCostShowFlag);
  EXPECT_EQ(m.mNoviceTaskInfoCurProgress, 40);
  EXPECT_EQ(m.mNoviceTaskInfoTargetProgress, 100);
  EXPECT_EQ(m.mNoviceTaskInfoRewardNum, 300);
  EXPECT_FALSE(m.mNoviceTaskInfoEndFlag);
  EXPECT_EQ(m.mNoviceTaskInfoContent, "fire 40/100");
  EXPECT_TRUE(Visible("NoviceTaskInfo"));
  EXPECT_EQ(TakeCalls().back(), "hide first novice guide false");

  // Reached while the novice stage is 0: the guide shows and is not hidden again.
  PlayerDataGLOBAL::mPlayerData->mTaskData.lGroundFire = 250;
  // Progress is capped at the target for the text: 250 of 100 is shown as "fire 100/100".
  Ctl().RefreshNoviceTaskInfo();
  EXPECT_EQ(m.mNoviceTaskInfoContent, "fire 100/100");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"first novice guide 501"});

  // The cannon-level task shows the levels' multiples.
  PlayerDataGLOBAL::mPlayerData->mTaskData.NoviceGettedIDs = {501};
  // With 501 claimed and the stage moved to 1, task 502 becomes the current one. Level 2 against
  // target 3 is shown by Coin, 20 against 30, and not as 2/3.
  PlayerDataGLOBAL::mPlayerData->mTaskData.NoviceStage = 1;
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 2;
  Ctl().RefreshNoviceTaskInfo();
  EXPECT_EQ(m.mNoviceTaskInfoContent, "cannon 20/30");

  // None left: the content keeps its text.
  PlayerDataGLOBAL::mPlayerData->mTaskData.NoviceGettedIDs = {501, 502};
  // With both ids claimed no task is left. The target falls to 0 and the end flag is set.
  Ctl().RefreshNoviceTaskInfo();
  EXPECT_FALSE(m.mNoviceTaskInfoCostShowFlag);
  EXPECT_TRUE(m.mNoviceTaskInfoEndFlag);
  EXPECT_EQ(m.mNoviceTaskInfoTargetProgress, 0);
  EXPECT_EQ(m.mNoviceTaskInfoContent, "cannon 20/30");
}

TEST_F(FunctionNoviceTest, NoviceButtonClaimsOrOpensTheWindow) {
  Enter(1);
  TakeCalls();
  // The same command has two outcomes. At 0 of 100 it opens the task window, and at 100 of 100 it
  // sends the claim.
  Command(16, 1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"novice task window"});
  PlayerDataGLOBAL::mPlayerData->mTaskData.lGroundFire = 100;
  Command(16, 1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"novice task get"});
}

}  // namespace
}  // namespace functionwndtest
