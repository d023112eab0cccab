// The in-room card lottery by clicks on its shipped layout at a table of the room base: the
// progress and tiers, the begin questions, the draw's clock, the reveal, the end with the
// room and the popup, and the draws the server leaves unanswered or starts late.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "LotteryWndKit.h"
#include "engine/Random.h"

namespace basetest::lottery {
namespace {

// The begin button lies under Actived and the check button under UnActive, so the fish threshold
// decides which can be clicked.
constexpr const char* kBegin = "LotteryWndNew/NormalPanel/Actived/BeginBtn";
constexpr const char* kCheck = "LotteryWndNew/NormalPanel/UnActive/CheckBtn";
constexpr const char* kClose = "LotteryWndNew/NormalPanel/CloseBtn";
constexpr const char* kDrawClose = "LotteryWndNew/DrawPanel/ResultShow/CloseBtn";
constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";

std::string CardPath(int k) { return "LotteryWndNew/DrawPanel/Background/Item" + std::to_string(k); }

// Below ten fish the bar counts fish; from there on it shows the score against the first tier not
// yet reached. With 750 the tier of 500 is reached and 1000 is next, so the bar stands at 0.75 and
// the window opens on sheet 2. Past the last tier the bar stays at 1 while the text keeps the real
// score.
TEST_F(LotteryTest, TheProgressCountsFishBelowTheThresholdAndTheScoreTowardTheNextTier) {
  const struct {
    std::int32_t fish;
    std::int64_t score;
    bool active;
    std::string type, bar;
    float value;
    int sheet;
  } cases[] = {
      {9, 700, false, "", "[i]9/10[/i]", 0.9f, 1},
      {10, 50, true, "T1", "[i]50/100[/i]", 0.5f, 1},    // at the threshold, below tier 1
      {10, 100, true, "T1", "[i]100/500[/i]", 0.2f, 1},  // tier 1 reached: toward tier 2
      {12, 750, true, "T2", "[i]750/1000[/i]", 0.75f, 2},
      {12, 1000, true, "T3", "[i]1000/1000[/i]", 1.0f, 3},  // the last tier: full
      {12, 4000, true, "T3", "[i]4000/1000[/i]", 1.0f, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar);
    Progress(c.fish, c.score);
    Open();
    EXPECT_EQ(Label(Normal().mJackpot), "[b]" + std::to_string(c.score) + "[/b]");
    EXPECT_EQ(Active(Normal().mActived), c.active);
    EXPECT_EQ(Active(Normal().mUnActive), !c.active);
    const auto& bar = c.active ? Normal().mActivedBar : Normal().mUnActiveBar;
    EXPECT_FLOAT_EQ(bar->GetValue(), c.value);
    EXPECT_EQ(Label(c.active ? Normal().mActivedBarValue : Normal().mUnActiveBarValue), c.bar);
    if (c.active) {
      EXPECT_EQ(Label(Normal().mActivedType), c.type);
    }
    EXPECT_EQ(Ctl().mNormalPanelSheet, c.sheet);
    EXPECT_TRUE(Active(Normal().mSheets[static_cast<std::size_t>(c.sheet - 1)].mSelected));
    // The first option's count tells which tier's prizes are listed: sheet 2 gives X201.
    EXPECT_EQ(Label(Normal().mItems[0].mNum), "X" + std::to_string(c.sheet * 100 + 1));
    ASSERT_TRUE(Click(kClose));
    StepFor(1);
  }
  EXPECT_EQ(TraceOf("Sound.Wnd:").back(), "Sound.Wnd:" + std::string(SoundManager::WNDSOUND_CLOSE1));
}

// With no progress the window opens on sheet 1, so the click on tab 3 is a real change. Tab names
// come from the string table, so tab 6 has one without a tier row.
TEST_F(LotteryTest, TabsShowTheTierNamesAndAnotherTabShowsItsPrizes) {
  Progress(0, 0);
  Open();
  EXPECT_EQ(Label(Normal().mSheets[1].mNormalLabel), "[i]T2[/i]");
  EXPECT_EQ(Label(Normal().mSheets[5].mSelectedLabel), "[i]T6[/i]");
  ASSERT_TRUE(Click("LotteryWndNew/NormalPanel/Sheet3Btn"));
  EXPECT_EQ(Ctl().mNormalPanelSheet, 3);
  EXPECT_TRUE(Active(Normal().mSheets[2].mSelected));
  EXPECT_FALSE(Active(Normal().mSheets[0].mSelected));
  EXPECT_EQ(Label(Normal().mItems[5].mNum), "X306");
  // The counters change while the window shows: the progress follows; hidden it is left alone.
  Progress(5, 0);
  Ctl().RefreshNormalPanelBase();
  EXPECT_EQ(Label(Normal().mUnActiveBarValue), "[i]5/10[/i]");
}

// The note and the question name the missing score: 40 leaves 60 to tier 1, and 600 leaves 400 to
// tier 3 while tier 2 can already be drawn. At 1000 no higher tier is left to wait for, so no
// question comes.
TEST_F(LotteryTest, BeginAsksOrStartsByTheTierReached) {
  const struct {
    std::int32_t fish;
    std::int64_t score;
    std::string box;
    bool startsAtOnce;
  } cases[] = {
      {9, 2000, "", false},                           // too few fish: nothing
      {10, 40, "need 60 for T1", false},              // no tier: only the note
      {10, 600, "need 400 for T3, draw T2?", false},  // a middle tier: the question
      {10, 1000, "", true},                           // the last tier exactly: at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    Progress(c.fish, c.score);
    Open();
    Trace().clear();
    if (c.fish < kNeedFish) {
      // The begin button is not on screen below the threshold; a begin command does nothing.
      EXPECT_FALSE(Active(Normal().mActived));
      Ctl().OnBegin();
      StepFor(0.5);
      EXPECT_EQ(TraceOf("Socket."), Strings{});
      EXPECT_EQ(Box(), "");
      Ctl().HideWnd();
      StepFor(1);
      continue;
    }
    ASSERT_TRUE(Click(kBegin));
    StepFor(0.5);
    EXPECT_EQ(Box(), c.box);
    if (c.startsAtOnce) {
      EXPECT_EQ(TraceOf("Socket."), Strings{"Socket.LotteryStart"});
      // The cover goes up together with the request and would time out after 100 seconds.
      EXPECT_EQ(TraceOf("Waiting."), Strings{"Waiting.Show:100,delayed"});
    } else {
      EXPECT_EQ(TraceOf("Socket."), Strings{});
      if (!c.box.empty()) {
        ASSERT_TRUE(Click(kBoxOk));
        // OK on the note sends nothing, as 40 points reach no tier; OK on the question sends the
        // start.
        const Strings sent = c.score < 100 ? Strings{} : Strings{"Socket.LotteryStart"};
        EXPECT_EQ(TraceOf("Socket."), sent);
      }
    }
    Ctl().HideWnd();
    StepFor(1);
  }
}

// Fifty fish pass the threshold of ten, yet with no tier to draw the panel stays inactive; its bar
// is capped at 1 rather than 50/10.
TEST_F(LotteryTest, AnEmptyTableShowsAnInactiveBarAndBeginDoesNothing) {
  PutTiers({});
  Progress(50, 5000);
  Open();
  EXPECT_FALSE(Active(Normal().mActived));
  EXPECT_TRUE(Active(Normal().mUnActive));
  EXPECT_FLOAT_EQ(Normal().mUnActiveBar->GetValue(), 1.0f);
  Ctl().OnBegin();
  StepFor(0.5);
  EXPECT_EQ(TraceOf("Socket."), Strings{});
  EXPECT_EQ(Box(), "");
  // A threshold of 0 reads as reached: a full bar rather than a division by zero.
  PutTiers({100});
  // This row leaves LotteryNeedFishNum unset and takes the place of the threshold from SetUp.
  std::vector<ZR_ConstantConfig> constants(1);
  constants[0].ID = 1;
  Put<ZR_ConstantConfigManager>(constants);
  Progress(0, 0);
  Ctl().ShowWnd();
  StepFor(0.5);
  EXPECT_TRUE(Active(Normal().mActived));
  EXPECT_FLOAT_EQ(Normal().mActivedBar->GetValue(), 0.0f);
}

// Three fish keep the check button on screen. With a score of 0 a fresh opening would select sheet
// 1, so sheet 3 after the return proves that the choice was kept.
TEST_F(LotteryTest, TheFishListHidesTheWindowAndBringsItBackOnItsSheet) {
  Progress(3, 0);
  Open();
  ASSERT_TRUE(Click("LotteryWndNew/NormalPanel/Sheet3Btn"));
  ASSERT_TRUE(Click(kCheck));
  EXPECT_EQ(TraceOf("FishList."), Strings{"FishList.Show"});
  StepFor(0.5);
  EXPECT_FALSE(Wnd().isShow());
  ASSERT_TRUE(mFishList->mCallback);
  mFishList->mCallback(GLOBAL::Params{});
  StepFor(1);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Ctl().mNormalPanelSheet, 3);
  EXPECT_EQ(Label(Normal().mItems[0].mNum), "X301");
}

// Results and picks each take the first, a middle and the last index, giving nine full draws in
// the same room.
TEST_F(LotteryTest, ADrawRevealsTheWonOptionUnderThePickAndEndsWithTheRoomAndThePopup) {
  for (const int result : {0, 3, 5}) {
    for (const int pick : {0, 2, 5}) {
      SCOPED_TRACE(std::to_string(result) + " under " + std::to_string(pick));
      // Each pair gets its own seed, such as 24 for result 3 under pick 2, so the random choices
      // of a failing pair repeat on the next run.
      engine::Random::InitState(static_cast<std::uint32_t>(result * 7 + pick + 1));
      Progress(10, 1000);
      Open();
      ASSERT_TRUE(Click(kBegin));
      // Drops the start request and the cover's show, so that the later checks find just the hide
      // and the pick.
      Trace().clear();
      Start(3);
      EXPECT_TRUE(Ctl().mIsDrawing);
      EXPECT_TRUE(P(awardplay::kMine).mIsFreeLotterying);
      EXPECT_EQ(TraceOf("Sound.Pause"), Strings{"Sound.Pause"});
      EXPECT_EQ(TraceOf("Waiting."), Strings{"Waiting.Hide"});
      EXPECT_EQ(Cards(), (Strings{"X301", "X302", "X303", "X304", "X305", "X306"}));
      EXPECT_FLOAT_EQ(Draw().mMusic->GetVolume(), 0.25f);
      EXPECT_FLOAT_EQ(Draw().mNormalTick->GetVolume(), 0.75f);
      ToPick();
      ASSERT_TRUE(Click(CardPath(pick)));
      EXPECT_EQ(TraceOf("Socket."), Strings{"Socket.Lottery:" + std::to_string(pick)});
      // The modulo wraps the last card to the first: after pick 5 the second tap goes to card 0.
      Click(CardPath((pick + 1) % 6));  // a second tap is not taken
      EXPECT_EQ(TraceOf("Socket.").size(), 1u);
      Result(3, pick, result);
      const std::string won = "X30" + std::to_string(result + 1);
      EXPECT_EQ(Label(Draw().mRevealView.mNum), won);
      EXPECT_FALSE(Active(Draw().mCards[static_cast<std::size_t>(pick)].mGo));
      // The five other cards hold the other five options.
      Strings others;
      for (std::size_t k = 0; k < 6; ++k)
        if (static_cast<int>(k) != pick) others.push_back(Label(Draw().mCards[k].mNum));
      others.push_back(won);
      // Sorted because the places of the losing options are not fixed; with the won one added, the
      // six must be complete and without a repeat.
      std::sort(others.begin(), others.end());
      EXPECT_EQ(others, (Strings{"X301", "X302", "X303", "X304", "X305", "X306"}));
      // The result uses up the whole score, so each pass sets Progress anew.
      EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum, 0);
      EXPECT_FALSE(Active(Draw().mResultClose));
      StepFor(1.25);
      EXPECT_EQ(Draw().mStatu, LotteryWnd::DrawPanel::REVEALED);
      Trace().clear();
      ASSERT_TRUE(Click(kDrawClose));
      EXPECT_FALSE(Ctl().mIsDrawing);
      EXPECT_FALSE(P(awardplay::kMine).mIsFreeLotterying);
      EXPECT_EQ(TraceOf("Sound.UnPause"), Strings{"Sound.UnPause"});
      // Result 3 is option 4 and gives Prize:34x304; substr drops the X of the label.
      EXPECT_EQ(TraceOf("Prize:"), Strings{"Prize:" + std::to_string(30 + result + 1) + "x" + won.substr(1)});
      StepFor(1);
      EXPECT_FALSE(Wnd().isShow());
    }
  }
}

