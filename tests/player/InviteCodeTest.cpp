// The invitation-code step after a login or a registration, driven by clicks against the
// scripted web API: the invited check, the code window, its checks, the code registration
// and the close back to the login screen.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "player/LoginFlowKit.h"
#include "player/PlayerDataGLOBAL.h"
#include "tasks/InvitCodeInputWnd.h"
#include "tasks/InvitCodeInputWndController.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace loginflow {
namespace {

using engine::testing::HttpTestResponse;

constexpr int kCheckIsInvited = 36, kBlindInvitCode = 37;
constexpr const char* QUICK = "BasePanel/QuickLoginBtn/QuickLoginBtn";
constexpr const char* REGISTER = "NormalLoginPanel/AniMove/RegisterBtn";
constexpr const char* ACCOUNT = "NormalLoginPanel/AniMove/Account_Input";
constexpr const char* PASSWORD = "NormalLoginPanel/AniMove/Password_Input";
constexpr const char* LOGIN = "NormalLoginPanel/AniMove/LoginBtn";
constexpr const char* NICKNAME = "RegisterPanel/AniMove/NickName_Input";
constexpr const char* PASSWORD1 = "RegisterPanel/AniMove/Password1_Input";
constexpr const char* PASSWORD2 = "RegisterPanel/AniMove/Password2_Input";
constexpr const char* SURE = "RegisterPanel/AniMove/SureBtn";
// These three are full paths for widgets::Click and FindUIObject. The login paths above go through
// the unqualified Click and Input.
constexpr const char* CODE = "InvitCodeInputWnd/AniObj/CodeInput";
constexpr const char* NEXT = "InvitCodeInputWnd/AniObj/NextBtn/NextBtn";
constexpr const char* CLOSE = "InvitCodeInputWnd/AniObj/CloseBtn";
constexpr const char* kPhone = "09201234567";

// Centre notices, recorded with their time.
class RecTips : public SystemTipsWndController {
 public:
  using SystemTipsWndController::ShowCenterWordTips;
  // The time is cut to whole seconds, so a notice reads "tips T9101 2". The using line above keeps
  // the base's other overloads visible, which this override would otherwise hide.
  void ShowCenterWordTips(float showTime, const std::string& content) override {
    Calls().push_back("tips " + content + " " + std::to_string(static_cast<int>(showTime)));
  }
};

// Runs the real code window and its controller against scripted replies. A case scripts the answer
// first, then clicks, then runs frames until the effect shows, because replies arrive in later
// frames.
class InviteCodeTest : public LoginFlowTest {
 protected:
  void SetUp() override {
    LoginFlowTest::SetUp();
    InvitCodeInputWndController::Install<InvitCodeInputWndController>();
    SystemTipsWndController::Install<RecTips>();
    const int texts[] = {9101, 9102};
    LoadTexts(texts);
    // A type other than 0 turns the invited check on; the first case sets it back to 0.
    GLOBAL::InviteCodeType = 1;
  }

