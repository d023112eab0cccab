#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTest.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "engine/Time.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace popuptest {
namespace {

constexpr const char* COVER = "WaitingWnd UIPanel layer=4\n";
constexpr const char* SPINNER =
    "WaitingWnd UIPanel layer=4\n"
    "  WaitingWnd/AniObj UISprite waiting_spinner\n";

class WaitingTest : public PopupTest {
 protected:
  WaitingWndController& Waiting() { return WaitingWndController::Instance(); }
  WaitingWnd& Wnd() { return WaitingWnd::Instance(); }
  bool Spinner() { return Wnd().mCoverEffect && Wnd().mCoverEffect->GetActiveSelf(); }
  bool Closing() { return Wnd().mWndAniCon && Wnd().mWndAniCon->IsInState("Close"); }
};

// A quick reply: the cover goes at once and no animation was ever seen.
TEST_F(WaitingTest, AHideWithinTheDelayEndsAtOnceWithoutTheSpinner) {
  Waiting().ShowWnd(100, true, nullptr);
  EXPECT_TRUE(Waiting().IsShow());
  EXPECT_EQ(widgets::DumpTree(), COVER);
  Run(1.4);
  EXPECT_FALSE(Spinner());
  Waiting().HideWnd();
  EXPECT_FALSE(Waiting().IsShow());
  EXPECT_FALSE(Closing());
  EXPECT_EQ(widgets::DumpTree(), "");
  EXPECT_TRUE(Stack().empty());
}

// A slow reply: the spinner comes after 1.5 s; hiding then plays its close for 0.3 s.
TEST_F(WaitingTest, TheDelayedSpinnerShowsAfterTheDelayAndClosesWithItsAnimation) {
  Waiting().ShowWnd(100, true, nullptr);
  Run(1.6);
  EXPECT_TRUE(Spinner());
  EXPECT_EQ(widgets::DumpTree(), SPINNER);
  Waiting().HideWnd();
  EXPECT_TRUE(Closing());
  Run(0.25);
  EXPECT_TRUE(Waiting().IsShow());
  Run(0.1);
  EXPECT_FALSE(Waiting().IsShow());
  EXPECT_EQ(widgets::DumpTree(), "");
}

TEST_F(WaitingTest, WithoutTheDelayTheSpinnerIsThereAtOnceAndHidingAlwaysCloses) {
  Waiting().ShowWnd(100, false, nullptr);
  EXPECT_TRUE(Spinner());
  EXPECT_EQ(widgets::DumpTree(), SPINNER);
  Waiting().HideWnd();
  EXPECT_TRUE(Waiting().IsShow());
  Run(0.35);
  EXPECT_FALSE(Waiting().IsShow());
}

// The time-out ends every wait: the callback is told once the time has passed, every frame
// until the cover goes; a callback that hides the cover is told once.
TEST_F(WaitingTest, TheTimeOutCallbackRunsOnlyOnceTheTimeHasPassed) {
  int calls = 0;
  Waiting().ShowWnd(2, true, [&] { ++calls; });
  Run(1.95);
  EXPECT_EQ(calls, 0);
  Run(0.1);
  EXPECT_GE(calls, 1);
  const int before = calls;
  Run(0.15);
  EXPECT_EQ(calls, before + 3);
  Waiting().HideWnd();
  Run(1.0);
  EXPECT_EQ(calls, before + 3);

  int hides = 0;
  Waiting().ShowWnd(1, true, [&] {
    ++hides;
    Waiting().HideWnd();
  });
  Run(2.0);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(Waiting().IsShow());
}

// A wait nobody answers and nobody gave a callback for: the cover ends itself at the
// time-out instead of blocking every touch for ever.
TEST_F(WaitingTest, WithoutACallbackTheCoverEndsItselfAtTheTimeOut) {
  Waiting().ShowWnd(3, true, nullptr);
  Run(2.9);
  EXPECT_TRUE(Waiting().IsShow());
  EXPECT_TRUE(Spinner());
  Run(0.2);
  EXPECT_TRUE(Closing());  // the spinner was up: it closes with its animation
  Run(0.35);
  EXPECT_FALSE(Waiting().IsShow());
  EXPECT_EQ(widgets::DumpTree(), "");
  EXPECT_TRUE(Stack().empty());
}

// The time-out that ends a wait keeps coming every frame until the cover is gone; it must
// not cut the close it started short: the spinner still plays its full 0.3 s close.
TEST_F(WaitingTest, ACoverEndedByItsTimeOutKeepsItsWholeClose) {
  Waiting().ShowWnd(2, false, nullptr);
  Run(1.9);
  for (int i = 0; i < 20 && !Closing(); ++i) Step(0.02);  // the time passes: the close starts
  ASSERT_TRUE(Closing());
  const double closeStart = engine::Time::time();
  int frames = 0;
  while (Waiting().IsShow() && frames < 40) {
    Step(0.02);
    ++frames;
  }
  EXPECT_FALSE(Waiting().IsShow());
  EXPECT_NEAR(engine::Time::time() - closeStart, WaitingWnd::CLOSE_TIME, 0.021);
  // A hide asked for during the close keeps its time too.
  Waiting().ShowWnd(100, false, nullptr);
  Waiting().HideWnd();
  Run(0.1);
  Waiting().HideWnd();
  EXPECT_TRUE(Waiting().IsShow());
  Run(0.25);
  EXPECT_FALSE(Waiting().IsShow());
}

// A time-out of 0 or less: no delayed spinner and no time-out; the caller ends the wait.
TEST_F(WaitingTest, ANonPositiveTimeOutTurnsOffTheSpinnerDelayAndTheTimeOut) {
  for (float timeout : {0.0f, -1.0f}) {
    SCOPED_TRACE(timeout);
    int calls = 0;
    Waiting().ShowWnd(timeout, true, [&] { ++calls; });
    Run(5);
    EXPECT_FALSE(Spinner());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Waiting().IsShow());
    Waiting().HideWnd();
    EXPECT_FALSE(Waiting().IsShow());
  }
}

