/*
 * Drives the centre tip through its controller and checks what a player would see and hear. A test
 * asks for a notice by text or by text id, moves time on with Run or Step, then reads the panel's
 * state and alpha, the widget dump, the window stack and the sound list. The state goes from
 * SHOWING to FADING to DONE, and the window hides itself at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTest.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"

namespace popuptest {
namespace {

class CenterTipsTest : public PopupTest {
 protected:
  SystemTipsWndController& Tips() { return SystemTipsWndController::Instance(); }
  CenterWordPanel& Word() { return SystemTipsWnd::Instance().mCenterWordPanel; }
  float Alpha() { return Word().panelNode()->GetComponent<widgets::UIPanel>()->GetAlpha(); }
};

// The whole expected dump, not a part of it: since tests compare for equality, another visible
// window or a leftover widget fails them too.
std::string TipDump(const std::string& text) {
  return "SystemTipsWnd UIPanel layer=4\n"
         "    SystemTipsWnd/CenterWordPanel/Bg UISprite tips_bar\n"
         "    SystemTipsWnd/CenterWordPanel/Label UILabel \"" +
         text + "\"\n";
}

// Fully visible for its time, then the fade, then gone by itself.
TEST_F(CenterTipsTest, ANoticeStaysItsTimeThenFadesAndGoes) {
  Texts({{2303, "Please enter your password."}});
  Tips().ShowCenterWordTips(2, 2303);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"open8"});
  EXPECT_EQ(widgets::DumpTree(), TipDump("Please enter your password."));

  Run(1.9);
  EXPECT_EQ(Word().mStatu, CenterWordPanel::STATU_SHOWING);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  Run(0.2);
  EXPECT_EQ(Word().mStatu, CenterWordPanel::STATU_FADING);
  // 2.3 s in all for a 2 s notice: part of the way through the fade, so the widgets must still be
  // drawn.
  Run(0.2);
  EXPECT_LT(Alpha(), 1);
  EXPECT_EQ(widgets::DumpTree(), TipDump("Please enter your password."));
  Run(0.3);
  EXPECT_EQ(Word().mStatu, CenterWordPanel::STATU_DONE);
  EXPECT_FALSE(SystemTipsWnd::Instance().isShow());
  EXPECT_EQ(widgets::DumpTree(), "");
  EXPECT_TRUE(Stack().empty());
}

TEST_F(CenterTipsTest, ATimeOfZeroFadesFromTheNextFrame) {
  Tips().ShowCenterWordTips(0, "Saved");
  EXPECT_EQ(Word().mStatu, CenterWordPanel::STATU_SHOWING);
  // The time runs out only in an update, so even a zero time leaves the state at SHOWING until one
  // frame has passed.
  Step();
  EXPECT_EQ(Word().mStatu, CenterWordPanel::STATU_FADING);
}

// No queue: a new notice takes the place of the one on screen and restarts its time, also
// while that one fades.
TEST_F(CenterTipsTest, ANewNoticeReplacesTheOneOnScreenAndRestartsTheTime) {
  Tips().ShowCenterWordTips(2, "first");
  Run(1.0);
  Tips().ShowCenterWordTips(2, "second");
  EXPECT_EQ(widgets::DumpTree(), TipDump("second"));
  Run(1.5);  // the first would be fading now
  EXPECT_EQ(Word().mStatu, CenterWordPanel::STATU_SHOWING);
  // 2.2 s since "second" was shown, just past its own 2 s, so the next notice arrives in mid-fade.
  Run(0.7);
  ASSERT_EQ(Word().mStatu, CenterWordPanel::STATU_FADING);
  Run(0.2);
  EXPECT_LT(Alpha(), 1);

  Tips().ShowCenterWordTips(3, "third");
  EXPECT_EQ(Word().mStatu, CenterWordPanel::STATU_SHOWING);
  // The lowered alpha must be put back, or the new text would start half faded.
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(widgets::DumpTree(), TipDump("third"));
  Run(2.9);
  EXPECT_EQ(Word().mStatu, CenterWordPanel::STATU_SHOWING);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  // Three notices in a row still leave a single stack entry.
  EXPECT_EQ(Stack(), std::vector<std::string>{"SystemTipsWnd"});
  Run(1.0);
  EXPECT_EQ(widgets::DumpTree(), "");
  EXPECT_TRUE(Stack().empty());
}

TEST_F(CenterTipsTest, EmptyTextsAndUnknownIdsShowNothingAndPlayNothing) {
  Texts({{10, ""}});
  Tips().ShowCenterWordTips(2, "");
  Tips().ShowCenterWordTips(2, 10);    // a row without text
  Tips().ShowCenterWordTips(2, 4040);  // no such row
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(SystemTipsWnd::Instance().mStatus, Window::WND_NONE);
  EXPECT_EQ(widgets::DumpTree(), "");
}

// A notice ends a wait: the waiting cover goes when a centre tip comes.
TEST_F(CenterTipsTest, ANoticeHidesTheWaitingIndicator) {
  WaitingWndController::Instance().ShowWnd(100, true, nullptr);
  // Without this check the test would also pass if the cover had never opened.
  ASSERT_TRUE(WaitingWndController::Instance().IsShow());
  Tips().ShowCenterWordTips(2, "Network error");
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());
  EXPECT_EQ(widgets::DumpTree(), TipDump("Network error"));
}

}  // namespace
}  // namespace popuptest