// No button is pressed: the server's start opens the draw and the clocks run out in turn, 10
// seconds before the cards turn, 15 for the pick, and then the one for the close.
TEST_F(LotteryTest, TheClockStartsTheTurnPicksARandomCardAndClosesByItself) {
  Progress(10, 600);
  Open();
  Start(2);
  EXPECT_EQ(Label(Draw().mCountDown), "[b]10[/u]");
  StepFor(6.0);  // 3.875 s left: the label turns 4 with a normal tick
  EXPECT_EQ(Label(Draw().mCountDown), "[b]4[/u]");
  EXPECT_TRUE(Draw().mNormalTick->IsPlaying());
  EXPECT_FALSE(Draw().mFastTick->IsPlaying());
  StepFor(1.0);  // 2.875 s left: 3, a fast tick
  EXPECT_EQ(Label(Draw().mCountDown), "[b]3[/u]");
  EXPECT_TRUE(Draw().mFastTick->IsPlaying());
  // The remaining 2.875 seconds run out, and the label already shows the 15 of the pick while the
  // cards turn.
  StepFor(3.0);
  EXPECT_EQ(Draw().mStatu, LotteryWnd::DrawPanel::TURNING);
  EXPECT_EQ(Label(Draw().mCountDown), "[b]15[-]");
  EXPECT_EQ(Draw().mAnimator->GetCurrentStateName(), "LotteryDrawAniStartTurn");
  StepFor(3.5);
  ASSERT_EQ(Draw().mStatu, LotteryWnd::DrawPanel::PICKING);
  Trace().clear();
  StepFor(15.25);
  const Strings sent = TraceOf("Socket.");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Draw().mStatu, LotteryWnd::DrawPanel::CHOSEN);
  // The request text ends in the chosen index, a single digit from 0 to 5.
  const int pick = sent[0].back() - '0';
  EXPECT_GE(pick, 0);
  EXPECT_LE(pick, 5);
  // Option 3 of type 2 is cost: the room shows its change, no popup.
  Result(2, pick, 2);
  StepFor(1.25);
  Trace().clear();
  // 15.75 seconds after the result the draw is still open; one second more closes it without a
  // click.
  StepFor(14.5);
  EXPECT_TRUE(Ctl().mIsDrawing);
  StepFor(1);
  EXPECT_FALSE(Ctl().mIsDrawing);
  EXPECT_FALSE(P(awardplay::kMine).mIsFreeLotterying);
  EXPECT_EQ(TraceOf("Sound.UnPause"), Strings{"Sound.UnPause"});
  EXPECT_EQ(TraceOf("Prize:"), Strings{});
}

