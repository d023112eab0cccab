// The pearl ground's panels (the four buttons, the exchange red point of the server day, the
// summon cards, the pearl cannon text and the summoned boss's count-down) and the beginners'
// ground's novice task block and phone-credit bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "engine/Animator.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_Fish.h"
#include "roomui/FunctionWndKit.h"
#include "roomui/GroundPanelsPearl.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIProgressBar.h"

namespace functionwndtest {
namespace {

using W = GroundBaseFunctionWnd;

// 86,400,000 ms. Added to the server time it lands in the next server day, whatever the hour.
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// Fish by server id whose remaining path time the case sets.
class PathFish : public RecFish {
 public:
  // Returns null for an id without an entry, which is how a test says that the fish is gone: it
  // erases the entry, and the count-down finds nothing on its next look.
  ZR_Fish* GetFish(std::uint32_t serverID) override {
    auto it = mFish.find(serverID);
    return it == mFish.end() ? nullptr : it->second.get();
  }
  // The fish has `ms` of its path left at the room clock's present time.
  void SetLess(std::uint32_t serverID, std::int64_t ms) {
    // Indexing creates an empty entry for a new id, filled at once below. For a known id the same
    // fish object is changed in place.
    std::unique_ptr<ZR_Fish>& fish = mFish[serverID];
    if (!fish) fish = std::make_unique<ZR_Fish>();
    // With no delay and a single cycle that starts now, the path ends at the present time plus ms.
    // Moving the room clock on shortens what is left, and a negative ms puts the end in the past.
    fish->mProduceTime = ZR_ServerTimeManager::Instance().CurServerTime();
    fish->mDelayTime = 0;
    fish->mCycleIndex = 1;
    fish->mOneCyclePathTime = ms;
  }
  // Owns the fish; erasing an entry destroys its fish.
  std::map<std::uint32_t, std::unique_ptr<ZR_Fish>> mFish;
};

// Cases enter a ground by its number, push data through the window's controller or straight into a
// panel, and read the resulting nodes, texts and panel fields.
class PearlPanelsTest : public FunctionWndTest {
 protected:
  void SetUp() override {
    FunctionWndTest::SetUp();
    // Installed before a case enters a ground, so the count-down looks its boss up here from the
    // start.
    mFish = &ZR_FishManager::Install<PathFish>();
    // The labels take their words from these rows, so they are put in place before the window is
    // shown. Row 3213 holds backslashes and letters, not real line breaks, as a table file would.
    Put<ZR_StringCfgManager>(std::vector<ZR_StringCfg>{
        {3201, "我的话费", "My credit"},
        {3202, "目标", "Target 3000"},
        {3203, "获取", "Sources"},
        {3213, "珍珠炮\\r\\n升级", "Pearl\\r\\ncannon\\r\\nup"},
    });
  }

  // A missing node is reported and gives -1, a height that no case expects, instead of a null
  // dereference.
  static float Y(const std::string& path) {
    engine::GameObject* go = Node(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? go->GetLocalPosition().y : -1;
  }
  // The window keeps its panels by a base type; the unchecked cast reaches the count-down's own
  // fields. It holds as long as that member is created as this class.
  static PearlBossCountDownInfo& CountDown() {
    return static_cast<PearlBossCountDownInfo&>(*Wnd().mPearlBossCountDownInfo);
  }
  static engine::Animator& CountDownAnim() {
    return *Node("PearlBossCountDownInfo")->GetComponent<engine::Animator>();
  }
  static NoviceTaskInfo& Novice() { return static_cast<NoviceTaskInfo&>(*Wnd().mNoviceTaskInfo); }
  static MyCostInfo& Cost() { return static_cast<MyCostInfo&>(*Wnd().mMyCostInfo); }
  // Moves the room clock on; the fish left keep their path end.
  static void Clock(std::int64_t ms) { ZR_ServerTimeManager::Instance().mCurServerTime += ms; }

  // Set by SetUp and not owned: it points at the installed manager.
  PathFish* mFish = nullptr;
};

// --- the pearl ground ---

TEST_F(PearlPanelsTest, TheFourButtonsShowAtOnceOnThePearlGroundAndNowhereElse) {
  const char* buttons[] = {"PearlExchangeInfo", "PearlSummonInfo", "PearlCannonInfo", "PearlBossRecordInfo"};
  Enter(21);
  for (const char* panel : buttons) {
    EXPECT_TRUE(Visible(std::string(panel) + "/OpenBtn")) << panel;
  }
  EXPECT_TRUE(On("PearlBossCountDownInfo"));
  EXPECT_TRUE(CountDown().mShowFlag);
  EXPECT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::IDLE);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("PearlCannonInfo"), std::string::npos) << dump;

