// The novice guide's steps on the manual clock: the untouched road with its timings, real and
// automatic shots, late first catches, skipping, and the single end report.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "tasks/NoviceGuideWndKit.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace noviceguidetest {
namespace {

// The time of a call, from its "@t" suffix.
double At(const std::string& call) { return std::stod(call.substr(call.find('@') + 1)); }

// Nothing is pressed, so every step advances by its own timer. The reply is queued up front
// because the report goes out during the walk, on leaving step 5.
TEST_F(NoviceGuideWndTest, AnUntouchedGuideWalksToTheLastStepAndReportsOnce) {
  ReplyRecord(kCoins + kReward);
  const double start = engine::Time::time();
  Open();
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_EQ(ShownStep(), 0);
  EXPECT_EQ(Wnd().mStatu, 0);
  EXPECT_FALSE(Wnd().mQuickSecondSurePanel.mShowState);
  EXPECT_NE(widgets::DumpTree().find("NoviceGuideWnd/Step0"), std::string::npos);

  // Step changes with their times, until the last step shows.
  std::vector<std::pair<int, double>> steps;
  int last = 0;
  // 400 frames of 0.25 s make 100 s, enough for the 82 s road while still ending the loop if the
  // guide gets stuck.
  for (int i = 0; i < 400 && Wnd().mStatu != 18; ++i) {
    NoviceGuideWndTest::Frame();
    // Only changes of the visible step are recorded, so the list shows each step once with the
    // time of the frame after which it was first seen.
    if (ShownStep() != last) {
      last = ShownStep();
      steps.push_back({last, engine::Time::time() - start});
    }
  }
  ASSERT_EQ(Wnd().mStatu, 18) << widgets::DumpTree();
  // 0.5 + 10 (self-press) + 0.5 → step 1; 0.5 + 10 → step 2; 5 s without a catch, 3 s, 0.5
  // → step 3; 0.5 + 10 → level-up, 0.5 → big fish, 4 → step 4; 0.5 + 10 → Lock, 16 → step 5;
  // 0.5 + 10 → the report and step 6.
  const std::vector<std::pair<int, double>> expected{{1, 11}, {2, 21.5}, {3, 30}, {4, 45}, {5, 71.5}, {6, 82}};
  // A fatal check, because the loop below indexes both lists by the same position.
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].first, expected[i].first);
    // Changes are noticed only at frame ends, so a time may be off by one whole frame; the tiny
    // extra absorbs floating-point error.
    EXPECT_NEAR(steps[i].second, expected[i].second, kDt + 1e-6) << "step " << steps[i].first;
  }
  const Strings names = Names(Calls());
  Strings game;
  for (const std::string& n : names)
    if (n.rfind("Waiting", 0) != 0) game.push_back(n);
  EXPECT_EQ(game, (Strings{"Fire:straight", "CannonLevelUp", "ProduceBigFish", "UseSkill:1", "Finish", "Finish"}));
  // The automatic shot belongs to the end of step 1's wait, the same moment at which step 2
  // appears.
  EXPECT_NEAR(At(CallsOf("Fire:")[0]) - start, 21.5, kDt + 1e-6);
  // Step 4 appears at 45 s, and 0.5 + 10 s later the skill is used: 55.5 s. The 16 s that follow
  // lead to step 5 at 71.5 s.
  EXPECT_NEAR(At(CallsOf("UseSkill:")[0]) - start, 55.5, kDt + 1e-6);

  // One report: the seat's coins plus the reward; the reply's record is installed.
  ASSERT_TRUE(RunUntil([this] { return FinishRequests().size() == 1 && !WaitingWndController::Instance().IsShow(); }));
  EXPECT_EQ(FinishRequests()[0]["Data"]["GoldNum"], kCoins + kReward);
  // The first 25 characters run up to and including the '@', which also proves that no ",callback"
  // follows "delayed".
  EXPECT_EQ(CallsOf("Waiting.Show:")[0].substr(0, 25), "Waiting.Show:100,delayed@");
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), kCoins + kReward);

  // Step 6 waits without a limit for its button.
  for (int i = 0; i < 400; ++i) NoviceGuideWndTest::Frame();
  EXPECT_EQ(Wnd().mStatu, 18);
  EXPECT_EQ(ShownStep(), 6);
  EXPECT_EQ(FinishRequests().size(), 1u);
  Calls().clear();
  ASSERT_TRUE(Click("NoviceGuideWnd/Step6/AniMove/NextBtn")) << widgets::DumpTree();
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Names(Calls()), (Strings{"Manager.Clear", "Background:2", "Waiting.Show:100,at once", "GotoGround:1"}));
  EXPECT_EQ(RoomPlayPhase::Instance().mCurrentRoom, nullptr);
  EXPECT_EQ(RoomPlayPhase::Instance().mGroundID, 0);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel, 2);
}