  bool Waiting() { return WaitingWndController::Instance().IsShow(); }
  // The window may never have been opened in a case, so its existence is checked before its state
  // is read.
  bool WindowShown() { return InvitCodeInputWnd::HasInstance() && InvitCodeInputWnd::Instance().isShow(); }
  ELoginStatus Status() const { return LoginWndController::mLoginStatu; }
  // Looked up anew on each call and null while the window has no such object, so no pointer is
  // kept over a close and reopen.
  widgets::UIInput* CodeInput() {
    engine::GameObject* go = widgets::FindUIObject(CODE);
    return go ? go->GetComponent<widgets::UIInput>() : nullptr;
  }
  // A visitor login whose invited check the script answers.
  // open: the login screen is opened first; otherwise it is still up from before.
  void VisitorLogin(bool open = true) {
    mWeb.Reply(kLogin, 0, LoginData(false));
    if (open) OpenLogin();
    ASSERT_TRUE(Click(QUICK));
    // Waits for one request more than there were, because some cases log in several times and
    // older requests stay in the log.
    ASSERT_TRUE(WaitRequests(kCheckIsInvited, Requests(kCheckIsInvited).size() + 1));
  }
  // Up to the open code window with the login's indicator gone.
  void ToCodeWindow(bool open = true) {
    mWeb.Reply(kCheckIsInvited, 0, json{{"IsInvited", false}, {"CodeType", 1}}.dump());
    VisitorLogin(open);
    ASSERT_TRUE(RunUntil([&] { return WindowShown() && !Waiting(); }));
  }
  // Types the code as a player would: focus, insert, next. The value is checked before the click,
  // since the window empties the field on Next; this also shows that a nine-digit code is not
  // shortened by the input.
  void Enter(const std::string& code) {
    ASSERT_TRUE(widgets::Click(CODE));
    widgets::UIInput* input = CodeInput();
    ASSERT_NE(input, nullptr);
    input->Insert(code);
    ASSERT_EQ(input->GetValue(), code);
    ASSERT_TRUE(widgets::Click(NEXT));
  }
  bool Playing() { return mMain->GameStatus() == EGameStatus::Playing; }
  void Register() {
    mWeb.Reply(kRegister, 0, RegisterData());
    OpenPhonePanel();
    ASSERT_TRUE(Click(REGISTER));
    // The register panel opens only after the phone check has answered, so the answer has to come
    // before its fields are used.
    mPhoneCheck->Answer({false, std::string("vtoken"), std::string(kPhone)});
    ASSERT_TRUE(Wnd().mRegisterPanel.mShowState);
    Input(NICKNAME)->SetValue("Ko Aung Ko");
    Input(PASSWORD1)->SetValue("secret12");
    Input(PASSWORD2)->SetValue("secret12");
    ASSERT_TRUE(Click(SURE));
  }
};

TEST_F(InviteCodeTest, TypeZeroEntersPlayingWithoutAsking) {
  GLOBAL::InviteCodeType = 0;
  mWeb.Reply(kLogin, 0, LoginData(false));
  OpenLogin();
  ASSERT_TRUE(Click(QUICK));
  ASSERT_TRUE(RunUntil([&] { return Playing(); }));
  // With type 0 the login completes without the server being asked at all.
  EXPECT_TRUE(Requests(kCheckIsInvited).empty());
  EXPECT_FALSE(WindowShown());
  EXPECT_EQ(Status(), ELoginStatus::Logined);
}

TEST_F(InviteCodeTest, AnInvitedAccountEntersPlayingWithoutTheWindow) {
  mWeb.Reply(kCheckIsInvited, 0, json{{"IsInvited", true}, {"CodeType", 1}}.dump());
  VisitorLogin();
  ASSERT_TRUE(RunUntil([&] { return Playing(); }));
  // The request carries the code type alone; the player is not named in its body.
  EXPECT_EQ(Requests(kCheckIsInvited), (std::vector<json>{json{{"CodeType", 1}}}));
  EXPECT_FALSE(WindowShown());
}

// Not invited, a server error, a reply without a record and a transport failure all open the
// window, and the login's waiting indicator goes.
TEST_F(InviteCodeTest, EveryOtherOutcomeOfTheCheckOpensTheWindow) {
  struct Case {
    const char* what;
    std::function<void(WebScript&)> script;
  };
  const Case cases[] = {
      {"not invited",
       [](WebScript& w) {
         w.Reply(kCheckIsInvited, 0, json{{"IsInvited", false}}.dump());
       }},
      {"no record", [](WebScript& w) { w.Reply(kCheckIsInvited, 0, std::nullopt); }},
      {"transport", [](WebScript& w) { w.Raw(kCheckIsInvited, HttpTestResponse::Text(500, "down")); }},
      // Last: the sender's error box stays over the login screen.
      {"error code", [](WebScript& w) { w.Reply(kCheckIsInvited, 1001, std::nullopt); }},
  };
  // The cases share one session, so each has to close the window and let some frames pass before
  // the next login.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.script(mWeb);
    Calls().clear();
    VisitorLogin();
    ASSERT_TRUE(RunUntil([&] { return WindowShown() && !Waiting(); }));
    EXPECT_TRUE(Saw("sound open2"));
    EXPECT_FALSE(Playing());
    // The login is still pending: while the code window is open the player is neither logged in
    // nor playing.
    EXPECT_EQ(Status(), ELoginStatus::Logining);
    InvitCodeInputWndController::Instance().OnClose();
    ASSERT_TRUE(RunUntil([&] { return !WindowShown(); }));
    RunFrames(5);
  }
}