  for (int other : {1, 2, 100}) {
    // The window is hidden before the next ground is entered, so each ground starts from a fresh
    // showing and not from the buttons of the pearl ground.
    Ctl().HideWnd();
    Enter(other);
    for (const char* panel : buttons) EXPECT_FALSE(Visible(panel)) << panel << " on " << other;
    EXPECT_FALSE(Visible("PearlBossCountDownInfo")) << other;
    EXPECT_FALSE(CountDown().mShowFlag) << other;
    // A boss push that still arrives changes nothing.
    CountDown().Refresh(30, 77);
    // With mShowFlag off, the panel drops the push, and so it stays idle instead of counting.
    EXPECT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::IDLE) << other;
  }
}

TEST_F(PearlPanelsTest, ButtonsSendTheirCommandsAndTheExchangeStampsItsRedPoint) {
  Enter(21);
  EXPECT_TRUE(On("PearlExchangeInfo/OpenBtn/RedPoint"));
  // Clears the calls made while entering, so the stamp found below must come from the click.
  TakeCalls();
  Click("PearlExchangeInfo/OpenBtn");
  EXPECT_FALSE(On("PearlExchangeInfo/OpenBtn/RedPoint"));
  const std::vector<std::string> calls = TakeCalls();
  // Searched for instead of compared with the whole list, because the click may log other calls as
  // well.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "pearl guide red point flag"), calls.end());
}

TEST_F(PearlPanelsTest, ExchangeRedPointShowsAtTheFirstVisitOfEachServerDay) {
  GroundBaseFunctionWndLinks& links = GroundBaseFunctionWndLinks::Instance();
  // The class name in front of the method switches off virtual dispatch, so the links class's own
  // code runs here even if the installed object overrides it.
  EXPECT_TRUE(links.GroundBaseFunctionWndLinks::IsPearlGroundGuideRedPoint());
  links.GroundBaseFunctionWndLinks::SetPearlGroundGuideRedPointFlag();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("SAVE_KEY_REDPOINT_PEARLEXCHANGEBTN_" + std::to_string(kUserID)));
  EXPECT_FALSE(links.GroundBaseFunctionWndLinks::IsPearlGroundGuideRedPoint());
  // The stamp counts for its server day, so a day later the red point is due again.
  mMain->SetServerTimeStamp(kNow + kDayMs);
  EXPECT_TRUE(links.GroundBaseFunctionWndLinks::IsPearlGroundGuideRedPoint());
  // Another player on the same phone has a key of his own.
  links.GroundBaseFunctionWndLinks::SetPearlGroundGuideRedPointFlag();
  PlayerDataGLOBAL::mPlayerData->mUserID = kUserID + 1;
  EXPECT_TRUE(links.GroundBaseFunctionWndLinks::IsPearlGroundGuideRedPoint());
}

