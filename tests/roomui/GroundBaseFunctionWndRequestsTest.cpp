// The function window's requests: the colour and pearl boss summons, the pirate ship and the
// classic cannon unlock, each with its gates in order, what the player is told and what is sent.

#include <gtest/gtest.h>

#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_SeaRoverConfig.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/web/EActionID.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/FunctionWndKit.h"

namespace functionwndtest {
namespace {

// Checks the requests that cost the player something, by setting items, server time, stage and
// live fish and comparing the recorded calls. A colour summon is sent directly, while a pearl
// summon first hands a callback to the confirm window and then waits under a cover for an answer
// or the time-out. A cannon unlock goes out as a web action, and the test plays the reply through
// the kept callback, which is what changes the level and the items. In most gate steps everything
// but one condition is met, so that the condition under test is what stops the request.
constexpr int kBoss = 7;
constexpr int kBossFish = 501;
constexpr int kCD = 30000;

class FunctionSummonTest : public FunctionWndTest {
 protected:
  // The base row costs one item 135, cools down for 30000 ms and lets a single boss swim at a
  // time. Tests that need another cost change mBoss and put the table again.
  void SetUp() override {
    FunctionWndTest::SetUp();
    mBoss.ID = kBoss;
    mBoss.Consume1ItemType = 135;
    mBoss.Consume1ItemNum = 1;
    mBoss.CDTime = kCD;
    mBoss.FishID = kBossFish;
    mBoss.FishOnlyFlag = 1;
    Put<ZR_BossSummonConfigManager>(std::vector<ZR_BossSummonConfig>{mBoss});
  }
  // These three accessors cast without a run-time check, so the installed instances must be the
  // recording types.
  RecFish& Fish() { return static_cast<RecFish&>(ZR_FishManager::Instance()); }
  RecSocket& Socket() { return static_cast<RecSocket&>(RoomSocketManager::Instance()); }
  RecLinks& Links() { return static_cast<RecLinks&>(GroundBaseFunctionWndLinks::Instance()); }
  void SetNow(std::int64_t ms) { ZR_ServerTimeManager::Instance().mCurServerTime = ms; }
  // A boss of the summon row came in at `at` (server ms).
  void BossEntered(std::uint32_t serverID, std::int64_t at) {
    // The start time and the live count must be in place before PearlBossIn, because the
    // controller takes the boss's entry time from the fish manager. In spite of its name the call
    // serves the colour grounds too.
    Fish().mStart[serverID] = at;
    Fish().mLive[kBossFish] = 1;
    Ctl().PearlBossIn(kBossFish, serverID);
  }

  // The table receives a copy of this row. A change here has no effect until the row is put again.
  ZR_BossSummonConfig mBoss;
};

TEST_F(FunctionSummonTest, ColourSummonGatesInOrder) {
  Ground(2, kBoss);
  Enter(2);
  Items({{135, 1}});
  TakeCalls();

  // Item, row and cool-down would all allow the summon, so the stage is what stops it.
  Stage(GS_None);
  Ctl().OnColorSummonInfo(1);
  EXPECT_TRUE(TakeCalls().empty());  // not the clutter stage
  Stage(GS_Clutter);

  // A boss with the highest server id came in and has gone again: the cool-down still counts
  // from its entry, while the panel already treats it as ready.
  BossEntered(0xFFFFFFF0u, kNow - 1000);
  // The id is above the signed 32-bit range, so it comes through unchanged only if it is held as
  // unsigned.
  EXPECT_EQ(Ctl().mBossSummonFishServerID, 0xFFFFFFF0u);
  EXPECT_EQ(Ctl().mBossSummonTime, kNow - 1000);
  Fish().mLive.clear();
  Fish().mStart.clear();
  Ctl().FishChange();
  EXPECT_TRUE(Ctl().mMsg.mColorSummonInfoActive);
  TakeCalls();
  // The entry was at kNow - 1000, so the 30000 ms end at kNow + 29000. At kNow the request is
  // still held back, although the panel is active and no boss is alive.
  Ctl().OnColorSummonInfo(1);
  EXPECT_TRUE(TakeCalls().empty());

  // Exactly the end of the cool-down, entry + 30000. The request below goes through, so the limit
  // itself already counts as ready.
  SetNow(kNow - 1000 + kCD);
  Ctl().OnColorSummonInfo(2);  // only arg1 1
  EXPECT_TRUE(TakeCalls().empty());
  Ctl().OnColorSummonInfo(1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"boss summon 7 135"});

