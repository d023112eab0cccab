// The new-password window: its checks in order, the answers to its caller and who hides it.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "popups/RoleInfoTipsWnd.h"
#include "windows/WindowManager.h"
#include "player/PhoneWndKit.h"

namespace loginflow {
namespace {

constexpr const char* P1 = "NewPasswordWnd/Password1_Input";
constexpr const char* P2 = "NewPasswordWnd/Password2_Input";
constexpr const char* SURE = "NewPasswordWnd/SureBtn";
constexpr const char* CLOSE = "NewPasswordWnd/CloseBtn";

class NewPasswordTest : public PhoneWndTest {
 protected:
  NewPasswordWnd& Wnd() { return NewPasswordWnd::Instance(); }
  void Open(bool withCallback = true) {
    mNew->ShowWnd(withCallback ? Recorder(Wnd()) : GLOBAL::Callback());
    RunFrames(20);
    ASSERT_TRUE(Wnd().isShow());
  }
};

TEST_F(NewPasswordTest, EachCheckFailsWithItsTipInOrderAndNothingGoesToTheCaller) {
  struct Case {
    const char* p1;
    const char* p2;
    const char* tip;
  };
  const Case cases[] = {
      {"", "", "T2406"},
      {"", "abc123", "T2406"},
      {"abc123", "", "T2407"},
      {"abc123", "abc124", "T2408"},
      {"abc", "abcd", "T2408"},  // differing comes before the length check
      {"abc", "abc", "T2409"},
      {"abc12", "abc12", "T2409"},
      {"abc 123", "abc 123", "T2409"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.p1) + " / " + c.p2);
    Fill(P1, c.p1);
    Fill(P2, c.p2);
    ASSERT_TRUE(ClickAt(SURE));
    EXPECT_EQ(Tip(), c.tip);
    Settle();
  }
  EXPECT_TRUE(mAnswers.empty());
  EXPECT_TRUE(Wnd().isShow());
}

TEST_F(NewPasswordTest, SureHandsThePasswordOverAndLeavesTheWindowToTheCaller) {
  Open();
  TypeAt(P1, "abc123");
  TypeAt(P2, "abc123");
  ASSERT_TRUE(ClickAt(SURE));
  ASSERT_EQ(mAnswers.size(), 1u);
  EXPECT_FALSE(Flag(mAnswers[0]));
  EXPECT_EQ(TextAt(mAnswers[0], 1), "abc123");
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Tip(), "");
  // The caller's change failed: another try from the same window.
  ASSERT_TRUE(ClickAt(SURE));
  EXPECT_EQ(mAnswers.size(), 2u);
  mNew->HideWnd();
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(NewPasswordTest, CloseAnswersTrueThenHides) {
  Open();
  ASSERT_TRUE(ClickAt(CLOSE));
  ASSERT_EQ(mAnswers.size(), 1u);
  EXPECT_EQ(mAnswers[0].size(), 1u);
  EXPECT_TRUE(Flag(mAnswers[0]));
  EXPECT_TRUE(mShownAtAnswer[0]);  // the callback runs first
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(Saw("sound open2"));
  EXPECT_FALSE(Saw("sound close1"));
}

TEST_F(NewPasswordTest, WithoutACallbackCloseOnlySoundsAndSureDoesNothing) {
  Open(false);
  TypeAt(P1, "abc123");
  TypeAt(P2, "abc123");
  ASSERT_TRUE(ClickAt(SURE));
  EXPECT_TRUE(Wnd().isShow());
  ASSERT_TRUE(ClickAt(CLOSE));
  EXPECT_TRUE(Saw("sound close1"));
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(NewPasswordTest, EachShowStartsWithEmptyFields) {
  Open();
  TypeAt(P1, "abc123");
  TypeAt(P2, "abc124");
  ASSERT_TRUE(ClickAt(CLOSE));
  Open();
  EXPECT_EQ(Field(P1)->GetValue(), "");
  EXPECT_EQ(Field(P2)->GetValue(), "");
}

// Shown again while it shows, for a second caller: it comes above the window shown since,
// stands on the window stack once, keeps what was typed, and answers the new caller only.
TEST_F(NewPasswordTest, ShownAgainWhileShownComesAboveTheWindowShownSince) {
  Open();
  TypeAt(P1, "abc123");
  RoleInfoTipsWndController::Instance().ShowWnd(1, "a later tip");
  WindowManager& wm = WindowManager::Instance();
  ASSERT_EQ(wm.mCurrentWnd, &RoleInfoTipsWnd::Instance());
  std::vector<GLOBAL::Params> second;
  mNew->ShowWnd([&second](const GLOBAL::Params& p) { second.push_back(p); });
  RunFrames(20);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(wm.mCurrentWnd, &Wnd());
  EXPECT_EQ(std::count(wm.mActiveWndList.begin(), wm.mActiveWndList.end(), &Wnd()), 0);
  EXPECT_EQ(Field(P1)->GetValue(), "abc123");
  RoleInfoTipsWndController::Instance().HideWnd();
  ASSERT_TRUE(ClickAt(CLOSE));
  EXPECT_EQ(second.size(), 1u);
  EXPECT_TRUE(mAnswers.empty());
}

}  // namespace
}  // namespace loginflow