TEST_F(PearlPanelsTest, SummonButtonShowsTheCardsHeldWhenShownOrTheDiamond) {
  // The cards are set before entering, because the panel reads the count at the moment it is
  // shown.
  Items({{PearlSummonInfo::SUMMON_CARD_ITEM, 3}});
  Enter(21);
  EXPECT_TRUE(On("PearlSummonInfo/OpenBtn/SummonCard"));
  EXPECT_EQ(Text("PearlSummonInfo/OpenBtn/SummonCard/Num"), "X3");
  EXPECT_FALSE(On("PearlSummonInfo/OpenBtn/Diamond"));
  EXPECT_FALSE(On("PearlSummonInfo/Cover"));
  // Nothing pushes the count later: the count of the moment of showing stays.
  Items({{PearlSummonInfo::SUMMON_CARD_ITEM, 0}});
  Frames(3);
  EXPECT_EQ(Text("PearlSummonInfo/OpenBtn/SummonCard/Num"), "X3");
  // A push with no card shows the price marker.
  GroundBaseFunctionWndUpdateMsg msg;
  msg.mPearlSummonInfoNum = 0;
  Wnd().mPearlSummonInfo->Refresh(msg, W::GroundData::PearlSummon);
  EXPECT_FALSE(On("PearlSummonInfo/OpenBtn/SummonCard"));
  EXPECT_TRUE(On("PearlSummonInfo/OpenBtn/Diamond"));
}

TEST_F(PearlPanelsTest, SummonCardsZeroShowTheDiamondFromTheStart) {
  Enter(21);
  EXPECT_FALSE(On("PearlSummonInfo/OpenBtn/SummonCard"));
  EXPECT_TRUE(On("PearlSummonInfo/OpenBtn/Diamond"));
  // Inactive nodes are left out of the dump, so the name must be missing altogether.
  const std::string dump = Dump();
  EXPECT_EQ(dump.find("SummonCard"), std::string::npos) << dump;
}

TEST_F(PearlPanelsTest, PearlCannonWordBreaksLinesWhereTheTableWritesThem) {
  Enter(21);
  EXPECT_EQ(Text("PearlCannonInfo/OpenBtn/Word"), "Pearl\r\ncannon\r\nup");
  struct Case {
    const char* in;
    const char* out;
  };
  // Just the full four-character sequence becomes a line break; a lone backslash-r or backslash-n
  // stays as written. The last case has a false start: its first backslash-r-backslash is not
  // followed by n, and the search must still find the whole sequence that begins one character
  // later.
  for (const Case& c : {Case{"", ""}, Case{"a\\r\\n", "a\r\n"}, Case{"\\r\\n\\r\\n", "\r\n\r\n"},
                        Case{"a\\rb\\nc", "a\\rb\\nc"}, Case{"a\\r\\\\r\\nb", "a\\r\\\r\nb"}})
    EXPECT_EQ(PearlCannonInfo::WithLineBreaks(c.in), c.out) << c.in;
}

TEST_F(PearlPanelsTest, BossCountDownRoundsUpAndLeavesOnceWhenTheFishIsGone) {
  Enter(21);
  // 61,200 ms round up to 62 s, shown as 01:02. After the clock moves 200 ms, exactly 61,000 are
  // left, and a whole number of seconds is not rounded up further.
  mFish->SetLess(77, 61'200);
  Ctl().RefreshPearlBossCountDownInfo(30, 77);
  EXPECT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::COUNTING);
  EXPECT_EQ(CountDown().mFishServerID, 77u);
  EXPECT_TRUE(CountDownAnim().IsInState("down"));
  EXPECT_EQ(Text("PearlBossCountDownInfo/MoveObj/TimeLabel"), "[b]01:02[/b]");
  Frames(1);
  EXPECT_EQ(Text("PearlBossCountDownInfo/MoveObj/TimeLabel"), "[b]01:02[/b]");
  Clock(200);  // 61.0 s left
  Frames(1);
  EXPECT_EQ(Text("PearlBossCountDownInfo/MoveObj/TimeLabel"), "[b]01:01[/b]");
  EXPECT_EQ(CountDown().mLessSeconds, 61);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("01:01"), std::string::npos) << dump;

  mFish->mFish.erase(77);  // killed or swum off
  Frames(1);
  EXPECT_EQ(Text("PearlBossCountDownInfo/MoveObj/TimeLabel"), "[b]00:00[/b]");
  EXPECT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::LEFT);
  EXPECT_TRUE(CountDownAnim().IsInState("up"));
  // "up" plays once: it runs on to its end instead of restarting every frame.
  Frames(30);
  EXPECT_TRUE(CountDownAnim().IsInState("up"));
  EXPECT_TRUE(CountDownAnim().IsStateFinished());
  // A zero-time push afterwards does not play it again.
  Ctl().RefreshPearlBossCountDownInfo(0, 0);
  EXPECT_TRUE(CountDownAnim().IsStateFinished());
}

