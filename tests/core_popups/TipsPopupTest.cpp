/*
 * Drives the short notice popup through its controller and checks its text, look, timing and
 * drawing order. A notice passes through opening, shown and closing, and simulated frames move it
 * from one state to the next. The cases compare the whole widget dump, so a leftover label or
 * background from another look would fail them. Notices also arrive by text id or error code,
 * which depend on tables filled in beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTest.h"
#include "popups/RoleInfoTipsWnd.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace popuptest {
namespace {

constexpr const char* MASK = "RoleInfoTipsWnd/Mask__";

class TipsPopupTest : public PopupTest {
 protected:
  RoleInfoTipsWndController& Tips() { return RoleInfoTipsWndController::Instance(); }
  RoleInfoTipsWnd& Wnd() { return RoleInfoTipsWnd::Instance(); }
  // The animation controller may be unset, so a missing one counts as not closing.
  bool Closing() { return Wnd().mWndAniCon && Wnd().mWndAniCon->IsInState("Close"); }
};

// The full dump expected for look 1: its background, its label with the text, and the label of
// look 2 present but empty.
std::string Look1(const std::string& text) {
  return "RoleInfoTipsWnd UIPanel layer=3\n"
         "      RoleInfoTipsWnd/AniObj/Type1/Bg UISprite tips_blue\n"
         "      RoleInfoTipsWnd/UpPanel/AniObj/Type1Tips UILabel \"" +
         text +
         "\"\n"
         "      RoleInfoTipsWnd/UpPanel/AniObj/Type2Tips UILabel \"\"\n";
}

// Opening 0.3 s, shown 1 s, closing 0.5 s with the "Close" animation, then gone.
TEST_F(TipsPopupTest, APopupOpensStaysASecondClosesAndGoes) {
  Tips().ShowWnd(1, "Saved.");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"open8"});
  EXPECT_EQ(widgets::DumpTree(), Look1("Saved."));
  EXPECT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_OPENING);
  // The popup must put this back to full size on reaching the shown state; the scale check further
  // down would otherwise find 0.5.
  Wnd().wndNode()->SetLocalScale({0.5f, 0.5f, 1});  // what an opening animation leaves

  // The checks stand on both sides of each change of state: 0.25 and 0.35 s around the opening's
  // end, 1.25 and 1.35 s around the start of the close, 1.75 and 1.9 s around the end.
  Run(0.25);
  EXPECT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_OPENING);
  Run(0.1);
  EXPECT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_SHOWN);
  EXPECT_EQ(Wnd().wndNode()->GetLocalScale(), engine::Vector3(1, 1, 1));
  Run(0.9);
  EXPECT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_SHOWN);
  EXPECT_FALSE(Closing());
  Run(0.1);
  EXPECT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_CLOSING);
  EXPECT_TRUE(Closing());
  Run(0.4);
  EXPECT_TRUE(Wnd().isShow());
  Run(0.15);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(widgets::DumpTree(), "");
  EXPECT_TRUE(Stack().empty());
}

TEST_F(TipsPopupTest, EachLookShowsItsObjectAndLabelAndOtherLooksShowNeither) {
  struct Case {
    int type;
    std::string dump;
  };
  // The popup is reused from case to case, so look 2 coming after look 1 also proves that the
  // earlier label and background are cleared.
  const std::vector<Case> cases = {
      {3,
       "RoleInfoTipsWnd UIPanel layer=3\n"
       "      RoleInfoTipsWnd/UpPanel/AniObj/Type1Tips UILabel \"\"\n"
       "      RoleInfoTipsWnd/UpPanel/AniObj/Type2Tips UILabel \"\"\n"},
      {1, Look1("Level up!")},
      {2,
       "RoleInfoTipsWnd UIPanel layer=3\n"
       "      RoleInfoTipsWnd/AniObj/Type2/Bg UISprite tips_yellow\n"
       "      RoleInfoTipsWnd/UpPanel/AniObj/Type1Tips UILabel \"\"\n"
       "      RoleInfoTipsWnd/UpPanel/AniObj/Type2Tips UILabel \"Level up!\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Tips().ShowWnd(c.type, "Level up!");
    EXPECT_EQ(widgets::DumpTree(), c.dump);
    // Longer than the 0.3 + 1 + 0.5 = 1.8 s a notice lasts, so the next case starts from a hidden
    // window.
    Run(2.0);  // the timing runs whatever the look
    EXPECT_FALSE(Wnd().isShow());
  }
}

TEST_F(TipsPopupTest, ATapOnTheMaskClosesEarlyButOnlyOnceFullyShown) {
  Tips().ShowWnd(1, "Tap me");
  // The mask takes the tap, hence true, yet the state stays at opening.
  EXPECT_TRUE(widgets::Click(MASK));
  EXPECT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_OPENING);
  Run(0.35);
  ASSERT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_SHOWN);
  EXPECT_TRUE(widgets::Click(MASK));
  EXPECT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_CLOSING);
  EXPECT_TRUE(Closing());
  const float end = Wnd().mStatuEndTime;
  EXPECT_TRUE(widgets::Click(MASK));  // a second tap does not push the end out
  EXPECT_EQ(Wnd().mStatuEndTime, end);
  Run(0.55);
  EXPECT_FALSE(Wnd().isShow());
}

// A new notice, also during the close, starts the popup afresh with its text.
TEST_F(TipsPopupTest, ANewNoticeRestartsThePopup) {
  Tips().ShowWnd(1, "first");
  // 1.4 s falls inside the close, which runs from about 1.3 to 1.8 s.
  Run(1.4);
  ASSERT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_CLOSING);
  Tips().ShowWnd(2, "second");
  EXPECT_EQ(Wnd().mStatu, RoleInfoTipsWnd::STATU_OPENING);
  EXPECT_EQ(Wnd().mType2Content->GetText(), "second");
  EXPECT_EQ(Wnd().mType1Content->GetText(), "");
  EXPECT_EQ(Stack(), std::vector<std::string>{"RoleInfoTipsWnd"});
  // Had the old close kept its end time, the popup would be gone by now; a fresh run of 1.8 s is
  // still up at 1.6 s and over at 1.9 s.
  Run(1.6);
  EXPECT_TRUE(Wnd().isShow());
  Run(0.3);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(Stack().empty());
}

TEST_F(TipsPopupTest, TextIdsShowTheirTextAndMissingTextsShowNothing) {
  // Three ways to have nothing to show: an empty string, a row with empty text, and id 9999 with
  // no row. None of them may play a sound or open the window.
  Texts({{2303, "Please enter your password."}, {2304, ""}});
  Tips().ShowWnd(1, "");
  Tips().ShowWnd(1, 2304);
  Tips().ShowWnd(1, 9999);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(Wnd().mStatus, Window::WND_NONE);

  Tips().ShowWnd(1, 2303);
  EXPECT_EQ(widgets::DumpTree(), Look1("Please enter your password."));
}

// Server error codes: the table's text, the server's message as its {0}, and the fallback
// the table gives for a code it lacks.
TEST_F(TipsPopupTest, ErrorCodesShowTheirTableTextWithTheServersMessage) {
  ErrorTexts({{1001, {"Not enough gold: {0}", "金币不足"}},
              {1002, {"Nickname taken.", "昵称已存在"}},
              {1003, {"", "无"}},
              {1004, {"Literal {1} and {0}", "x"}}});
  struct Case {
    std::uint32_t code;
    std::string message;
    std::string shown;  // empty: nothing shown
  };
  // An empty message leaves {0} standing, and a text without a placeholder ignores the message.
  // Row 1003 shows nothing although its Chinese column is filled, so that column is no fallback.
  const std::vector<Case> cases = {
      {1001, "500", "Not enough gold: 500"},
      {1001, "", "Not enough gold: {0}"},
      {1002, "ignored", "Nickname taken."},
      {1003, "x", ""},
      {4242, "", "ErrorCode:4242"},
      {1001, "{0}{1}", "Not enough gold: {0}{1}"},  // the message is text, never a format
      {1004, "m", "Literal {1} and m"}              // a missing argument stays as text,
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Ends the previous notice and clears its sound, so that a case expecting silence is not
    // judged by what came before it.
    Tips().HideWnd();
    Run(0.1);
    Sounds().clear();
    Tips().ShowErrorCode(c.code, c.message);
    if (c.shown.empty()) {
      EXPECT_TRUE(Sounds().empty());
      EXPECT_FALSE(Wnd().isShow());
      continue;
    }
    EXPECT_EQ(Sounds(), std::vector<std::string>{"open8"});
    EXPECT_EQ(widgets::DumpTree(), Look1(c.shown));
  }
}

TEST_F(TipsPopupTest, SortingOrdersFollowTheWindowDepth) {
  Tips().ShowWnd(1, "x");
  // The window depth is scaled by 100, which leaves room for the offsets 0 to 3 inside one window.
  // The offsets do not follow the numbering of the fields: the fourth gets 2 and the fifth 1.
  const int base = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), base + 1);
  EXPECT_EQ(Wnd().mResetDepth3->GetSortingOrder(), base + 3);
  EXPECT_EQ(Wnd().mResetDepth4->GetSortingOrder(), base + 2);
  EXPECT_EQ(Wnd().mResetDepth5->GetSortingOrder(), base + 1);
  EXPECT_EQ(Wnd().mResetDepth6->GetSortingOrder(), base + 3);
  // Pins the depth itself to 1; the comparisons above would hold for other depths too.
  EXPECT_EQ(base, 100);
}

}  // namespace
}  // namespace popuptest