// Walks the same road with presses and catches, so each move must come from the input and not from
// a timer. The handlers are also called outside their states, where they must change nothing.
TEST_F(NoviceGuideWndTest, ARealClickTurnsTheCannonAndButtonsActOnlyInTheirStates) {
  Open();
  // Step 1's button before its state does nothing; the first step's button moves on.
  ASSERT_TRUE(RunToState(1));
  // The handlers are called directly because the buttons of later steps are not on screen yet. In
  // state 1 all five must be ignored.
  Wnd().OnClickSetp2Next(true);
  Wnd().OnClickCannonLevelUp();
  Wnd().OnClickSetp5Next();
  Wnd().OnClickSetp6Next();
  Wnd().OnClickSetp7Next();
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Wnd().mStatu, 1);
  ASSERT_TRUE(Click("NoviceGuideWnd/Step0/NextBtn")) << widgets::DumpTree();
  EXPECT_EQ(Wnd().mStatu, 2);
  ASSERT_TRUE(RunToState(4));
  EXPECT_EQ(ShownStep(), 1);
  ASSERT_TRUE(Click("NoviceGuideWnd/Step1/NextBtn"));
  // A click fires with "turn", whereas the automatic shot in the untouched walk fires "straight".
  EXPECT_EQ(Names(CallsOf("Fire:")), (Strings{"Fire:turn"}));
  EXPECT_EQ(Wnd().mStatu, 6);
  EXPECT_EQ(ShownStep(), 2);
  // Step 2's fire button shoots while in 6 or 7.
  ASSERT_TRUE(Click("NoviceGuideWnd/Step2/NextBtn"));
  EXPECT_EQ(Names(CallsOf("Fire:")), (Strings{"Fire:turn", "Fire:turn"}));
  // The first small catch moves on at once, not after 5 s.
  const double caught = engine::Time::time();
  // Reported by hand, since no fish is simulated here; the state must change within the call,
  // before the next frame.
  Controller().FirstKillSmallFish();
  EXPECT_EQ(Wnd().mStatu, 7);
  ASSERT_TRUE(RunToState(10));
  EXPECT_NEAR(engine::Time::time() - caught, 4, kDt + 1e-6);  // 3 + 0.5 + 0.5
  EXPECT_EQ(ShownStep(), 3);
  ASSERT_TRUE(Click("NoviceGuideWnd/Step3/CannonLevelUpBtn"));
  EXPECT_EQ(Names(CallsOf("CannonLevelUp")), (Strings{"CannonLevelUp"}));
  EXPECT_EQ(Wnd().mStatu, 11);
  ASSERT_TRUE(Click("NoviceGuideWnd/Step3/NextBtn"));
  // Step 3's fire button works in state 11, right after the level-up, and makes this the third
  // shot.
  EXPECT_EQ(CallsOf("Fire:").size(), 3u);
  ASSERT_TRUE(RunToState(14));
  ASSERT_TRUE(Click("NoviceGuideWnd/Step4/NextBtn"));
  EXPECT_EQ(Names(CallsOf("UseSkill:")), (Strings{"UseSkill:1"}));
  // The first big catch: firing off, step 5 after 2.5 s and 0.5 s more.
  Controller().FirstKillBigFish();
  // State 100 is an interim state that stops the 16 s wait for a catch.
  EXPECT_EQ(Wnd().mStatu, 100);
  EXPECT_EQ(Names(CallsOf("Finish")), (Strings{"Finish"}));
  // The 5 s bound is well under those 16 s, so reaching state 17 in time shows that the catch cut
  // the wait short.
  ASSERT_TRUE(RunToState(17, 5));
  EXPECT_EQ(ShownStep(), 5);
  ASSERT_TRUE(Click("NoviceGuideWnd/Step5/NextBtn"));
  EXPECT_EQ(Wnd().mStatu, 18);
  EXPECT_EQ(ShownStep(), 6);
  // No reply was queued, so the server answers with null Data; the test therefore stops at the
  // request and does not look at the record.
  ASSERT_TRUE(RunUntil([this] { return FinishRequests().size() == 1; }));
}