TEST_F(PearlPanelsTest, BossPastItsPathEndCountsAsGone) {
  Enter(21);
  // The fish still exists, but its path ended 1.5 s ago. The label stops at 00:00 instead of going
  // negative, and one frame later the panel leaves as it does for a missing fish.
  mFish->SetLess(77, -1'500);
  Ctl().RefreshPearlBossCountDownInfo(30, 77);
  EXPECT_EQ(Text("PearlBossCountDownInfo/MoveObj/TimeLabel"), "[b]00:00[/b]");
  Frames(1);
  EXPECT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::LEFT);
}

TEST_F(PearlPanelsTest, TimeZeroWhileIdlePlaysUpWithoutDown) {
  Enter(21);
  Ctl().RefreshPearlBossCountDownInfo(0, 0);
  EXPECT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::LEFT);
  EXPECT_TRUE(CountDownAnim().IsInState("up"));
  // No count was running, so no time is written and the label stays empty.
  EXPECT_EQ(Text("PearlBossCountDownInfo/MoveObj/TimeLabel"), "");
}

TEST_F(PearlPanelsTest, SecondBossWhileCountingSwitchesTheFishAndStaysDown) {
  Enter(21);
  mFish->SetLess(77, 40'000);
  // 9,001 ms are just over nine seconds and round up to 00:10.
  mFish->SetLess(88, 9'001);
  Ctl().RefreshPearlBossCountDownInfo(30, 77);
  Frames(10);
  // Kept to prove that the second boss doesn't replay "down": a restart would set the state's time
  // back to zero, below this value.
  const double downTime = CountDownAnim().GetCurrentStateTime();
  EXPECT_GT(downTime, 0);
  Ctl().RefreshPearlBossCountDownInfo(30, 88);
  EXPECT_EQ(CountDown().mFishServerID, 88u);
  EXPECT_EQ(Text("PearlBossCountDownInfo/MoveObj/TimeLabel"), "[b]00:10[/b]");
  EXPECT_TRUE(CountDownAnim().IsInState("down"));
  EXPECT_GE(CountDownAnim().GetCurrentStateTime(), downTime);  // not restarted
  // A boss after the panel left drops it in again.
  mFish->mFish.erase(88);
  Frames(1);
  ASSERT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::LEFT);
  // Fish 77 is still in the map with time left, so this push starts a new count from the LEFT
  // state.
  Ctl().RefreshPearlBossCountDownInfo(30, 77);
  EXPECT_TRUE(CountDownAnim().IsInState("down"));
  EXPECT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::COUNTING);
}

