#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "PopupTest.h"
#include "foundation/GLOBAL.h"
#include "update/ZR_VersionManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "lobby/ZR_BroadCastManager.h"
#include "room/RoomPlayPhase.h"
#include "shop/ShopWndNewController.h"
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

class MessageBoxTest : public PopupTest {
 protected:
  SysMessageWndController& Box() { return SysMessageWndController::Instance(); }
  SysMessageWnd& Wnd() { return SysMessageWnd::Instance(); }
  SysMessageWndController::Callback Keep(std::vector<Answer>& into) {
    return [&into](bool ok, std::shared_ptr<GLOBAL::Params> params) {
      into.push_back({ok, std::move(params)});
    };
  }
  bool MaskShown() { return Wnd().mMask && Wnd().mMask->GetActiveSelf(); }
};

std::string BoxDump(const std::string& text, bool mask) {
  return std::string(
             "SysMessageWnd UIPanel layer=4\n"
             "  SysMessageWnd/__Mask__ UISprite black\n") +
         (mask ? "  SysMessageWnd/Mask__ UISprite msgbox_shade\n" : "") +
         "    SysMessageWnd/MessageBox/Frame UISprite msgbox_frame\n"
         "    SysMessageWnd/MessageBox/CloseBtn UIButton btn_close\n"
         "      SysMessageWnd/MessageBox/NormalMsg1/Content UILabel \"" +
         text +
         "\"\n"
         "      SysMessageWnd/MessageBox/NormalMsg1/BtnOk UIButton btn_ok\n"
         "        SysMessageWnd/MessageBox/NormalMsg1/BtnOk/Label UILabel \"OK\"\n";
}

// Each button with and without a callback: which sound plays, what the callback learns, and
// that the box is gone before the callback runs.
TEST_F(MessageBoxTest, EachButtonHidesTheBoxThenAnswersWithTheCallersList) {
  struct Case {
    const char* button;
    bool withCallback;
    std::vector<std::string> sounds;
    bool ok;
  };
  const std::vector<Case> cases = {
      {OK, true, {"open2"}, true},
      {OK, false, {"open2", "close1"}, false},
      {CLOSE, true, {"open2", "close1"}, false},
      {CLOSE, false, {"open2", "close1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.withCallback ? " with callback" : " without callback"));
    Sounds().clear();
    std::vector<Answer> got;
    bool shownInCallback = true;
    auto params = std::make_shared<GLOBAL::Params>(GLOBAL::Params{std::string("visitor")});
    SysMessageWndController::Callback cb;
    if (c.withCallback)
      cb = [&](bool ok, std::shared_ptr<GLOBAL::Params> p) {
        shownInCallback = Wnd().isShow();
        got.push_back({ok, std::move(p)});
      };
    Box().ShowNormalMsg1("Quit the room?", cb, true, params);
    EXPECT_EQ(widgets::DumpTree(), BoxDump("Quit the room?", true));
    EXPECT_EQ(Stack(), std::vector<std::string>{"SysMessageWnd"});

    ASSERT_TRUE(widgets::Click(c.button));
    EXPECT_FALSE(Wnd().isShow());
    EXPECT_EQ(widgets::DumpTree(), "");
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Sounds(), c.sounds);
    if (!c.withCallback) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].ok, c.ok);
    EXPECT_EQ(got[0].params, params);  // the very list the caller passed
    EXPECT_FALSE(shownInCallback);
  }
}

TEST_F(MessageBoxTest, TextIdsMaskAndANullListComeThrough) {
  const std::string burmese = "ချိတ်ဆက်မှု ပြတ်တောက်သွားသည်";
  Texts({{300, burmese}});
  std::vector<Answer> got;

  Box().ShowNormalMsg1(300, Keep(got), true, nullptr);
  EXPECT_EQ(widgets::DumpTree(), BoxDump(burmese, true));
  EXPECT_TRUE(MaskShown());
  ASSERT_TRUE(widgets::Click(CLOSE));

  // An id the table lacks opens the box empty; mask false hides what the last box showed.
  Box().ShowNormalMsg1(999, Keep(got), false, nullptr);
  EXPECT_EQ(widgets::DumpTree(), BoxDump("", false));
  EXPECT_FALSE(MaskShown());
  ASSERT_TRUE(widgets::Click(OK));

  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[0].ok);
  EXPECT_TRUE(got[1].ok);
  EXPECT_EQ(got[0].params, nullptr);
  EXPECT_EQ(got[1].params, nullptr);
}