  // A refused send still leaves its attempt in the record, followed by the tip that tells the
  // player. The card count is unchanged, so the later steps can reuse it.
  Socket().mAccept = false;
  Ctl().OnColorSummonInfo(1);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"boss summon 7 135 refused", "centre tips 2 summon not sent"}));
  Socket().mAccept = true;

  // The row has FishOnlyFlag 1, so one live fish of its kind blocks the summon without a word to
  // the player.
  Fish().mLive[kBossFish] = 1;  // one alone may swim
  Ctl().OnColorSummonInfo(1);
  EXPECT_TRUE(TakeCalls().empty());
  Fish().mLive.clear();

  // This shortage is told in a message box, and confirming it opens the box gift that belongs to
  // this ground, number 1.
  Items({{135, 0}});
  Ctl().OnColorSummonInfo(1);
  EXPECT_TRUE(TakeCalls().empty());
  Frames(2);
  EXPECT_NE(Dump().find("cards short"), std::string::npos) << Dump();
  SysMessageWndController::Instance().OnOK();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"box gift 1"});
}

TEST_F(FunctionSummonTest, ColourASummonUsesItsCardsAndBoxKind) {
  // Ground 7 works with item 235 instead of 135, and its shortage box leads to box gift 5 instead
  // of 1.
  mBoss.Consume1ItemType = 235;
  Put<ZR_BossSummonConfigManager>(std::vector<ZR_BossSummonConfig>{mBoss});
  Ground(7, kBoss);
  Items({{235, 3}});
  Enter(7);
  EXPECT_EQ(Ctl().mMsg.mColorSummonInfoNum, 3);
  TakeCalls();
  // Both forms are called, yet one summon is expected, which shows that the first call added
  // nothing on this ground.
  Ctl().OnColorSummonInfo(1);  // the colour form does nothing here
  Ctl().OnColorSummonInfo_A(1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"boss summon 7 235"});
  Items({{235, 0}});
  Ctl().OnColorSummonInfo_A(1);
  Frames(2);
  SysMessageWndController::Instance().OnOK();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"box gift 5"});
}

TEST_F(FunctionSummonTest, WithoutTheBossRowNothingIsPushedOrSent) {
  // The ground asks for row 99 while the table holds row 7 alone.
  Ground(2, 99);
  Enter(2);
  // Five cards are held, so a shortage cannot be the reason why nothing is sent.
  Items({{135, 5}});
  // Clears what entering left in the message, so the flag below speaks for this refresh alone.
  Ctl().mMsg.Reset();
  Ctl().RefreshColorSummonInfo();
  EXPECT_FALSE(Ctl().mMsg.updateColorSummonInfo);
  TakeCalls();
  Ctl().OnColorSummonInfo(1);
  EXPECT_TRUE(TakeCalls().empty());
}

class FunctionPearlTest : public FunctionSummonTest {
 protected:
  // Gives the row two prices: two of item 171, or 500 of item 2. The changed row is put before
  // Enter so that the stay begins with it, and the entry's own calls are drained.
  void SetUp() override {
    FunctionSummonTest::SetUp();
    mBoss.Consume1ItemType = 171;
    mBoss.Consume1ItemNum = 2;
    mBoss.Consume2ItemType = 2;
    mBoss.Consume2ItemNum = 500;
    Put<ZR_BossSummonConfigManager>(std::vector<ZR_BossSummonConfig>{mBoss});
    Ground(21, kBoss);
    Enter(21);
    TakeCalls();
  }
};