TEST_F(LotteryTest, ResultIndexesOutOfRangeRevealAndGiveTheLastOption) {
  // A result outside 0 to 5 counts as the last option, so 7 and -1 both give X306. A selected
  // index outside the range, such as 9 or -3, gives way to the card that was clicked, here card 4.
  const struct { int selected, result, shownUnder; } cases[] = {{1, 7, 1}, {1, -1, 1}, {9, 0, 4}, {-3, 2, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.selected) + "/" + std::to_string(c.result));
    Progress(10, 1000);
    Open();
    Start(3);
    ToPick();
    ASSERT_TRUE(Click(CardPath(c.shownUnder == 4 ? 4 : 1)));
    const std::int64_t before = PlayerDataGLOBAL::ItemNum(36);
    Result(3, c.selected, c.result);
    const int option = c.result >= 0 && c.result <= 5 ? c.result + 1 : 6;
    EXPECT_EQ(Label(Draw().mRevealView.mNum), "X30" + std::to_string(option));
    EXPECT_FALSE(Active(Draw().mCards[static_cast<std::size_t>(c.shownUnder)].mGo));
    if (option == 6) {
      EXPECT_EQ(PlayerDataGLOBAL::ItemNum(36), before + 306);  // what the room credits
    }
    StepFor(1.25);
    Trace().clear();
    ASSERT_TRUE(Click(kDrawClose));
    EXPECT_EQ(TraceOf("Prize:"),
              Strings{"Prize:3" + std::to_string(option) + "x30" + std::to_string(option)});
    StepFor(1);
  }
}

