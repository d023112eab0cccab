/*
 * Drives the service centre window through clicks on its layout and checks the panels, sounds,
 * tips and web requests that follow. The controller opens the window on its base panel, which
 * leads to the question page or to the feedback form and back. Feedback passes a local check
 * before it is sent, and the answer decides whether the typed text is cleared or kept. Sounds and
 * waiting calls land in one shared log, so a test clears it just before the step it examines.
 * Tests that loop close the window at the end of a round, so the next one starts from the base
 * panel again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "player/AccountWndKit.h"
#include "player/ServiceCenterWnd.h"
#include "widgets/UIPointer.h"

namespace {

using loginflow::Calls;
using Strings = std::vector<std::string>;

// Requests are counted, and answers prepared, under this number.
constexpr int kSubmitFeedback = 32;
constexpr const char* kBaseClose = "ServiceCenterWnd/BasePanel/CloseBtn";
constexpr const char* kSheet1 = "ServiceCenterWnd/BasePanel/Sheet1Btn";
constexpr const char* kSheet2 = "ServiceCenterWnd/BasePanel/Sheet2Btn";
constexpr const char* kQuestionClose = "ServiceCenterWnd/QuestionPanel/CloseBtn";
constexpr const char* kOnlineClose = "ServiceCenterWnd/OnlineServicePanel/CloseBtn";
constexpr const char* kInput = "ServiceCenterWnd/OnlineServicePanel/Option_Input";
// The live and the disabled submit button are two separate objects, and the tests expect exactly
// one of them to show, depending on whether the input holds text.
constexpr const char* kSubmit = "ServiceCenterWnd/OnlineServicePanel/SubmitBtn";
constexpr const char* kSubmitDisable = "ServiceCenterWnd/OnlineServicePanel/SubmitDisable";

class ServiceCenterTest : public accountwnd::AccountWndTest {
 protected:
  ServiceCenterWnd& Wnd() { return ServiceCenterWnd::Instance(); }
  ServiceCenterWndController& Service() { return ServiceCenterWndController::Instance(); }
  widgets::UIInput* Field() { return Wnd().mOnlineServicePanel.mOptionInput.Get(); }
  // This helper and the next return void because a failing ASSERT leaves the function with a plain
  // return.
  void OpenOnline() {
    Service().ShowWnd(nullptr);
    RunFrames(1);
    ASSERT_TRUE(ClickAt(kSheet2));
    ASSERT_TRUE(Wnd().mOnlineServicePanel.mShowState);
  }
  void TypeFeedback(const std::string& text) {
    // The click comes first to give the input the focus. Insert adds to what is already there, so
    // the text equals the argument only if the input was empty. The frame afterwards lets the
    // submit buttons follow.
    ASSERT_TRUE(ClickAt(kInput));
    ASSERT_NE(Field(), nullptr);
    Field()->Insert(text);
    RunFrames(1);
  }
  // Which panels show: base, question, online service.
  std::vector<bool> Panels() {
    return {Wnd().mBasePanel.mShowState, Wnd().mQuestionPanel.mShowState,
            Wnd().mOnlineServicePanel.mShowState};
  }
};

TEST_F(ServiceCenterTest, TheSheetsOpenTheirPanelsAndTheirCloseButtonsLeadBackToTheStart) {
  Service().ShowWnd(nullptr);
  RunFrames(1);
  EXPECT_EQ(Calls(), Strings{"sound open2"});
  EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(Shows("ServiceCenterWnd/BasePanel"));
  EXPECT_FALSE(Shows("ServiceCenterWnd/QuestionPanel"));

  ASSERT_TRUE(ClickAt(kSheet1));
  EXPECT_EQ(Panels(), (std::vector<bool>{false, true, false}));
  // The page starts at its top, also after the player scrolled it.
  widgets::UIPanel* page = Wnd().mQuestionPanel.mScrollViewPanel.Get();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetGameObject().GetLocalPosition(), engine::Vector3(0, 0, 0));
  // Position, clip offset and spring must all be reset on reopening: a spring still running would
  // move the page away from the top again.
  widgets::UIScrollView::MovePanel(*page, {0, 200, 0});
  ASSERT_TRUE(ClickAt(kQuestionClose));
  EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(ClickAt(kSheet1));
  EXPECT_EQ(page->GetGameObject().GetLocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(page->GetClipOffset(), engine::Vector2(0, 0));
  EXPECT_FALSE(Wnd().mQuestionPanel.mUIScrollView->IsSpringing());
  ASSERT_TRUE(ClickAt(kQuestionClose));

  ASSERT_TRUE(ClickAt(kSheet2));
  EXPECT_EQ(Panels(), (std::vector<bool>{false, false, true}));
  ASSERT_TRUE(ClickAt(kOnlineClose));
  EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false}));
  // The log is not cleared in this test, so it holds seven sounds: one for the window, then an
  // open and a close for each of three panel visits.
  EXPECT_EQ(Calls(), (Strings{"sound open2", "sound open2", "sound close1", "sound open2", "sound close1",
                              "sound open2", "sound close1"}));
}

TEST_F(ServiceCenterTest, ClosingFromTheStartCallsTheKeptCallbackOrPlaysTheCloseSound) {
  std::vector<std::size_t> answers;
  Service().ShowWnd([&](const GLOBAL::Params& params) { answers.push_back(params.size()); });
  RunFrames(1);
  Calls().clear();
  ASSERT_TRUE(ClickAt(kBaseClose));
  EXPECT_EQ(answers, std::vector<std::size_t>{0});
  // With a callback the close sound is left out. The 0 above is the number of parameters the
  // callback received.
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(Service().mCallback);

  Service().ShowWnd(nullptr);  // as the lobby opens it
  RunFrames(1);
  Calls().clear();
  ASSERT_TRUE(ClickAt(kBaseClose));
  EXPECT_EQ(Calls(), Strings{"sound close1"});
  // Still one answer, so the callback of the first opening was not kept for the second.
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ServiceCenterTest, TheInputTakesTheFontOfTheLanguageAndTheSubmitButtonFollowsTheText) {
  struct Case {
    int language;
    const char* font;
    int depth;
  };
  for (const Case& c : {Case{0, "Unicode_New", 101}, Case{1, "Zawgyi-One", 100}}) {
    SCOPED_TRACE(c.language);
    // The language is set before the window opens, so opening it must be enough to pick the font
    // and depth.
    engine::PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", c.language);
    OpenOnline();
    widgets::UILabel* label = Wnd().mOnlineServicePanel.mOptionInputLabel.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetFont(), c.font);
    EXPECT_EQ(label->GetDepth(), c.depth);
    EXPECT_TRUE(Shows(kSubmitDisable));
    EXPECT_FALSE(Shows(kSubmit));
    TypeFeedback("Hello");
    EXPECT_TRUE(Shows(kSubmit));
    EXPECT_FALSE(Shows(kSubmitDisable));
    // Leaving and coming back clears what was typed.
    ASSERT_TRUE(ClickAt(kOnlineClose));
    ASSERT_TRUE(ClickAt(kSheet2));
    EXPECT_EQ(Field()->GetValue(), "");
    EXPECT_TRUE(Shows(kSubmitDisable));
    ASSERT_TRUE(ClickAt(kOnlineClose));
    ASSERT_TRUE(ClickAt(kBaseClose));
  }
}

TEST_F(ServiceCenterTest, AFeedbackThatFailsTheCheckIsRefusedWithTip6001AndNothingIsSent) {
  // In turn: the sign that parts text and language in the sent content, Chinese characters, one
  // character more than the 256 allowed, and nothing but spaces.
  const std::string refused[] = {"a|b", "中文反馈", std::string(257, 'a'), "   "};
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    OpenOnline();
    TypeFeedback(text);
    // None of these texts is empty, so the live button shows for all of them. The refusal happens
    // on the press.
    ASSERT_TRUE(Shows(kSubmit));
    Calls().clear();
    ASSERT_TRUE(ClickAt(kSubmit));
    EXPECT_EQ(Calls(), (Strings{"sound close1", "sound open8"}));  // the second is the tip's own
    EXPECT_EQ(Tip(), "T6001");
    EXPECT_EQ(Field()->GetValue(), text);
    RunFrames(3);
    EXPECT_TRUE(Requests(kSubmitFeedback).empty());
    // Waiting until the tip is gone makes sure the next round sees its own tip and not this one.
    ASSERT_TRUE(RunUntil([&] { return Tip().empty(); }));
    ASSERT_TRUE(ClickAt(kOnlineClose));
    ASSERT_TRUE(ClickAt(kBaseClose));
  }
}

TEST_F(ServiceCenterTest, AnAcceptedFeedbackIsSentTaggedWithTheLanguageAndEmptiesTheInput) {
  for (const int language : {1, 0}) {
    SCOPED_TRACE(language);
    engine::PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", language);
    OpenOnline();
    const std::string text = std::string(256, 'x');  // the longest text the check takes
    TypeFeedback(text);
    Calls().clear();
    // Requests pile up over the rounds, so the wait is for one more than before: the first round
    // waits for 1, the second for 2.
    const std::size_t before = Requests(kSubmitFeedback).size();
    ASSERT_TRUE(ClickAt(kSubmit));
    EXPECT_EQ(Calls()[0], "sound close1");
    EXPECT_TRUE(Saw("Waiting.ShowWnd(100,delayed)"));
    ASSERT_TRUE(WaitRequests(kSubmitFeedback, before + 1));
    // The tag comes on top of the longest text: 256 characters become 258 with "|1".
    EXPECT_EQ(Requests(kSubmitFeedback).back(),
              (loginflow::json{{"Content", text + "|" + std::to_string(language)}}));
    EXPECT_EQ(AuthOf(kSubmitFeedback), kToken);
    ASSERT_TRUE(RunUntil([&] { return Tip() == "T6002"; }));
    EXPECT_TRUE(Saw("Waiting.HideWnd"));
    EXPECT_EQ(Field()->GetValue(), "");
    // The input is empty at once, but the buttons are checked a frame later, when they have
    // followed it.
    RunFrames(1);
    EXPECT_TRUE(Shows(kSubmitDisable));
    EXPECT_FALSE(Shows(kSubmit));
    ASSERT_TRUE(RunUntil([&] { return Tip().empty(); }));
    ASSERT_TRUE(ClickAt(kOnlineClose));
    ASSERT_TRUE(ClickAt(kBaseClose));
  }
}

TEST_F(ServiceCenterTest, ARefusedOrLostSubmissionKeepsTheTextForAnotherTry) {
  // The first round answers with error code 2007 and no content, the second with a plain HTTP 500.
  for (const bool transport : {false, true}) {
    SCOPED_TRACE(transport ? "transport failure" : "server error");
    if (transport)
      mWeb.Raw(kSubmitFeedback, engine::testing::HttpTestResponse::Text(500, "down", "text/plain"));
    else
      mWeb.Reply(kSubmitFeedback, 2007, std::nullopt);
    OpenOnline();
    TypeFeedback("Where is my gold?");
    Calls().clear();
    const std::size_t before = Requests(kSubmitFeedback).size();
    ASSERT_TRUE(ClickAt(kSubmit));
    ASSERT_TRUE(WaitRequests(kSubmitFeedback, before + 1));
    // The hidden waiting window marks the failure as handled. Since the log was cleared before the
    // press, the entry belongs to this round.
    ASSERT_TRUE(RunUntil([&] { return Saw("Waiting.HideWnd"); }));
    RunFrames(2);
    // Another tip may be showing, so only the one for success is ruled out.
    EXPECT_NE(Tip(), "T6002");
    EXPECT_EQ(Field()->GetValue(), "Where is my gold?");
    EXPECT_TRUE(Shows(kSubmit));
    Service().HideWnd();
  }
}

TEST_F(ServiceCenterTest, APressWithAnEmptyInputSendsNothing) {
  OpenOnline();
  Calls().clear();
  Wnd().mOnlineServicePanel.OnClickSubmitBtn();  // the live button is hidden; a stray press
  EXPECT_EQ(Calls(), Strings{"sound close1"});
  // An empty input is passed over without a tip, unlike one with only spaces, which gets T6001.
  EXPECT_EQ(Tip(), "");
  RunFrames(3);
  EXPECT_TRUE(Requests(kSubmitFeedback).empty());
}

}  // namespace