// A small catch that comes after the big fish is out sends the guide from state 12 back to 7 and
// through step 3 again.
TEST_F(NoviceGuideWndTest, ALateSmallCatchReplaysTheLevelUpOnce) {
  Open();
  ASSERT_TRUE(RunToState(12));  // the big fish is out
  EXPECT_EQ(ShownStep(), 3);
  Calls().clear();
  Controller().FirstKillSmallFish();
  EXPECT_EQ(Wnd().mStatu, 7);
  // The way back takes 3 + 0.5 s to step 3, 0.5 + 10 s to the level-up, 0.5 s to the big fish, 4 s
  // to step 4 and 0.5 s to state 14: 19 s, within the 30 allowed.
  ASSERT_TRUE(RunToState(14, 30));
  EXPECT_EQ(ShownStep(), 4);
  // The calls were cleared before the catch, so this is the replay alone: one level-up, one big
  // fish and no further shot.
  EXPECT_EQ(Names(Calls()), (Strings{"CannonLevelUp", "ProduceBigFish"}));
}

TEST_F(NoviceGuideWndTest, ALateBigCatchShowsStepFiveAgainWithoutASecondReport) {
  ReplyRecord(kCoins + kReward);
  Open();
  ASSERT_TRUE(RunToState(18));
  // The first report must be fully answered before the late catch, or a second one could not be
  // told from a slow first.
  ASSERT_TRUE(RunUntil([this] { return FinishRequests().size() == 1 && !WaitingWndController::Instance().IsShow(); }));
  Controller().FirstKillBigFish();
  ASSERT_TRUE(RunToState(16, 5));
  EXPECT_EQ(ShownStep(), 5);
  // Step 5 presses itself after 0.5 + 10 s and returns to the last step; 15 s leave room for that.
  ASSERT_TRUE(RunToState(18, 15));
  EXPECT_EQ(ShownStep(), 6);
  // The predicate is never true, so each round uses up its 5 ms. The 20 rounds give a wrongly sent
  // second report real time to reach the server before the count.
  for (int i = 0; i < 20; ++i) RunUntil([] { return false; }, std::chrono::milliseconds(5));
  EXPECT_EQ(FinishRequests().size(), 1u);
  EXPECT_EQ(CallsOf("Waiting.Show:100,delayed").size(), 1u);
}

// Opens the skip panel three times: Continue and Close merely hide it, and only its own skip
// button ends the guide.
TEST_F(NoviceGuideWndTest, SkippingShowsThePanelThenReportsOnceAndShowsTheLastStep) {
  Open();
  ASSERT_TRUE(RunToState(4));
  ASSERT_TRUE(Click("NoviceGuideWnd/Step1/JumpOverBtn"));
  EXPECT_TRUE(Wnd().mQuickSecondSurePanel.mShowState);
  // The steps go on behind the panel.
  ASSERT_TRUE(RunToState(6, 11));
  ASSERT_TRUE(Click("NoviceGuideWnd/QuickSecondSurePanel/AniMove/ContinueBtn"));
  EXPECT_FALSE(Wnd().mQuickSecondSurePanel.mShowState);
  ASSERT_TRUE(Click("NoviceGuideWnd/Step2/JumpOverBtn"));
  ASSERT_TRUE(Click("NoviceGuideWnd/QuickSecondSurePanel/AniMove/CloseBtn"));
  EXPECT_FALSE(Wnd().mQuickSecondSurePanel.mShowState);
  EXPECT_TRUE(FinishRequests().empty());

  Calls().clear();
  ASSERT_TRUE(Click("NoviceGuideWnd/Step2/JumpOverBtn"));
  ASSERT_TRUE(Click("NoviceGuideWnd/QuickSecondSurePanel/AniMove/JumpOverBtn"));
  EXPECT_FALSE(Wnd().mQuickSecondSurePanel.mShowState);
  // Confirming jumps from step 2 straight to the last state without passing through the steps
  // between.
  EXPECT_EQ(Wnd().mStatu, 18);
  EXPECT_EQ(ShownStep(), 6);
  EXPECT_EQ(Names(CallsOf("Finish")), (Strings{"Finish"}));
  ASSERT_TRUE(RunUntil([this] { return FinishRequests().size() == 1; }));
}

