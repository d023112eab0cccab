/*
 * Drives the question that asks a player whether to go on paying, by clicking its two buttons and
 * reading the tree, the sounds and the callback's arguments. ShowWnd hands the controller a
 * callback and a parameter list; a click runs that callback, and the window hides after it. Window
 * and controller are singletons, so one showing follows another on the same objects, and the cases
 * check what a later ShowWnd does to the earlier caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "popups/SysMessageWnd.h"
#include "windows/WindowManager.h"
#include "shop/PayCancelSureWnd.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

constexpr const char* CANCEL = "PayCancelSureWnd/AniObj/CancelBtn/CancelBtn";
constexpr const char* CONTINUE = "PayCancelSureWnd/AniObj/ContinueBtn/ContinueBtn";

// One run of a callback, as Keep() recorded it.
struct Answer {
  bool ok;
  std::shared_ptr<GLOBAL::Params> params;
  bool shown;  // the window was still up when the callback ran
};

class PayCancelSureWndTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // Set before StartEntry(); the three texts reappear word for word in QUESTION.
    Texts({{3401, "Go on paying?"}, {3402, "Not now"}, {3403, "Continue"}});
    StartEntry();
  }
  PayCancelSureWndController& Ask() { return PayCancelSureWndController::Instance(); }
  PayCancelSureWnd& Wnd() { return PayCancelSureWnd::Instance(); }
  // The callback holds got by reference, so the vector must outlive the showing. isShow() is read
  // inside the callback, which is what proves that the answer comes before the hiding.
  PayCancelSureWndController::Callback Keep(std::vector<Answer>& got) {
    return [this, &got](bool ok, std::shared_ptr<GLOBAL::Params> p) {
      got.push_back({ok, std::move(p), Wnd().isShow()});
    };
  }
};

// Compared as a whole, so an added node, a changed sprite or a different nesting fails the case as
// much as a wrong text does.
const char* const QUESTION =
    "PayCancelSureWnd UIPanel layer=4\n"
    "    PayCancelSureWnd/AniObj/Frame UISprite msgbox_frame\n"
    "    PayCancelSureWnd/AniObj/Content UILabel \"Go on paying?\"\n"
    "      PayCancelSureWnd/AniObj/CancelBtn/CancelBtn UIButton btn_cancel\n"
    "        PayCancelSureWnd/AniObj/CancelBtn/CancelBtn/ZaiKanKanWenZi UILabel \"Not now\"\n"
    "      PayCancelSureWnd/AniObj/ContinueBtn/ContinueBtn UIButton btn_ok\n"
    "        PayCancelSureWnd/AniObj/ContinueBtn/ContinueBtn/JiXuZhiFuWenZi UILabel \"Continue\"\n";

// Cancel always plays "close1"; continue plays it only when nobody is asking. The callback
// runs while the window is still up, then the window hides.
TEST_F(PayCancelSureWndTest, EachButtonAnswersItsCallerThenHides) {
  struct Case {
    const char* button;
    bool withCallback;
    std::vector<std::string> sounds;
    bool ok;
  };
  // In the rows without a callback ok is not read, since the loop moves on before the answers are
  // checked.
  const std::vector<Case> cases = {
      {CANCEL, true, {"open2", "close1"}, false},
      {CANCEL, false, {"open2", "close1"}, false},
      {CONTINUE, true, {"open2"}, true},
      {CONTINUE, false, {"open2", "close1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.withCallback ? " with callback" : " without callback"));
    // The cases share one sound list; without this the second case would still see the sounds of
    // the first.
    Sounds().clear();
    std::vector<Answer> got;
    auto params = std::make_shared<GLOBAL::Params>(GLOBAL::Params{std::string("order")});
    Ask().ShowWnd(c.withCallback ? Keep(got) : nullptr, params);
    ASSERT_TRUE(Wnd().isShow());
    ASSERT_NE(Wnd().wndNode(), nullptr);
    EXPECT_EQ(widgets::DumpTree(*Wnd().wndNode()), QUESTION);

    ASSERT_TRUE(widgets::Click(c.button));
    Step();
    EXPECT_FALSE(Wnd().isShow());
    EXPECT_EQ(Sounds(), c.sounds);
    if (!c.withCallback) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].ok, c.ok);
    // Compares the shared pointers, not the contents, so an equal copy would fail.
    EXPECT_EQ(got[0].params, params);  // the very list the caller passed
    EXPECT_TRUE(got[0].shown);
  }
}

TEST_F(PayCancelSureWndTest, TheAnimationDrawsJustAboveTheWindowPanel) {
  // Another window below it, so the question stands higher on the stack.
  SysMessageWndController::Instance().ShowNormalMsg1("below", nullptr, false, nullptr);
  Ask().ShowWnd(nullptr, std::make_shared<GLOBAL::Params>());
  const int d = Wnd().depth();
  EXPECT_GT(d, 0);
  ASSERT_NE(Wnd().mResetDepth1.Get(), nullptr);
  ASSERT_NE(Wnd().mResetDepth2.Get(), nullptr);
  // The two animation parts take neighbouring orders: at depth 1 they would be 100 and 101.
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), d * 100);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), d * 100 + 1);
}

TEST_F(PayCancelSureWndTest, ASecondShowReplacesTheFirstCallerWhoIsNeverAnswered) {
  std::vector<Answer> first, second;
  auto firstParams = std::make_shared<GLOBAL::Params>(GLOBAL::Params{1});
  auto secondParams = std::make_shared<GLOBAL::Params>(GLOBAL::Params{2});
  Ask().ShowWnd(Keep(first), firstParams);
  // The window is still up here, so this replaces callback and parameters together; the click then
  // answers with secondParams.
  Ask().ShowWnd(Keep(second), secondParams);
  EXPECT_TRUE(Wnd().isShow());
  ASSERT_TRUE(widgets::Click(CONTINUE));
  Step();
  EXPECT_TRUE(first.empty());
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(second[0].ok);
  EXPECT_EQ(second[0].params, secondParams);
  EXPECT_FALSE(Wnd().isShow());

  // HideWnd hides without an answer.
  Ask().ShowWnd(Keep(second), secondParams);
  Ask().HideWnd();
  Step();
  EXPECT_FALSE(Wnd().isShow());
  // Still the one answer from the click above.
  EXPECT_EQ(second.size(), 1u);
}

// A callback that asks again is hidden by the same click, as the question has it.
TEST_F(PayCancelSureWndTest, ACallbackThatAsksAgainIsHiddenByTheSameClick) {
  int calls = 0;
  // The new question has no callback, so calls can only grow through the first one. Hiding comes
  // after the callback and therefore takes down the question just asked.
  PayCancelSureWndController::Callback again = [&](bool, std::shared_ptr<GLOBAL::Params>) {
    ++calls;
    Ask().ShowWnd(nullptr, std::make_shared<GLOBAL::Params>());
  };
  Ask().ShowWnd(again, std::make_shared<GLOBAL::Params>());
  ASSERT_TRUE(widgets::Click(CANCEL));
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Wnd().isShow());
}

}  // namespace
}  // namespace shoptest