// A box asked for while the box on screen waits for its caller's answer waits its turn; it
// comes up once that caller has been answered, and the window stands on the stack once.
TEST_F(MessageBoxTest, ABoxAskedForWhileACallerWaitsComesAfterTheAnswer) {
  std::vector<Answer> first, second, third;
  Box().ShowNormalMsg1("first", Keep(first), true, nullptr);
  Box().ShowNormalMsg1("second", Keep(second), false, nullptr);
  Box().ShowNormalMsg1("third", Keep(third), true, nullptr);
  EXPECT_EQ(widgets::DumpTree(), BoxDump("first", true));
  EXPECT_EQ(Stack(), std::vector<std::string>{"SysMessageWnd"});

  ASSERT_TRUE(widgets::Click(OK));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].ok);
  EXPECT_EQ(widgets::DumpTree(), BoxDump("second", false));
  EXPECT_EQ(Stack(), std::vector<std::string>{"SysMessageWnd"});
  ASSERT_TRUE(widgets::Click(CLOSE));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_FALSE(second[0].ok);
  EXPECT_EQ(widgets::DumpTree(), BoxDump("third", true));
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(third.size(), 1u);
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(widgets::DumpTree(), "");
}

// A box with no caller, or one whose caller has been answered, is replaced at once.
TEST_F(MessageBoxTest, ABoxWithoutAWaitingCallerIsReplaced) {
  std::vector<Answer> got;
  Box().ShowNormalMsg1("notice", nullptr, true, nullptr);
  Box().ShowNormalMsg1("question", Keep(got), false, nullptr);
  EXPECT_EQ(widgets::DumpTree(), BoxDump("question", false));
  EXPECT_EQ(Stack(), std::vector<std::string>{"SysMessageWnd"});
  ASSERT_TRUE(widgets::Click(OK));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(Stack().empty());

  // The box on screen was hidden without an answer: its caller no longer holds the box.
  std::vector<Answer> lost;
  Box().ShowNormalMsg1("lost", Keep(lost), true, nullptr);
  Box().HideWnd();
  Box().ShowNormalMsg1("next", Keep(got), true, nullptr);
  EXPECT_EQ(widgets::DumpTree(), BoxDump("next", true));
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_TRUE(lost.empty());
  EXPECT_EQ(got.size(), 2u);
  Step();
  EXPECT_TRUE(Stack().empty());
}

// A callback that asks again while other boxes wait: those come first, in request order,
// and every caller is answered once.
TEST_F(MessageBoxTest, ACallbackThatAsksAgainComesAfterTheBoxesAlreadyWaiting) {
  std::vector<std::string> order;
  Box().ShowNormalMsg1(
      "retry?",
      [&](bool, std::shared_ptr<GLOBAL::Params>) {
        order.push_back("retry");
        Box().ShowNormalMsg1(
            "retry again?", [&](bool, std::shared_ptr<GLOBAL::Params>) { order.push_back("again"); }, true,
            nullptr);
      },
      true, nullptr);
  Box().ShowNormalMsg1(
      "waiting", [&](bool, std::shared_ptr<GLOBAL::Params>) { order.push_back("waiting"); }, true, nullptr);
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(widgets::DumpTree(), BoxDump("waiting", true));
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(widgets::DumpTree(), BoxDump("retry again?", true));
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(order, (std::vector<std::string>{"retry", "waiting", "again"}));
  EXPECT_EQ(widgets::DumpTree(), "");
  EXPECT_TRUE(Box().mWaiting.empty());
}

// The pending callback is cleared before it is called: a callback that opens the box again
// with itself is answered once per press.
TEST_F(MessageBoxTest, ACallbackThatReopensTheBoxWithItselfIsCalledOncePerAnswer) {
  int calls = 0;
  SysMessageWndController::Callback retry = [&](bool ok, std::shared_ptr<GLOBAL::Params>) {
    ++calls;
    if (ok) Box().ShowNormalMsg1("Retry?", retry, true, nullptr);
  };
  Box().ShowNormalMsg1("Retry?", retry, true, nullptr);
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Wnd().isShow());
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(Box().mCallback);
}