TEST_F(PearlPanelsTest, HidingTheWindowResetsTheCountDown) {
  Enter(21);
  mFish->SetLess(77, 40'000);
  Ctl().RefreshPearlBossCountDownInfo(30, 77);
  // Hiding clears the animation state, the show flag and the active root, so a later showing
  // doesn't go on with the old fish.
  Ctl().HideWnd();
  EXPECT_EQ(CountDown().mAnimState, PearlBossCountDownInfo::IDLE);
  EXPECT_FALSE(CountDown().mShowFlag);
  EXPECT_FALSE(CountDown().mGo->GetActiveSelf());
}

// --- the novice task block ---

TEST_F(PearlPanelsTest, NoviceSlideTableRowByRow) {
  // Before each push a slide from 77 (a height no row places) to 130 has just begun, in the
  // state the row starts from: the rows that change nothing leave it running.
  constexpr float kPreset = 77;
  // Each row gives the state before a push, what the push sets at once, and what holds 0.15 s and
  // 0.35 s later. A slide lasts 0.3 s, so the middle check falls halfway: from 0 to 130 it reads
  // 65, from 35 to 130 it reads 82.5. The last row is the exception, a quarter of the way from 130
  // to 35 at 106.25. Both 200 and 201 end hidden at 130; 3 and 5 end shown at 35, and 4 ends shown
  // at 0.
  struct Case {
    const char* row;
    bool visible;
    int statuBefore;
    bool endFlag, costShowFlag;
    int statu;  // right after the push
    float y;
    bool active;
    float midY;  // 0.15 s later
    int endStatu;  // once the slide is over
    float endY;
    bool endActive;
  };
  const Case cases[] = {
      {"end, hidden", false, 1, true, true, 0, 130, false, 130, 0, 130, false},
      {"end, cost, shown, 200", true, 200, true, true, 200, kPreset, true, 103.5f, 0, 130, false},
      {"end, cost, shown", true, 1, true, true, 200, 0, true, 65, 0, 130, false},
      {"end, shown, 201", true, 201, true, false, 201, kPreset, true, 103.5f, 0, 130, false},
      {"end, shown", true, 2, true, false, 201, 35, true, 82.5f, 0, 130, false},
      {"task, cost, shown", true, 2, false, true, 1, 0, true, 0, 1, 0, true},
      {"task, shown, 1", true, 1, false, false, 3, 0, true, 17.5f, 2, 35, true},
      {"task, shown", true, 4, false, false, 2, 35, true, 35, 2, 35, true},
      {"task, hidden, not 0", false, 2, false, true, 2, kPreset, true, kPreset, 2, kPreset, true},
      {"task, cost, hidden, 0", false, 0, false, true, 4, 130, true, 65, 1, 0, true},
      {"task, hidden, 0", false, 0, false, false, 5, 130, true, 106.25f, 2, 35, true},
  };
  Enter(1);
  NoviceTaskInfo& novice = Novice();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Turns the show flag on again, since a row that ends hidden has cleared it and the panel
    // would ignore the next push.
    novice.SetGroundType(1);
    Node("NoviceTaskInfo")->SetActive(c.visible);
    Node("NoviceTaskInfo/MoveObj")->SetLocalPosition({0, kPreset, 0});
    novice.mMoveStatu = c.statuBefore;
    // Despite its name the field holds the time at which the slide ends, so now plus the full
    // duration means a slide that has just begun.
    novice.mMoveStartTime = engine::Time::time() + NoviceTaskInfo::MOVE_SECONDS;
    novice.mMoveStartPos = {0, kPreset, 0};
    novice.mMoveEndPos = {0, 130, 0};
    novice.Refresh(1, 5, 10, c.endFlag, c.costShowFlag, "fire 1/5");
    EXPECT_EQ(novice.mMoveStatu, c.statu);
    EXPECT_FLOAT_EQ(Y("NoviceTaskInfo/MoveObj"), c.y);
    EXPECT_EQ(On("NoviceTaskInfo"), c.active);
    EXPECT_FLOAT_EQ(Node("NoviceTaskInfo/MoveObj")->GetLocalPosition().x, 0);
    Run(0.15);
    // The margin allows for the slide moving in whole frames.
    EXPECT_NEAR(Y("NoviceTaskInfo/MoveObj"), c.midY, 1.5);
    Run(0.2);
    EXPECT_EQ(novice.mMoveStatu, c.endStatu);
    EXPECT_FLOAT_EQ(Y("NoviceTaskInfo/MoveObj"), c.endY);
    EXPECT_EQ(On("NoviceTaskInfo"), c.endActive);
    EXPECT_EQ(novice.mShowFlag, c.endActive);
  }
}