// Two flags end apart: the time-out clears the controller's mIsDrawing and closes the window,
// while the player's mIsFreeLotterying stays set until the server's result arrives.
TEST_F(LotteryTest, APickNeverAnsweredEndsTheDrawAndItsLateResultStillEndsTheRoomsDisplay) {
  Progress(10, 1000);
  Open();
  Start(3);
  ToPick();
  ASSERT_TRUE(Click(CardPath(2)));
  ASSERT_TRUE(mWaiting->mTimeOut);
  Trace().clear();
  mWaiting->mTimeOut();  // 100 s without an answer
  StepFor(1);
  EXPECT_FALSE(Ctl().mIsDrawing);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(TraceOf("Sound.UnPause"), Strings{"Sound.UnPause"});
  EXPECT_EQ(TraceOf("Prize:"), Strings{});
  EXPECT_TRUE(P(awardplay::kMine).mIsFreeLotterying);  // the room still waits
  Result(3, 2, 4);
  EXPECT_FALSE(P(awardplay::kMine).mIsFreeLotterying);
  // With the window gone the popup comes on the result itself: index 4 is option 5 of type 3.
  EXPECT_EQ(TraceOf("Prize:"), Strings{"Prize:35x305"});
  EXPECT_FALSE(Wnd().isShow());
  // A late cost prize ends the room's display without a popup.
  Trace().clear();
  Start(2);
  ToPick();
  ASSERT_TRUE(Click(CardPath(0)));
  mWaiting->mTimeOut();
  Result(2, 0, 2);
  EXPECT_FALSE(P(awardplay::kMine).mIsFreeLotterying);
  EXPECT_EQ(TraceOf("Prize:"), Strings{});
}

// The window is closed while the begin request is unanswered. The late start must show it again on
// the draw panel, whose close button then clears mIsDrawing.
TEST_F(LotteryTest, ALateStartOpensTheWindowSoThatItsCloseEndsTheDrawingFlag) {
  Progress(10, 1000);
  Open();
  ASSERT_TRUE(Click(kBegin));
  ASSERT_TRUE(Click(kClose));
  StepFor(1);
  ASSERT_FALSE(Wnd().isShow());
  Start(3);
  StepFor(1);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(Draw().mShowState);
  EXPECT_TRUE(Ctl().mIsDrawing);
  ToPick();
  ASSERT_TRUE(Click(CardPath(1)));
  Result(3, 1, 0);
  StepFor(1.25);
  ASSERT_TRUE(Click(kDrawClose));
  EXPECT_FALSE(Ctl().mIsDrawing);
  StepFor(1);
  EXPECT_FALSE(Wnd().isShow());
  // The next opening starts on the normal panel.
  Open();
  EXPECT_TRUE(Normal().mShowState);
  EXPECT_FALSE(Draw().mShowState);
}

}  // namespace
}  // namespace basetest::lottery