TEST_F(MessageBoxTest, ACallbackMayOpenTheBoxAgain) {
  std::vector<Answer> again;
  int firstCalls = 0;
  Box().ShowNormalMsg1(
      "Retry?",
      [&](bool, std::shared_ptr<GLOBAL::Params>) {
        ++firstCalls;
        Box().ShowNormalMsg1("Still failing", Keep(again), true, nullptr);
      },
      true, nullptr);
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(firstCalls, 1);
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(widgets::DumpTree(), BoxDump("Still failing", true));

  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(firstCalls, 1);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_FALSE(again[0].ok);
  EXPECT_EQ(widgets::DumpTree(), "");
}

// The box is modal: its mask takes the touches meant for the windows below, and a touch on
// the mask does not close it.
TEST_F(MessageBoxTest, TheMaskKeepsTouchesFromTheWindowsBelow) {
  RoleInfoTipsWndController::Instance().ShowWnd(1, "below");
  Run(0.5);
  std::vector<Answer> got;
  Box().ShowNormalMsg1("on top", Keep(got), true, nullptr);
  EXPECT_FALSE(widgets::Click("RoleInfoTipsWnd/Mask__"));
  EXPECT_EQ(RoleInfoTipsWnd::Instance().mStatu, RoleInfoTipsWnd::STATU_SHOWN);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(widgets::UIPointer::HitTest(*widgets::UIPointer::ScreenPointOf(*Wnd().mMask)),
            widgets::FindUIObject("SysMessageWnd/__Mask__"));
}

// A box shown again while up comes above what was shown since, a waiting cover included.
TEST_F(MessageBoxTest, ABoxShownAgainComesAboveALaterCover) {
  Box().ShowNormalMsg1("first", nullptr, true, nullptr);
  WaitingWndController::Instance().ShowWnd(100, true, nullptr);
  EXPECT_FALSE(widgets::Click(OK));  // the cover takes the touch
  std::vector<Answer> got;
  Box().ShowNormalMsg1("again", Keep(got), true, nullptr);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"SysMessageWnd", "WaitingWnd"}));
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), 300);
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(Stack(), std::vector<std::string>{"WaitingWnd"});
}

// The box keeps its root panel's sorting order in step with the window's depth.
TEST_F(MessageBoxTest, TheRootSortsByTheWindowDepth) {
  RoleInfoTipsWndController::Instance().ShowWnd(1, "below");
  Box().ShowNormalMsg1("x", nullptr, true, nullptr);
  EXPECT_EQ(Wnd().depth(), 2);
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), 200);
}

// --- forced log-out ---

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
class RecRoom : public RoomPlayPhase {
 public:
  void Clear() override {
    Calls().push_back("Room.Clear");
    RoomPlayPhase::Clear();
  }
};
class RecMail : public MailManager {
 public:
  void StopCheckRedPoint() override { Calls().push_back("Mail.StopCheckRedPoint"); }
};
class RecBroadcast : public ZR_BroadCastManager {
 public:
  void Clear() override { Calls().push_back("BroadCast.Clear"); }
};
class RecFriendChat : public FriendChatManager {
 public:
  void Clear() override { Calls().push_back("FriendChat.Clear"); }
};

TEST_F(MessageBoxTest, KickOutTipsEndTheSessionWhicheverButtonClosesThem) {
  Texts({{3, "Your account was signed in elsewhere."}});
  for (const char* button : {OK, CLOSE}) {
    SCOPED_TRACE(button);
    Calls().clear();
    RoomPlayPhase::Install<RecRoom>();
    MailManager::Install<RecMail>();
    ZR_BroadCastManager::Install<RecBroadcast>();
    FriendChatManager::Install<RecFriendChat>();
    RoleInfoTipsWndController::Instance().ShowWnd(1, "a window of the session");

    GLOBAL::ShowKickOutTips();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Mail.StopCheckRedPoint", "BroadCast.Clear", "FriendChat.Clear"}));
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Wnd().mNormalMsgPanel.mContent->GetText(), "Your account was signed in elsewhere.");

    ASSERT_TRUE(widgets::Click(button));
    EXPECT_EQ(Calls().back(), "Room.Clear");
    EXPECT_FALSE(RoleInfoTipsWnd::Instance().isShow());
    EXPECT_FALSE(Wnd().isShow());
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(widgets::DumpTree(), "");
  }
}