TEST_F(PearlPanelsTest, NoviceFinishedButtonAndFingerFollowProgressAndStage) {
  struct Case {
    int stage;
    std::int64_t cur, target;
    bool finished, finger;
  };
  Enter(1);
  NoviceTaskInfo& novice = Novice();
  // A task is finished once progress reaches or passes the target, so 9 of 5 counts too. The
  // finger needs a finished task and a stage above 0. The task text is written in either case,
  // even while Progress is hidden.
  for (const Case& c : {Case{0, 5, 5, true, false}, Case{1, 5, 5, true, true}, Case{2, 9, 5, true, true},
                        Case{1, 4, 5, false, false}, Case{0, 0, 5, false, false}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " " << c.cur << "/" << c.target);
    // Set before the push, which reads the stage to decide about the finger.
    PlayerDataGLOBAL::mPlayerData->mTaskData.NoviceStage = c.stage;
    novice.SetGroundType(1);
    novice.Refresh(c.cur, c.target, 300, false, true, "kill [b]5[/b]");
    EXPECT_EQ(On("NoviceTaskInfo/MoveObj/FinishedBtn"), c.finished);
    EXPECT_EQ(On("NoviceTaskInfo/MoveObj/FinishedBtn/Finger"), c.finger);
    EXPECT_EQ(On("NoviceTaskInfo/MoveObj/Progress"), !c.finished);
    EXPECT_EQ(Text("NoviceTaskInfo/MoveObj/Progress/KaiPaoWenZi"), "kill [b]5[/b]");  // the table's markup stays
    EXPECT_EQ(Text("NoviceTaskInfo/MoveObj/Reward/ShuZi"), "300");
  }
}

TEST_F(PearlPanelsTest, NoviceTaskThroughTheWindowSlidesInAndOutAndThenIgnoresPushes) {
  Enter(1);  // no novice task table: the first push has no task and hides the block at 130
  NoviceTaskInfo& novice = Novice();
  EXPECT_FALSE(On("NoviceTaskInfo"));
  EXPECT_FALSE(novice.mShowFlag);
  EXPECT_FLOAT_EQ(Y("NoviceTaskInfo/MoveObj"), 130);

  // The push without a task has switched the panel off; setting the ground type again lets it take
  // data.
  novice.SetGroundType(1);
  GroundBaseFunctionWndUpdateMsg msg;
  msg.mNoviceTaskInfoCurProgress = 1;
  msg.mNoviceTaskInfoTargetProgress = 3;
  msg.mNoviceTaskInfoRewardNum = 50;
  msg.mNoviceTaskInfoCostShowFlag = true;
  msg.mNoviceTaskInfoContent = "fire 1/3";
  novice.Refresh(msg, W::GroundData::NoviceTask);
  EXPECT_EQ(novice.mMoveStatu, NoviceTaskInfo::STATU_IN);
  EXPECT_TRUE(Visible("NoviceTaskInfo/MoveObj/Progress"));
  Run(0.1);
  // A second push while the slide runs places the block at once and ends the slide.
  novice.Refresh(msg, W::GroundData::NoviceTask);
  EXPECT_EQ(novice.mMoveStatu, NoviceTaskInfo::STATU_SHOWN);
  EXPECT_FLOAT_EQ(Y("NoviceTaskInfo/MoveObj"), 0);
  // More than a whole slide later the block is still at 0, so the interrupted slide doesn't carry
  // on.
  Run(0.3);
  EXPECT_FLOAT_EQ(Y("NoviceTaskInfo/MoveObj"), 0);

  // The last task claimed: the block jumps to 35, slides to 130 and hides.
  GroundBaseFunctionWndUpdateMsg none;
  none.mNoviceTaskInfoEndFlag = true;
  novice.Refresh(none, W::GroundData::NoviceTask);
  EXPECT_EQ(novice.mMoveStatu, NoviceTaskInfo::STATU_SHORT_OUT);
  EXPECT_FLOAT_EQ(Y("NoviceTaskInfo/MoveObj"), 35);
  Run(0.35);
  EXPECT_FALSE(On("NoviceTaskInfo"));
  EXPECT_FALSE(novice.mShowFlag);
  // The end of the slide out cleared the show flag, so even a valid task leaves the block hidden.
  novice.Refresh(msg, W::GroundData::NoviceTask);
  EXPECT_FALSE(On("NoviceTaskInfo"));
  EXPECT_EQ(novice.mMoveStatu, NoviceTaskInfo::STATU_NONE);
}

