#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "PopupTest.h"
#include "core/GLOBAL.h"
#include "core/ui/RoleInfoTipsWnd.h"
#include "core/ui/SysMessageWnd.h"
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
         "      SysMessageWnd/MessageBox/NormalMsg1/BtnOk UIButton btn_ok\n";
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

// A second box while one is open replaces text, mask and callback; the earlier caller is
// never answered, and the window stands on the stack once.
TEST_F(MessageBoxTest, ABoxOpenedOverAnOpenBoxReplacesIt) {
  std::vector<Answer> first, second;
  Box().ShowNormalMsg1("first", Keep(first), true, nullptr);
  Box().ShowNormalMsg1("second", Keep(second), false, nullptr);
  EXPECT_EQ(widgets::DumpTree(), BoxDump("second", false));
  EXPECT_EQ(Stack(), std::vector<std::string>{"SysMessageWnd"});

  ASSERT_TRUE(widgets::Click(OK));
  EXPECT_TRUE(first.empty());
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(Stack().empty());
  Step();
  EXPECT_TRUE(Stack().empty());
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