// Every reply of a session that ended is refused: the kick-out raised again while its box
// is up or waiting shows one box and logs out once.
TEST_F(MessageBoxTest, AKickOutRaisedThreeTimesShowsOneBoxAndLogsOutOnce) {
  Texts({{3, "Signed in elsewhere."}});
  Calls().clear();
  RoomPlayPhase::Install<RecRoom>();
  MailManager::Install<RecMail>();
  ZR_BroadCastManager::Install<RecBroadcast>();
  FriendChatManager::Install<RecFriendChat>();
  for (int i = 0; i < 3; ++i) GLOBAL::ShowKickOutTips();
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"Mail.StopCheckRedPoint", "BroadCast.Clear", "FriendChat.Clear"}));
  EXPECT_TRUE(Box().mWaiting.empty());
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Room.Clear"), 1);
  EXPECT_FALSE(Wnd().isShow());

  // Queued behind another question, it still comes once.
  Calls().clear();
  std::vector<Answer> question;
  Box().ShowNormalMsg1("Buy?", Keep(question), true, nullptr);
  GLOBAL::ShowKickOutTips();
  GLOBAL::ShowKickOutTips();
  EXPECT_EQ(Box().mWaiting.size(), 1u);
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(question.size(), 1u);
  EXPECT_EQ(Wnd().mNormalMsgPanel.mContent->GetText(), "Signed in elsewhere.");
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Room.Clear"), 1);
  EXPECT_EQ(widgets::DumpTree(), "");

  // Once answered, a new kick-out shows its box again.
  GLOBAL::ShowKickOutTips();
  EXPECT_TRUE(Wnd().isShow());
}

// Two questions with callers: the start-up update's new-version question, then a kick-out.
// The second waits for the first; both get the player's answer.
TEST_F(MessageBoxTest, TheVersionQuestionAndTheKickOutAreAskedOneAfterTheOther) {
  Texts({{3, "Signed in elsewhere."}});
  Calls().clear();
  RoomPlayPhase::Install<RecRoom>();
  MailManager::Install<RecMail>();
  ZR_BroadCastManager::Install<RecBroadcast>();
  FriendChatManager::Install<RecFriendChat>();
  ZR_VersionManager& version = ZR_VersionManager::Instance();
  version.mStatus = ZR_VersionManager::UpdateStatus::AskUpdateVersion;
  version.Update();  // no message-box hook: the window framework's box asks
  ASSERT_EQ(Wnd().mNormalMsgPanel.mContent->GetText(), ZR_VersionManager::TIPS_NEW_VERSION);
  GLOBAL::ShowKickOutTips();
  EXPECT_EQ(Wnd().mNormalMsgPanel.mContent->GetText(), ZR_VersionManager::TIPS_NEW_VERSION);

  ASSERT_TRUE(widgets::Click(CLOSE));  // "not now": the version check runs again
  EXPECT_EQ(version.mStatus, ZR_VersionManager::UpdateStatus::CheckVersion);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Wnd().mNormalMsgPanel.mContent->GetText(), "Signed in elsewhere.");
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Room.Clear"), 0);
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Room.Clear"), 1);
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(MessageBoxTest, DiamondsShortOffersTheShopsDiamondSheetOnOk) {
  struct RecShop : ShopWndNewController {
    void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback) override {
      Calls().push_back("Shop.ShowWnd(" + std::to_string(static_cast<int>(shopType)) + ")");
    }
  };
  ShopWndNewController::Install<RecShop>();
  Texts({{1206, "Not enough diamonds"}});
  Calls().clear();
  GLOBAL::DiamondNotEnough();
  EXPECT_EQ(widgets::DumpTree(), BoxDump("Not enough diamonds", true));
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_TRUE(Calls().empty());
  GLOBAL::DiamondNotEnough();
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(Calls(), std::vector<std::string>{"Shop.ShowWnd(3)"});
}

TEST_F(MessageBoxTest, FunctionNotOpenTipsShowText350WithoutACallback) {
  Texts({{350, "Coming soon"}});
  GLOBAL::ShowFunctionNotOpenTips();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"open6", "open2"}));
  EXPECT_EQ(widgets::DumpTree(), BoxDump("Coming soon", true));
  EXPECT_FALSE(Box().mCallback);
  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_EQ(Sounds().back(), "close1");
}

}  // namespace
}  // namespace popuptest