TEST_F(FunctionPearlTest, CoolDownShowsTheSecondsLeftRoundedUp) {
  BossEntered(77, kNow);
  EXPECT_EQ(Ctl().mMsg.mPearlBossCountDownInfoFishServerID, 77u);
  // The count-down is pushed in milliseconds, 30000 here. The tips below turn the same span into
  // seconds.
  EXPECT_FLOAT_EQ(Ctl().mMsg.mPearlBossCountDownInfoTime, static_cast<float>(kCD));
  struct Case {
    std::int64_t elapsed;
    const char* shown;
  };
  // The time left is rounded up to whole seconds. After 29999 ms 1 ms is left, which reads 1 s;
  // after 1 ms 29999 are left, 30 s; after 29000 exactly 1000, 1 s; after 28999 there are 1001,
  // which reads 2 s.
  for (const Case c : {Case{kCD - 1, "small tips 1 wait 1 s"}, Case{1, "small tips 1 wait 30 s"},
                       Case{kCD - 1000, "small tips 1 wait 1 s"}, Case{kCD - 1001, "small tips 1 wait 2 s"}}) {
    SetNow(kNow + c.elapsed);
    TakeCalls();
    Ctl().OnPearlSummonInfo(1);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{c.shown});
  }
  // Past the cool-down with that boss still alive: only the log.
  SetNow(kNow + kCD);
  // At 30000 ms the wait tip is gone, and the live boss now stops the request before the confirm
  // window opens.
  Ctl().OnPearlSummonInfo(1);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(FunctionPearlTest, TheSecondCostIsOfferedAndTheShortageToldAfterConfirming) {
  // One card of the two needed makes the first price impossible, so the second is offered. The 100
  // held of the 500 are also too few, but that is told after the player confirms.
  Items({{171, 1}, {2, 100}});
  Ctl().OnPearlSummonInfo(1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"pearl summon sure 7 2 500"});
  // Declining must leave no trace: no send and no shortage tip.
  Links().mSureCallback(false, Links().mSureParams);
  EXPECT_TRUE(TakeCalls().empty());
  Links().mSureCallback(true, Links().mSureParams);
  EXPECT_TRUE(TakeCalls().empty());
  Frames(2);
  EXPECT_NE(Dump().find("diamonds short"), std::string::npos) << Dump();

  // A card shortage names the item.
  Items({{171, 2}});
  Ctl().OnPearlSummonInfo(1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"pearl summon sure 7 171 2"});
  // A card goes away between the offer and the answer. The tip shows that the count is checked
  // again on confirming and not taken over from the offer.
  Items({{171, 1}});
  Links().mSureCallback(true, Links().mSureParams);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"small tips 1 short of Pearl card"});
}

TEST_F(FunctionPearlTest, ASentSummonWaitsUnderTheCoverUntilAnswered) {
  Items({{171, 2}});
  Ctl().OnPearlSummonInfo(1);
  Links().mSureCallback(true, Links().mSureParams);
  // The confirm window's call stands earlier in the record, so the last entry is the one that
  // counts.
  EXPECT_EQ(TakeCalls().back(), "boss summon 7 171");
  EXPECT_TRUE(WaitingWndController::Instance().IsShow());
  // A good answer ends the cover without any tip. The half second gives the window time to close.
  Ctl().OnPearlSummonInfoSuccess(true);
  Run(0.5);
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());
  EXPECT_TRUE(TakeCalls().empty());

  Ctl().OnPearlSummonInfo(1);
  Links().mSureCallback(true, Links().mSureParams);
  TakeCalls();
  Ctl().OnPearlSummonInfoSuccess(false);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"centre tips 2 summon failed"});

  // If the socket refuses, no answer can follow, so the same failure tip has to appear at once.
  Socket().mAccept = false;
  Ctl().OnPearlSummonInfo(1);
  Links().mSureCallback(true, Links().mSureParams);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"pearl summon sure 7 171 2", "boss summon 7 171 refused",
                                                    "centre tips 2 summon failed"}));
}