TEST_F(WaitingTest, ForceHideEndsEvenTheCloseAnimationAtOnce) {
  int calls = 0;
  Waiting().ShowWnd(100, false, [&] { ++calls; });
  Waiting().HideWnd();
  ASSERT_TRUE(Closing());
  Waiting().ForceHideWnd();
  EXPECT_FALSE(Waiting().IsShow());
  EXPECT_EQ(widgets::DumpTree(), "");

  Waiting().ShowWnd(0.5, false, [&] { ++calls; });
  Waiting().ForceHideWnd();  // drops the callback too
  Run(1.0);
  EXPECT_EQ(calls, 0);
}

// A new wait during the close animation cancels the close; a new wait while one runs
// restarts its clock; either way the window stands once on the stack.
TEST_F(WaitingTest, ANewWaitCancelsTheCloseAndRestartsTheClock) {
  Waiting().ShowWnd(100, false, nullptr);
  Waiting().HideWnd();
  ASSERT_TRUE(Closing());
  int calls = 0;
  Waiting().ShowWnd(2, true, [&] { ++calls; });
  Run(0.5);
  EXPECT_TRUE(Waiting().IsShow());
  EXPECT_EQ(Wnd().mStatu, WaitingWnd::STATU_WAITING);

  Run(1.2);
  Waiting().ShowWnd(2, true, [&] { ++calls; });
  Run(1.0);  // 2.7 s after the first wait began, 1 s into this one
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Spinner());
  EXPECT_EQ(Stack(), std::vector<std::string>{"WaitingWnd"});
  Run(1.1);
  EXPECT_GE(calls, 1);
}

// The cover takes the touches from the first frame, before any spinner shows.
TEST_F(WaitingTest, TheCoverKeepsTouchesFromEveryWindowBelow) {
  int answers = 0;
  SysMessageWndController::Instance().ShowNormalMsg1(
      "Buy?", [&](bool, std::shared_ptr<GLOBAL::Params>) { ++answers; }, true, nullptr);
  Waiting().ShowWnd(100, true, nullptr);
  EXPECT_FALSE(widgets::Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  EXPECT_EQ(answers, 0);
  Waiting().HideWnd();
  EXPECT_TRUE(widgets::Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace popuptest
