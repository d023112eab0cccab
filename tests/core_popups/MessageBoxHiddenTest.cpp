// The message box hidden by something other than its buttons: it is not the player's answer.
// The box comes back on the next frame with its caller still waiting, the boxes behind it
// keep waiting, and only a button answers; the forced log-out happens only when its box is
// pressed. Going back to login forgets a hidden box without answering it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PopupTest.h"
#include "foundation/GLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "lobby/ZR_BroadCastManager.h"
#include "room/RoomPlayPhase.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace popuptest {
namespace {

constexpr const char* OK = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
constexpr const char* CLOSE = "SysMessageWnd/MessageBox/CloseBtn";

struct Answer {
  bool ok = false;
  std::shared_ptr<GLOBAL::Params> params;
};

std::vector<std::string>& LogOuts() {
  static std::vector<std::string> calls;
  return calls;
}
// The forced log-out's first step: its count is the number of log-outs.
class RecRoom : public RoomPlayPhase {
 public:
  void Clear() override {
    LogOuts().push_back("Room.Clear");
    RoomPlayPhase::Clear();
  }
};
class QuietMail : public MailManager {
 public:
  void StopCheckRedPoint() override {}
};

class MessageBoxHiddenTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    Texts({{3, "Signed in elsewhere."}});
    LogOuts().clear();
    RoomPlayPhase::Install<RecRoom>();
    MailManager::Install<QuietMail>();
  }
  SysMessageWndController& Box() { return SysMessageWndController::Instance(); }
  SysMessageWnd& Wnd() { return SysMessageWnd::Instance(); }
  SysMessageWndController::Callback Keep(std::vector<Answer>& into) {
    return [&into](bool ok, std::shared_ptr<GLOBAL::Params> params) {
      into.push_back({ok, std::move(params)});
    };
  }
  std::string Text() { return Wnd().mNormalMsgPanel.mContent->GetText(); }
  std::size_t LogOutCount() {
    return static_cast<std::size_t>(std::count(LogOuts().begin(), LogOuts().end(), "Room.Clear"));
  }
};

// The road of the report: a question is up, the kick-out queues behind it, and every window is
// hidden. The question comes back unanswered, the kick-out still waits behind it; answering
// the question brings the kick-out box, and pressing it logs out once.
TEST_F(MessageBoxHiddenTest, AQuestionHiddenWithEveryWindowComesBackAndTheKickOutStillWaits) {
  std::vector<Answer> question;
  auto list = std::make_shared<GLOBAL::Params>(GLOBAL::Params{7});
  Box().ShowNormalMsg1("Buy?", Keep(question), true, list);
  RoleInfoTipsWndController::Instance().ShowWnd(1, "a window of the session");
  GLOBAL::ShowKickOutTips();
  ASSERT_EQ(Box().mWaiting.size(), 1u);

  WM().HideActiveWnds();
  EXPECT_EQ(widgets::DumpTree(), "");
  GLOBAL::ShowKickOutTips();  // still pending: nothing new is queued
  EXPECT_EQ(Box().mWaiting.size(), 1u);

  Step();
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Text(), "Buy?");
  Run(0.5);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(question.empty());
  EXPECT_EQ(Box().mWaiting.size(), 1u);
  EXPECT_EQ(LogOutCount(), 0u);

  ASSERT_TRUE(widgets::Click(OK));
  ASSERT_EQ(question.size(), 1u);
  EXPECT_TRUE(question[0].ok);
  EXPECT_EQ(question[0].params, list);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Text(), "Signed in elsewhere.");
  EXPECT_TRUE(Box().mWaiting.empty());
  EXPECT_EQ(LogOutCount(), 0u);

  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(LogOutCount(), 1u);
  Run(0.5);
  EXPECT_EQ(LogOutCount(), 1u);
  EXPECT_EQ(question.size(), 1u);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(widgets::DumpTree(), "");
}

// The kick-out box itself hidden from outside, again and again: it comes back each time and
// logs out only when a button is pressed, once; a later kick-out shows its box again.
TEST_F(MessageBoxHiddenTest, AHiddenKickOutBoxComesBackAndLogsOutOnlyWhenPressed) {
  GLOBAL::ShowKickOutTips();
  ASSERT_TRUE(Wnd().isShow());
  for (int i = 0; i < 3; ++i) {
    Wnd().Hide();
    EXPECT_FALSE(Wnd().isShow());
    Step();
    EXPECT_TRUE(Wnd().isShow());
    EXPECT_EQ(Text(), "Signed in elsewhere.");
  }
  Run(0.5);
  EXPECT_EQ(LogOutCount(), 0u);
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(LogOutCount(), 1u);
  Run(0.5);
  EXPECT_EQ(LogOutCount(), 1u);
  EXPECT_FALSE(Wnd().isShow());
  GLOBAL::ShowKickOutTips();
  EXPECT_TRUE(Wnd().isShow());
}

// Boxes waiting behind a hidden one stay behind it, in request order, each caller answered
// once by its button; a hidden box that the return to login forgets is answered by nobody.
TEST_F(MessageBoxHiddenTest, TheWaitingBoxesStayBehindTheHiddenOneAndComeInRequestOrder) {
  std::vector<Answer> first, second, third;
  Box().ShowNormalMsg1("first", Keep(first), true, nullptr);
  Box().ShowNormalMsg1("second", Keep(second), true, nullptr);
  Wnd().Hide();
  Box().ShowNormalMsg1("third", Keep(third), true, nullptr);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Box().mWaiting.size(), 2u);

  Step();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(Text(), "first");
  ASSERT_TRUE(widgets::Click(CLOSE));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FALSE(first[0].ok);
  EXPECT_EQ(Text(), "second");
  ASSERT_TRUE(widgets::Click(OK));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(second[0].ok);
  EXPECT_EQ(Text(), "third");
  WM().HideActiveWnds();
  Box().DropWaiting();  // as the return to login does
  Run(0.2);
  EXPECT_TRUE(third.empty());
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u);
  EXPECT_EQ(widgets::DumpTree(), "");
  // The box works as before afterwards.
  std::vector<Answer> later;
  Box().ShowNormalMsg1("later", Keep(later), true, nullptr);
  EXPECT_EQ(Text(), "later");
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(later.size(), 1u);
  EXPECT_TRUE(third.empty());
}

// The buttons answer at once and only once: the frame after a button's hide adds nothing.
// The controller's own HideWnd forgets its caller without an answer.
TEST_F(MessageBoxHiddenTest, ButtonsAnswerOnceAndHideWndAnswersNobody) {
  for (const char* button : {OK, CLOSE}) {
    SCOPED_TRACE(button);
    std::vector<Answer> got, next;
    Box().ShowNormalMsg1("question", Keep(got), true, nullptr);
    Box().ShowNormalMsg1("next", Keep(next), true, nullptr);
    ASSERT_TRUE(widgets::Click(button));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].ok, button == OK);
    Run(0.2);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(Wnd().isShow());  // the next box is not taken down by the first one's hide
    EXPECT_EQ(Text(), "next");
    Box().HideWnd();
    Run(0.2);
    EXPECT_TRUE(next.empty());
    EXPECT_FALSE(Wnd().isShow());
  }
}

}  // namespace
}  // namespace popuptest