TEST_F(FunctionPearlTest, ASummonNeverAnsweredEndsAsAFailure) {
  Items({{171, 2}});
  Ctl().OnPearlSummonInfo(1);
  Links().mSureCallback(true, Links().mSureParams);
  TakeCalls();
  // The cover is still up after 99 s and gone by 102 s, so the time-out lies between. It must give
  // the same single tip as an answered failure.
  Run(99);
  EXPECT_TRUE(WaitingWndController::Instance().IsShow());
  EXPECT_TRUE(TakeCalls().empty());
  Run(2);
  Run(1);
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"centre tips 2 summon failed"});
}

// --- the pirate ship ---

class BusyPirate : public HaiDaoChuanEffectManager {
 public:
  // Holds the first pirate-ship gate shut for as long as this manager is installed.
  bool IsAllFinished() const override { return false; }
};

TEST_F(FunctionSummonTest, PirateShipGatesInOrder) {
  ZR_SeaRoverConfig ship;
  ship.ID = 3;
  ship.ConsumeItemType = 140;
  ship.ConsumeItemNum = 2;
  Put<ZR_SeaRoverConfigManager>(std::vector<ZR_SeaRoverConfig>{ship});
  Enter(4);
  // The selection is set after Enter, because entering a ground reads the stored choice and would
  // replace it. It must equal the ID of the row above.
  GroundBaseFunctionWndController::mGemStoneInfoSelectedID = 3;
  Items({{140, 2}});
  TakeCalls();
  // Sends the summon command and returns what it recorded. Draining in the same step keeps each
  // gate's calls apart.
  auto summon = [&] {
    Message msg;
    msg.cmd = 19;
    msg.arg1 = 2;
    Ctl().HandleMessage(&msg);
    return TakeCalls();
  };
  // The busy answer holds no "special playing?" entry, which shows that this gate comes before the
  // room is asked.
  HaiDaoChuanEffectManager::Install<BusyPirate>();
  EXPECT_EQ(summon(), std::vector<std::string>{std::string("small tips 1 ") +
                                               GroundBaseFunctionWndController::TEXT_SHIP_BUSY});
  HaiDaoChuanEffectManager::Install<HaiDaoChuanEffectManager>();
  EXPECT_EQ(summon(), (std::vector<std::string>{"special playing? 2", "sea rover summon 2"}));
  // The room is asked and says yes, so its query is recorded and no summon follows.
  mRoom->mSpecialPlaying = true;
  EXPECT_EQ(summon(), std::vector<std::string>{"special playing? 2"});
  mRoom->mSpecialPlaying = false;
  // One item of the two needed. The room's query is still recorded, so the item check comes after
  // it.
  Items({{140, 1}});
  EXPECT_EQ(summon(), std::vector<std::string>{"special playing? 2"});
  GroundBaseFunctionWndController::mGemStoneInfoSelectedID = 2;  // no row
  // Five items are more than enough, which leaves the missing row for ship 2 as the reason that
  // nothing is sent.
  Items({{140, 5}});
  EXPECT_EQ(summon(), std::vector<std::string>{"special playing? 2"});
}

// --- the classic cannon unlock ---

class FunctionUnlockTest : public FunctionWndTest {
 protected:
  // Level 2 gets reward cannon 30 + 2 = 32, which comes back in the expected reward lists as
  // "200000x32".
  static ZR_CannonLevelConfig Level(int lv, int costType, std::int64_t cost) {
    ZR_CannonLevelConfig row;
    row.CannonLv = lv;
    row.OpenConsumeItemType = costType;
    row.OpenConsumeItemNum = cost;
    row.OpenRewardCannonType = 30 + lv;
    row.Coin = lv * 10;
    return row;
  }
  // Plays a reply into the latest web callback, which stays in the list and can be answered again.
  // The callback is copied first, so it stays valid if the reply starts another request that adds
  // to the list.
  void Answer(std::uint32_t code, const std::string& json) {
    ASSERT_FALSE(mWebCallbacks.empty());
    GLOBAL::Callback cb = mWebCallbacks.back();
    cb(WebGLOBAL::ReplyParams(code, json));
  }
};