TEST_F(InviteCodeTest, CodesThatAreNotEightDigitsAreRefusedWithoutARequest) {
  ToCodeWindow();
  struct Case {
    const char* code;
    const char* tip;
  };
  const Case cases[] = {
      {"", "tips T9101 2"},         {"1234567", "tips T9102 2"},  {"123456789", "tips T9102 2"},
      {"abcdefgh", "tips T9102 2"}, {"1234567a", "tips T9102 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Calls().clear();
    // An empty field needs no typing, and Next is pressed directly.
    if (*c.code)
      Enter(c.code);
    else
      ASSERT_TRUE(widgets::Click(NEXT));
    // The whole log is compared, so a refusal gives exactly one notice. An empty code has its own
    // text, 9101, while a wrong length and non-digits share 9102.
    EXPECT_EQ(Calls(), std::vector<std::string>{c.tip});
    EXPECT_EQ(CodeInput()->GetValue(), "");
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(WindowShown());
  }
  // A request would leave in a later frame, so some are run before claiming that none was sent.
  RunFrames(10);
  EXPECT_TRUE(Requests(kBlindInvitCode).empty());
}

TEST_F(InviteCodeTest, ARefusedCodeKeepsTheWindowAndAnAcceptedOneEntersPlaying) {
  ToCodeWindow();
  mWeb.Reply(kBlindInvitCode, 1001, std::nullopt);
  Calls().clear();
  Enter("00012345");
  // The indicator shows and the field is emptied at the click, before the server has answered.
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(CodeInput()->GetValue(), "");
  ASSERT_TRUE(WaitRequests(kBlindInvitCode, 1));
  // The text as typed, leading zeros and all.
  EXPECT_EQ(Requests(kBlindInvitCode)[0], (json{{"CodeType", 1}, {"InviteCode", "00012345"}}));
  // The server's refusal gives the same notice as a malformed code, and the window stays open for
  // another try.
  ASSERT_TRUE(RunUntil([&] { return Saw("tips T9102 2"); }));
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(CodeInput()->GetValue(), "");
  EXPECT_FALSE(Playing());

  // A transport failure is refused the same way.
  mWeb.Raw(kBlindInvitCode, HttpTestResponse::Text(500, "down"));
  Calls().clear();
  Enter("12345678");
  ASSERT_TRUE(RunUntil([&] { return Saw("tips T9102 2"); }));
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(WindowShown());

  // A sign is part of an integer; the server judges the code.
  mWeb.Reply(kBlindInvitCode, 0, json{{"InviteCode", "+1234567"}, {"CodeType", 1}}.dump());
  Calls().clear();
  // Eight characters that read as an integer, so the local check lets them through although one is
  // not a digit.
  Enter("+1234567");
  ASSERT_TRUE(RunUntil([&] { return Playing(); }));
  // The two refused codes count as well, so this one is the third request.
  EXPECT_EQ(Requests(kBlindInvitCode).size(), 3u);
  EXPECT_EQ(Requests(kBlindInvitCode)[2]["InviteCode"], "+1234567");
  EXPECT_FALSE(Saw("tips T9102 2"));
  EXPECT_EQ(Status(), ELoginStatus::Logined);
}

TEST_F(InviteCodeTest, ClosingAfterALoginPlaysTheCloseSoundAndFreesTheLoginButtons) {
  ToCodeWindow();
  // Text left in the field, so that the reopened window can be shown to start empty.
  CodeInput()->SetValue("1234");
  Calls().clear();
  ASSERT_TRUE(widgets::Click(CLOSE));
  // The status is freed at the click itself, while the window takes further frames to disappear.
  EXPECT_EQ(Status(), ELoginStatus::None);
  EXPECT_TRUE(Saw("sound close1"));
  ASSERT_TRUE(RunUntil([&] { return !WindowShown(); }));
  EXPECT_FALSE(Playing());

  // The quick login acts again, and the window opens with an empty input.
  ToCodeWindow(false);
  // A second login request shows that the quick login button was not left blocked by the abandoned
  // attempt.
  EXPECT_EQ(Requests(kLogin).size(), 2u);
  EXPECT_EQ(CodeInput()->GetValue(), "");
}

TEST_F(InviteCodeTest, ClosingAfterARegistrationShowsThePhoneLoginPanel) {
  mWeb.Reply(kCheckIsInvited, 0, json{{"IsInvited", false}}.dump());
  Register();
  ASSERT_TRUE(WaitRequests(kCheckIsInvited, 1));
  ASSERT_TRUE(RunUntil([&] { return WindowShown() && !Waiting(); }));
  Calls().clear();
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(Status(), ELoginStatus::None);
  // After a registration the close leads to the phone login panel, where the new account can log
  // in, and the close sound is not played.
  EXPECT_TRUE(Wnd().mNormalLoginPanel.mShowState);
  EXPECT_FALSE(Saw("sound close1"));
  ASSERT_TRUE(RunUntil([&] { return !WindowShown(); }));

  // The phone login acts again.
  mWeb.Reply(kLogin, 0, LoginData(false, kPhone));
  mWeb.Reply(kCheckIsInvited, 0, json{{"IsInvited", true}}.dump());
  Input(ACCOUNT)->SetValue(kPhone);
  Input(PASSWORD)->SetValue("secret12");
  ASSERT_TRUE(Click(LOGIN));
  ASSERT_TRUE(RunUntil([&] { return Playing(); }));
  // Registering sent no login request, so this is the first. The invited check ran twice, once
  // after the registration and once after the login.
  EXPECT_EQ(Requests(kLogin).size(), 1u);
  EXPECT_EQ(Requests(kCheckIsInvited).size(), 2u);
}

}  // namespace
}  // namespace loginflow