TEST_F(PearlPanelsTest, NoviceBlockBelongsToTheBeginnersGroundOnly) {
  Enter(2);
  NoviceTaskInfo& novice = Novice();
  EXPECT_FALSE(novice.mShowFlag);
  // Sent straight to the panel, so it is the panel's own flag that must turn the data away and not
  // the window in front of it.
  novice.Refresh(1, 3, 50, false, true, "fire 1/3");
  EXPECT_FALSE(On("NoviceTaskInfo"));
  novice.SetGroundType(1);
  EXPECT_TRUE(novice.mShowFlag);
  EXPECT_FALSE(On("NoviceTaskInfo"));  // the root waits for the first data
  novice.SetGroundType(100);
  EXPECT_FALSE(novice.mShowFlag);
}

// --- the phone-credit bar ---

TEST_F(PearlPanelsTest, PhoneCreditBarPassesOneAndFinishedHidesTheRootButKeepsTheFlag) {
  // Item 3 holds the credit that the bar measures against 3000. It is set before entering, so the
  // first showing already has it.
  Items({{3, 3600}});
  Enter(1);
  EXPECT_TRUE(On("MyCostInfo"));
  // 3600 / 3000 = 1.2 is kept as it is in the field, while the progress bar widget stops at 1. The
  // text still shows the true numbers.
  EXPECT_DOUBLE_EQ(Cost().mBarValue, 1.2);
  EXPECT_FLOAT_EQ(Node("MyCostInfo/Bar")->GetComponent<widgets::UIProgressBar>()->GetValue(), 1.0f);
  EXPECT_EQ(Text("MyCostInfo/Bar/ShuZi"), "3600/3000");
  EXPECT_EQ(Text("MyCostInfo/WoDeHuaFenWenZi"), "My credit");
  EXPECT_EQ(Text("MyCostInfo/30MMKWenZi"), "Target 3000");
  EXPECT_EQ(Text("MyCostInfo/OpenBtn/ZhaoHuanWenZi"), "Sources");
  const std::string dump = Dump();
  EXPECT_NE(dump.find("3600/3000"), std::string::npos) << dump;

  Cost().Refresh(true, 3600, 3000);
  EXPECT_FALSE(On("MyCostInfo"));
  // The root is off but the flag stays on, and that lets the refresh below bring the bar back.
  // With the flag cleared, the panel would ignore it, as it does on other grounds.
  EXPECT_TRUE(Cost().mShowFlag);
  Items({{3, 1500}});
  Ctl().RefreshMyCostInfo();
  EXPECT_TRUE(On("MyCostInfo"));
  EXPECT_DOUBLE_EQ(Cost().mBarValue, 0.5);
  EXPECT_EQ(Text("MyCostInfo/Bar/ShuZi"), "1500/3000");
  TakeCalls();
  Click("MyCostInfo/OpenBtn");
  const std::vector<std::string> calls = TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "cost source"), calls.end());
}

TEST_F(PearlPanelsTest, PhoneCreditHidesOnOtherGroundsAndIgnoresPushesThere) {
  for (int ground : {2, 21, 100}) {
    SCOPED_TRACE(ground);
    Enter(ground);
    EXPECT_FALSE(On("MyCostInfo"));
    EXPECT_FALSE(Cost().mShowFlag);
    // Calls the panel directly with valid numbers; with the show flag off they must not turn the
    // root on.
    Cost().Refresh(false, 10, 3000);
    EXPECT_FALSE(On("MyCostInfo"));
    Ctl().HideWnd();
  }
  // A target of 0 gives an empty bar.
  Enter(1);
  // With no target there is nothing to divide by, so the value is set to 0 while the text still
  // shows both numbers.
  Cost().Refresh(false, 10, 0);
  EXPECT_DOUBLE_EQ(Cost().mBarValue, 0);
  EXPECT_EQ(Text("MyCostInfo/Bar/ShuZi"), "10/0");
}

}  // namespace
}  // namespace functionwndtest