TEST_F(FunctionUnlockTest, LevelZeroUnlocksLevelTwoAndAShortageOpensTheTips) {
  // The price lies above the 32-bit range. The shortage is 5000000000 - 1000000000 = 4000000000,
  // which would come out wrong if any step cut it to 32 bits.
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(1, 0, 0), Level(2, 2, 5'000'000'000LL)});
  Enter(1);
  // Level 0 is treated like level 1: the shortage names level 1 and the unlock aims at the row of
  // level 2.
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 0;
  Items({{2, 1'000'000'000LL}});
  TakeCalls();
  Ctl().OnCannonLevelUpInfoBtn(2);  // only 3
  Ctl().OnCannonLevelUpInfoBtn(3);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"cannon unlock shortage 1 4000000000"});
  EXPECT_TRUE(mWebActions.empty());

  Items({{2, 5'000'000'000LL}});
  Ctl().OnCannonLevelUpInfoBtn(3);
  // One action in all, so neither the ignored argument nor the shortage before it sent a request.
  EXPECT_EQ(mWebActions, std::vector<std::int32_t>{1101});
  EXPECT_TRUE(WaitingWndController::Instance().IsShow());
}

TEST_F(FunctionUnlockTest, WithoutTheTargetRowOnlyALog) {
  // The player stands at level 1 and there is no row for level 2, so the press must end before any
  // web action.
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(1, 0, 0)});
  Enter(1);
  Ctl().OnCannonLevelUpInfoBtn(3);
  EXPECT_TRUE(mWebActions.empty());
}

TEST_F(FunctionUnlockTest, TheReplyPaysRewardsAndShowsTheBox) {
  ZR_CannonLevelConfig two = Level(2, 2, 50);
  two.OpenReward1ItemType = 1;  // the ground's coin
  two.OpenReward1ItemNum = 1000;
  two.OpenReward2ItemType = 101;
  two.OpenReward2ItemNum = 2;
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(1, 0, 0), two});
  Enter(1);
  Items({{2, 80}, {101, 0}});
  Ctl().OnCannonLevelUpInfoBtn(3);
  TakeCalls();
  // The reply is what applies the unlock. The row's cost takes item 2 from 80 to 30, and the
  // reply's own list brings item 101 from 0 to 2.
  Answer(0, R"({"CannonLv": 2, "Rewards": [{"ItemType": 101, "ItemNum": 2}]})");
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());
  EXPECT_EQ(PlayerDataGLOBAL::ClassicCannonLevel(), 2);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 30);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(101), 2);
  const std::vector<std::string> calls = TakeCalls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "cannon up gold fly 2");
  EXPECT_EQ(calls[1], "cannon level up success");
  // The cannon comes first, then the row's rewards, filled up with 0x0 to six places. The coin is
  // listed as 1x0 although the row grants 1000.
  EXPECT_EQ(calls[2], "box open 2 200000x32 1x0 101x2 0x0 0x0 0x0");
  TakeCalls();
  RecLinks& links = static_cast<RecLinks&>(GroundBaseFunctionWndLinks::Instance());
  // The new ground is announced after the reward box has reported back, so the test has to play
  // that callback itself.
  links.mRewardCallback({});
  EXPECT_EQ(TakeCalls().back(), "new ground open");
}

TEST_F(FunctionUnlockTest, CoinOnlyRewardsUseThePopupWithTheCoinAtZero) {
  // The unlock is free and the coin is its one item reward, so the plain popup is used instead of
  // the box.
  ZR_CannonLevelConfig two = Level(2, 0, 0);
  two.OpenReward1ItemType = 1;
  two.OpenReward1ItemNum = 1000;
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(1, 0, 0), two});
  Enter(1);
  Ctl().OnCannonLevelUpInfoBtn(3);
  TakeCalls();
  Answer(0, R"({"CannonLv": 2, "Rewards": []})");
  const std::vector<std::string> calls = TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "rewards 200000x32 1x0 0x0 0x0 0x0 0x0"), calls.end());
  EXPECT_EQ(calls.back(), "new ground open");
}

