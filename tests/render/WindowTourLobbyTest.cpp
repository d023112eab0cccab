// The layout tour of the login screen's account windows and of the lobby's shop, payment,
// raffle, activity and friend windows: each opened through the player's own clicks against the
// local test server, settled, read by the layout check and drawn into build/<dir>/tour/.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowTour.h"
#include "engine/FakeWebViewHost.h"
#include "ranking/ToplistWndController.h"
#include "widgets/UIInput.h"

namespace {

using namespace windowtour;

// The login screen's windows, and the lobby's.
const windowtour::Registered kLoginIds{"NoticeWnd", "PhoneCheckWnd", "NewPasswordWnd", "InvitCodeInputWnd",
                                       "SystemTipsWnd"};
const windowtour::Registered kIds{};

class WindowTourLobby : public WindowTour {
 protected:
  // Types the text into the input as a player does: a tap on it, then the keys.
  bool Type(const std::string& path, const std::string& text) {
    if (!ClickWhenShown(path)) return false;
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UIInput* input = go ? go->GetComponent<widgets::UIInput>() : nullptr;
    if (!input) return false;
    input->Insert(text);
    return true;
  }
  // Reads the window once it shows; false, with a failure, when it does not.
  bool VisitWhenShown(const Stop& stop, int seconds = 10) {
    if (!RunUntil([&] { return Shows(stop.window); }, seconds)) {
      ADD_FAILURE() << stop.id << ": " << stop.window << " did not show; shown:" << ShownWindows();
      return false;
    }
    Settle();
    Visit(stop);
    return true;
  }
};

// The login screen: the notice board as the screen opens, the phone check and the new password
// of a forgotten password, and the invitation code a new account is asked for, with the tip a
// refused code brings.
TEST_F(WindowTourLobby, LoginScreenAccountWindows) {
  mServer.SetNoticeURL(mServer.Url(testserver::TestServer::NOTICE_PATH));
  mServer.SetInviteType(1);
  StartClient("999TOURLOGINDEVICE");
  ASSERT_TRUE(RunUntil([&] {
    return mMain->GameStatus() == EGameStatus::Login && (Shows(kSure) || Shows(kQuick));
  })) << widgets::DumpTree();
  // The notice board comes over the login screen as it opens.
  if (VisitWhenShown({"NoticeWnd", "NoticeWndNew", "main", {}}))
    EXPECT_TRUE(CloseByItsButton("NoticeWndNew")) << "NoticeWndNew has no close button that closes it";
  Settle();
  if (Shows(kSure)) {
    ASSERT_TRUE(ClickWhenShown(kSure)) << ShownWindows();
    ASSERT_TRUE(RunUntil([] { return !Shows(kSure); }));
  }

  // A forgotten password: the phone check, then the new password once the code is right.
  ASSERT_TRUE(ClickWhenShown("LoginWnd/BasePanel/NormalLoginBtn/NormalLoginBtn")) << ShownWindows();
  Settle();
  ASSERT_TRUE(ClickWhenShown("LoginWnd/NormalLoginPanel/AniMove/ForgetPWBtn")) << ShownWindows();
  if (VisitWhenShown({"PhoneCheckWnd", "PhoneCheckWnd", "password", {}})) {
    EXPECT_TRUE(Type("PhoneCheckWnd/AniObj/InfosInput/PhoneNum_Input", "09201234567"));
    EXPECT_TRUE(ClickWhenShown("PhoneCheckWnd/AniObj/InfosInput/GetSMSCodeBtn"));
    Settle();
    Visit({"PhoneCheckWnd", "PhoneCheckWnd", "code_sent", {}});
    EXPECT_TRUE(Type("PhoneCheckWnd/AniObj/InfosInput/SMSCode_Input", "123456"));
    EXPECT_TRUE(ClickWhenShown("PhoneCheckWnd/AniObj/NextBtn/NextBtn"));
    if (VisitWhenShown({"NewPasswordWnd", "NewPasswordWnd", "main", {}}))
      EXPECT_TRUE(CloseByItsButton("NewPasswordWnd")) << "NewPasswordWnd has no close button that closes it";
  }
  Settle();
  CloseByItsButton("LoginWnd/NormalLoginPanel");
  Settle();

  // A new visitor's account is not invited: the code window, and a refused code's tip.
  ASSERT_TRUE(ClickWhenShown(kQuick)) << ShownWindows();
  if (VisitWhenShown({"InvitCodeInputWnd", "InvitCodeInputWnd", "main", {}})) {
    EXPECT_TRUE(Type("InvitCodeInputWnd/AniObj/CodeInput", "87654321"));
    EXPECT_TRUE(ClickWhenShown("InvitCodeInputWnd/AniObj/NextBtn/NextBtn"));
    VisitWhenShown({"SystemTipsWnd", "SystemTipsWnd", "refused_code", {}});
    // The account invited after all (as by another device's code): the next login goes in.
    ASSERT_TRUE(mServer.Web().EditAccount("999TOURLOGINDEVICE",
                                          [](testserver::WebApi::Account& a) { a.invited = true; }));
    EXPECT_TRUE(CloseByItsButton("InvitCodeInputWnd")) << "InvitCodeInputWnd has no close button that closes it";
  }
  Settle();
  ReachLobby();
  if (HasFatalFailure()) return;
  ExpectToured(kLoginIds);
  CheckFindings();
}

}  // namespace