// The end report is sent once per showing, whichever of its two triggers comes first; mEndReported
// holds that and opening the window again clears it.
TEST_F(NoviceGuideWndTest, SkippingAfterTheStepFiveReportSendsNothingMore) {
  ReplyRecord(kCoins + kReward);
  Open();
  ASSERT_TRUE(RunToState(17));
  // Called directly in state 17, the one in which step 5's button acts, so the report goes out
  // without the 10 s wait.
  Wnd().OnClickSetp6Next();
  ASSERT_TRUE(RunUntil([this] { return FinishRequests().size() == 1 && !WaitingWndController::Instance().IsShow(); }));
  // The last step has no skip button of its own; the panel's still reports through the window.
  Wnd().OnClickJumpOver();
  ASSERT_TRUE(Wnd().mQuickSecondSurePanel.mShowState);
  ASSERT_TRUE(Click("NoviceGuideWnd/QuickSecondSurePanel/AniMove/JumpOverBtn")) << widgets::DumpTree();
  for (int i = 0; i < 20; ++i) RunUntil([] { return false; }, std::chrono::milliseconds(5));
  EXPECT_EQ(FinishRequests().size(), 1u);

  // A new showing may report again.
  Controller().HideWnd();
  Open();
  EXPECT_FALSE(Wnd().mEndReported);
}

// The message counts steps from 1 while ShownStep counts from 0, so a value of 4 shows index 3.
TEST_F(NoviceGuideWndTest, ARefreshWhileShownSetsTheOneBasedStep) {
  Open();
  NoviceGuideWndUpdateMsg msg;
  msg.updateShowStep = true;
  msg.mShowStep = 4;
  Controller().HandleMessage(&msg);
  EXPECT_EQ(ShownStep(), 3);
  // With the flag off, the step number must be ignored even though it names a different step.
  msg.updateShowStep = false;
  msg.mShowStep = 2;
  Controller().HandleMessage(&msg);
  EXPECT_EQ(ShownStep(), 3);
  // Unknown commands are ignored.
  Message other;
  other.cmd = 9;
  Controller().HandleMessage(&other);
  EXPECT_TRUE(Wnd().isShow());
}

TEST_F(NoviceGuideWndTest, EveryShowingStartsOverWithItsDrawingOrder) {
  Open();
  ASSERT_TRUE(RunToState(4));
  // The panel is left open on purpose, so hiding the window has something to clean up.
  Wnd().OnClickJumpOver();
  Controller().HideWnd();
  EXPECT_FALSE(Wnd().mQuickSecondSurePanel.mShowState) << "hiding hides the panel";
  Open();
  EXPECT_EQ(Wnd().mStatu, 0);
  EXPECT_EQ(ShownStep(), 0);
  EXPECT_FALSE(Wnd().mQuickSecondSurePanel.mShowState);
  // Each window depth spans 100 sorting orders. At depth 3 the first element draws at 300, the
  // three figures at 301 and the last at 310, all below the 400 of the next depth.
  const int base = Wnd().depth() * 100;
  ASSERT_NE(Wnd().mResetDepth1.Get(), nullptr);
  EXPECT_EQ(Wnd().mResetDepth1.Get()->GetSortingOrder(), base);
  for (engine::Armature* figure : {Wnd().mResetDepth2.Get(), Wnd().mResetDepth3.Get(), Wnd().mResetDepth4.Get()}) {
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetSortingOrder(), base + 1);
  }
  ASSERT_NE(Wnd().mResetDepth5.Get(), nullptr);
  EXPECT_EQ(Wnd().mResetDepth5.Get()->GetSortingOrder(), base + 10);
}

TEST_F(NoviceGuideWndTest, VoiceClipsPlayFromTheBuiltInFolder) {
  Open();
  engine::AudioSource* voice = Wnd().mUISoundSource.Get();
  ASSERT_NE(voice, nullptr);
  // The clip may arrive some time after the window opens, so it is awaited in real time instead of
  // being checked at once.
  ASSERT_TRUE(RunUntil([voice] { return voice->HasClip(); }));
  // Clips are named from 1 while steps count from 0: step 0 plays "1", and step 1, shown in state
  // 4, plays "2".
  EXPECT_EQ(voice->GetClipName(), "1");
  EXPECT_FALSE(voice->GetLoop());
  ASSERT_TRUE(RunToState(4));
  ASSERT_TRUE(RunUntil([voice] { return voice->GetClipName() == "2"; }));
  // Step 6 stops the voice.
  Wnd().SetStep(6);
  EXPECT_FALSE(voice->IsPlaying());
}

}  // namespace
}  // namespace noviceguidetest