TEST_F(FunctionUnlockTest, ALevelWithoutARowIsSetWithItsRewardsAndNothingElse) {
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(1, 0, 0), Level(2, 2, 10)});
  Enter(1);
  Items({{2, 10}, {3, 0}});
  Ctl().OnCannonLevelUpInfoBtn(3);
  TakeCalls();
  // The reply names level 9, which the table lacks. The level and the rewards are taken from the
  // reply itself, while the cost and the effects need a row and are left out.
  Answer(0, R"({"CannonLv": 9, "Rewards": [{"ItemType": 3, "ItemNum": 4}]})");
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());
  EXPECT_EQ(PlayerDataGLOBAL::ClassicCannonLevel(), 9);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), 4);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 10);  // no cost taken
  EXPECT_TRUE(TakeCalls().empty());             // no flight, no level-up, no box
}

TEST_F(FunctionUnlockTest, TheWarheadGuideFollowsTheUnlockOfItsLevelOnGroundOne) {
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(4, 0, 0), Level(5, 0, 0)});
  PlayerData& player = *PlayerDataGLOBAL::mPlayerData;
  // Stage 3 is set once for all the cases, so they differ in the ground and the state flag alone.
  player.mTaskData.NoviceStage = 3;
  player.mRoleClassicCannonLevel.iLevel = 4;
  struct Case {
    int ground;
    bool guideDone;
    bool guide;
  };
  for (const Case c : {Case{1, false, true}, Case{1, true, false}, Case{2, false, false}}) {
    SCOPED_TRACE(std::to_string(c.ground) + (c.guideDone ? " done" : ""));
    // The value 32 in the state flag marks the guide as done, which turns the expected result
    // around on the same ground.
    player.mRoleBaseData.ulStateFlag = c.guideDone ? 32 : 0;
    // The reply of the case before raised the level to 5. Without this the next press would look
    // for a row 6 that is not there.
    player.mRoleClassicCannonLevel.iLevel = 4;
    Enter(c.ground);
    Ctl().OnCannonLevelUpInfoBtn(3);
    TakeCalls();
    Answer(0, R"({"CannonLv": 5, "Rewards": []})");
    std::vector<std::string> calls = TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "new ground open");
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "warhead guide") != calls.end(), c.guide);
    Ctl().HideWnd();
    Frames(2);
  }
}

TEST_F(FunctionUnlockTest, AFailedOrLateReplyEndsTheCover) {
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{Level(1, 0, 0), Level(2, 0, 0)});
  Enter(1);
  Ctl().OnCannonLevelUpInfoBtn(3);
  // A failed request must take down the cover and leave the level at 1.
  mWebCallbacks.back()(WebGLOBAL::FailureParams());
  Run(0.5);
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());
  EXPECT_EQ(PlayerDataGLOBAL::ClassicCannonLevel(), 1);

  // Answers the same callback once more, now with an error code and empty text.
  Answer(5, "");  // an error code changes nothing
  EXPECT_EQ(PlayerDataGLOBAL::ClassicCannonLevel(), 1);

  // The cover times out by itself; a reply after that is still applied.
  Ctl().OnCannonLevelUpInfoBtn(3);
  // Runs past the time-out with no reply, and the extra second lets the cover close. The request's
  // callback stays usable, so the reply below still raises the level to 2.
  Run(101);
  Run(1);
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());
  Answer(0, R"({"CannonLv": 2, "Rewards": []})");
  EXPECT_EQ(PlayerDataGLOBAL::ClassicCannonLevel(), 2);
}

}  // namespace
}  // namespace functionwndtest
