/*
 * Drives the login screen the way a player does and checks what comes out: the web requests, the
 * hall packets, the tips, the saved settings and the player store. A case queues the server's
 * replies first, then opens the screen, clicks or types, and runs frames until a status, a request
 * count or a recorded call shows that the step is over. Replies must be queued before the press
 * that uses them, and popups must be gone before the next click. The recorded invitation check
 * marks a login that was accepted, with false after a login and true after a registration. The
 * last group leaves the window out and calls the controller's lobby position query against the
 * scripted hall.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "popups/WaitingWndController.h"
#include "engine/CredentialStore.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "net/cmd/CMD_DispatchPos.h"
#include "player/LanguageChooseWnd.h"
#include "player/LoginFlowKit.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace loginflow {
namespace {

using engine::CredentialStore;
using engine::PlayerPrefs;
using engine::testing::HttpTestResponse;

// Paths inside the login window. Click puts "LoginWnd/" in front of them, so they carry no window
// name.
constexpr const char* QUICK = "BasePanel/QuickLoginBtn/QuickLoginBtn";
constexpr const char* PHONE = "BasePanel/NormalLoginBtn/NormalLoginBtn";
constexpr const char* FACEBOOK = "BasePanel/FBLoginBtn/FBLoginBtn";
constexpr const char* AGREEMENT = "BasePanel/AgreementBtn/AgreementBtn";
constexpr const char* ACCOUNT = "NormalLoginPanel/AniMove/Account_Input";
constexpr const char* PASSWORD = "NormalLoginPanel/AniMove/Password_Input";
constexpr const char* LOGIN = "NormalLoginPanel/AniMove/LoginBtn";
constexpr const char* SHOW = "NormalLoginPanel/AniMove/PasswordShowBtn";
constexpr const char* REMEMBER = "NormalLoginPanel/AniMove/PWRememberBtn";
constexpr const char* REGISTER = "NormalLoginPanel/AniMove/RegisterBtn";
constexpr const char* FORGET = "NormalLoginPanel/AniMove/ForgetPWBtn";
constexpr const char* NICKNAME = "RegisterPanel/AniMove/NickName_Input";
constexpr const char* PASSWORD1 = "RegisterPanel/AniMove/Password1_Input";
constexpr const char* PASSWORD2 = "RegisterPanel/AniMove/Password2_Input";
constexpr const char* SURE = "RegisterPanel/AniMove/SureBtn";
// Passes the phone number check. The validation cases below hold two numbers that do not: one too
// short, and one of the same 11 digits in length that is still refused.
constexpr const char* kPhone = "09201234567";

// Shortcuts shared by the login cases. An ASSERT that fails inside one of these helpers marks the
// test as failed but returns from the helper alone, so the calling test runs on.
class LoginTest : public LoginFlowTest {
 protected:
  // The status is static in the controller, so reading it needs no open window.
  ELoginStatus Status() const { return LoginWndController::mLoginStatu; }
  bool Waiting() { return WaitingWndController::Instance().IsShow(); }
  // The popups of a step are gone, so the next click reaches the login window.
  void Settle() {
    // Runs frames until both the tip and the waiting popup are gone. Because the tip is empty
    // afterwards, a tip read after the next click belongs to that click and not to the one before.
    ASSERT_TRUE(RunUntil([&] { return Tip().empty() && !Waiting(); }));
  }
  // Counts exact matches since the calls were last cleared. Use it instead of Saw when the same
  // call is expected a second time, since Saw already holds after the first.
  std::size_t Count(const std::string& call) const {
    std::size_t n = 0;
    for (const std::string& c : Calls()) n += c == call;
    return n;
  }
  // Needs the phone panel open. It returns right after the press, with the request still on its
  // way.
  void PhoneLogin(const std::string& account, const std::string& password) {
    Type(ACCOUNT, account);
    Type(PASSWORD, password);
    ASSERT_TRUE(Click(LOGIN));
  }
  // From the phone panel to the register panel through a passed phone check.
  void OpenRegisterPanel() {
    OpenPhonePanel();
    ASSERT_TRUE(Click(REGISTER));
    mPhoneCheck->Answer({false, std::string("vtoken"), std::string(kPhone)});
    ASSERT_TRUE(Wnd().mRegisterPanel.mShowState);
  }
  // Sets the values directly instead of typing, so what an earlier case left in the fields is
  // replaced and not added to.
  void FillRegister(const std::string& nick, const std::string& p1, const std::string& p2) {
    Input(NICKNAME)->SetValue(nick);
    Input(PASSWORD1)->SetValue(p1);
    Input(PASSWORD2)->SetValue(p2);
  }
  // Reads the whole file as raw bytes, so a search also covers content that is not text. A file
  // that cannot be opened reads as an empty string.
  static std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// --- opening ---

TEST_F(LoginTest, FirstStartShowsTheLanguageChoiceAndTheLoginWindowAfterItsSureButton) {
  // The language choice appears because no language has been saved yet, so the case stops here if
  // a value is already present.
  ASSERT_FALSE(PlayerPrefs::HasKey("SAVEKEY_LANGUAGE"));
  Controller().ShowWnd();
  RunFrames(20);
  // Until a language is confirmed, the background is up but the music and the login window are
  // held back.
  EXPECT_TRUE(LanguageChooseWnd::Instance().isShow());
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(Saw("music login_bg"));
  EXPECT_TRUE(Saw("background 1"));

  // This path starts with a window name, so it is not looked up below LoginWnd.
  ASSERT_TRUE(Click("LanguageChooseWnd/SureBtn"));
  // The default of -1 tells a stored 0 from a key that was not written. Sure without another
  // choice stores language 0.
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_LANGUAGE", -1), 0);
  EXPECT_FALSE(LanguageChooseWnd::Instance().isShow());
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(Wnd().mBasePanel.mShowState);
  EXPECT_FALSE(Wnd().mNormalLoginPanel.mShowState);
  EXPECT_TRUE(Saw("music login_bg"));
  // Shown again while shown: nothing more.
  Calls().clear();
  // The music call serves as the mark of a real opening, so its absence after the clear shows that
  // the second call did no opening work.
  Controller().ShowWnd();
  EXPECT_FALSE(Saw("music login_bg"));
}

TEST_F(LoginTest, PackageSwitchesHideTheirButtonsAndTheAgreementTickStillWorks) {
  // Switched off before the screen opens, so the window comes up without the three buttons.
  GLOBAL::VistorLogin = GLOBAL::PhoneLogin = GLOBAL::FacebookLogin = false;
  OpenLogin();
  // Click gives false when nothing at the path can be clicked. The sprite search below also makes
  // sure that no button picture is left on the screen.
  for (const char* button : {QUICK, PHONE, FACEBOOK}) EXPECT_FALSE(Click(button)) << button;
  const std::string screen = widgets::DumpTree();
  for (const char* sprite : {"btn_visitor", "btn_phone", "btn_facebook"})
    EXPECT_EQ(screen.find(sprite), std::string::npos) << sprite;
  // The tick is on at first, so the first click stores 0 and the second stores 1.
  ASSERT_TRUE(Click(AGREEMENT));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_AGREEMENT", -1), 0);
  EXPECT_FALSE(Wnd().mBasePanel.mAgreementTick->GetActiveSelf());
  ASSERT_TRUE(Click(AGREEMENT));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_AGREEMENT", -1), 1);
  EXPECT_TRUE(Wnd().mBasePanel.mAgreementTick->GetActiveSelf());
  RunFrames(5);
  EXPECT_TRUE(mServer.Requests().empty());
}

TEST_F(LoginTest, WithoutTheAgreementEachLoginButtonShowsTip2301AndSendsNothing) {
  OpenLogin();
  // One click takes the tick off, since it is on when the window opens.
  ASSERT_TRUE(Click(AGREEMENT));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_AGREEMENT", -1), 0);
  for (const char* button : {QUICK, PHONE, FACEBOOK}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(Tip(), "T2301");
    Settle();
  }
  // The phone button must not open its panel and the Facebook button must not reach the bridge, so
  // the agreement is checked ahead of both.
  EXPECT_FALSE(Wnd().mNormalLoginPanel.mShowState);
  EXPECT_EQ(mBridge->CallCount("jxFacebookLogin"), 0u);
  RunFrames(10);
  EXPECT_TRUE(mServer.Requests().empty());
  EXPECT_EQ(Status(), ELoginStatus::None);
}

// --- visitor and Facebook ---

TEST_F(LoginTest, AVisitorLogsInWithTheDeviceIdAndAnEmptyPassword) {
  // The phone number in this record is what the visitor check further down depends on.
  mWeb.Reply(kLogin, 0, LoginData(false, kPhone));
  OpenLogin();
  ASSERT_TRUE(Click(QUICK));
  // Status and waiting popup change within the click itself, before a reply can arrive. This
  // closes the gap in which a second press could start another login.
  EXPECT_EQ(Status(), ELoginStatus::Logining);
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(RunUntil([&] { return Saw("CheckInviteCode(false)"); }));
  auto sent = Requests(kLogin);
  ASSERT_EQ(sent.size(), 1u);
  // The whole record is compared, so an extra field fails too. The password is sent as an empty
  // string and not left out. PlatformID is 2 for a visitor, 3 for a phone login and 4 for
  // Facebook.
  EXPECT_EQ(sent[0], (json{{"Account", kDevice}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}}));
  ASSERT_NE(PlayerDataGLOBAL::mPlayerData, nullptr);
  EXPECT_EQ(PlayerDataGLOBAL::mToken, "TOKEN");
  EXPECT_EQ(PlayerDataGLOBAL::mDynamicPass, kDynamicPass);
  // A visitor whose record has a phone number is no visitor any more.
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsVisitor(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag));
  EXPECT_EQ(Status(), ELoginStatus::Logining);  // while the invitation-code check runs
  // A press while the login runs does nothing.
  Wnd().Send(LoginWnd::BUTTON_BASE_QUICKLOGIN);
  RunFrames(10);
  EXPECT_EQ(Requests(kLogin).size(), 1u);
}

// Failures of every kind go back to the window; a success whose record is missing or does
// not read never fills the player store nor reaches the invitation check.
TEST_F(LoginTest, FailedAndBrokenLoginRepliesReturnToTheWindow) {
  struct Case {
    const char* what;
    std::function<void()> script;
    std::string tip;  // what the sender showed
  };
  // Each script is a function, so its reply is queued when its case runs and not when the table is
  // built.
  const std::vector<Case> cases = {
      {"server error", [&] { mWeb.Reply(kLogin, 1001, LoginData(false)); }, "ErrorCode:1001"},
      {"null Data", [&] { mWeb.Reply(kLogin, 0, std::nullopt); }, ""},
      {"empty Data", [&] { mWeb.Reply(kLogin, 0, std::string()); }, ""},
      {"Data not JSON", [&] { mWeb.Reply(kLogin, 0, std::string("{not json")); }, ""},
      {"Data not a record", [&] { mWeb.Reply(kLogin, 0, std::string("[1,2]")); }, ""},
      {"no player record", [&] { mWeb.Reply(kLogin, 0, std::string(R"({"Token":"T","PlayerData":null})")); },
       ""},
      {"player record of the wrong type",
       [&] { mWeb.Reply(kLogin, 0, std::string(R"({"Token":"T","PlayerData":{"mUserID":"x"}})")); }, ""},
      {"HTTP 500", [&] { mWeb.Raw(kLogin, HttpTestResponse::Text(500, "oops")); }, ""},
  };
  // One window serves the whole table, so a failure that left it blocked or still logging in would
  // break the next case.
  OpenLogin();
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.script();
    ASSERT_TRUE(Click(QUICK));
    ++sent;
    // The status is None before the press as well, so the request count is part of the condition:
    // the third case is over when three requests have arrived and the status is None again.
    ASSERT_TRUE(RunUntil([&] { return Requests(kLogin).size() == sent && Status() == ELoginStatus::None; }));
    // An empty tip means that the case makes no statement about the popup, not that none may show.
    if (!c.tip.empty()) {
      EXPECT_EQ(Tip(), c.tip);
    }
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData, nullptr);
    EXPECT_TRUE(PlayerDataGLOBAL::mToken.empty());
    EXPECT_FALSE(Saw("CheckInviteCode(false)"));
    EXPECT_TRUE(Wnd().isShow());
    Settle();
  }
}

TEST_F(LoginTest, FacebookLoginSendsTheBridgesTokenAndAFailedAnswerOnlyReshowsTheWindow) {
  OpenLogin();
  ASSERT_TRUE(Click(FACEBOOK));
  // The press only asks the bridge. The status stays None until the answer arrives through
  // JX_FacebookLoginResult, so a cancelled sign-in has no running login to undo.
  EXPECT_EQ(mBridge->CallCount("jxFacebookLogin"), 1u);
  EXPECT_EQ(Status(), ELoginStatus::None);
  // The answer is a code and a text joined by a bar: 0 with the token for success, and here 1 for
  // a cancel.
  mMain->JX_FacebookLoginResult("1|cancelled");
  EXPECT_EQ(Status(), ELoginStatus::None);
  Settle();
  RunFrames(10);
  EXPECT_TRUE(Requests(kLogin).empty());

  // Used in order: the first login is told that the player still sits in a room, and the retry
  // after the kick-out is let in.
  mWeb.Reply(kLogin, 0, LoginData(true));
  mWeb.Reply(kLogin, 0, LoginData(false));
  ASSERT_TRUE(Click(FACEBOOK));
  mMain->JX_FacebookLoginResult("0|fb-token-1");
  EXPECT_EQ(Status(), ELoginStatus::Logining);
  mMain->JX_FacebookLoginResult("0|fb-token-2");  // a late second answer is ignored
  ASSERT_TRUE(ServeKickOut());                    // still in a room: the retry keeps the token
  ASSERT_TRUE(RunUntil([&] { return Saw("CheckInviteCode(false)"); }));
  auto sent = Requests(kLogin);
  ASSERT_EQ(sent.size(), 2u);
  for (const json& login : sent) {
    EXPECT_EQ(login["Account"], "fb-token-1");
    EXPECT_EQ(login["Password"], "");
    EXPECT_EQ(login["PlatformID"], 4);
  }
  // The token travels as the account, so it must stay out of the log lines just as a password
  // does.
  for (const std::string& line : mLogs) EXPECT_EQ(line.find("fb-token-1"), std::string::npos) << line;
}

// --- phone login ---

TEST_F(LoginTest, PhoneLoginValidatesInOrderAndSendsNothingOnAFailure) {
  struct Case {
    std::string account, password, tip;
  };
  // The rows fix the order of the checks. With both fields empty the account tip T2324 wins, so
  // the account is looked at before the password. The T2016 rows have a good number and a password
  // that is too short, holds a space, or holds a hyphen.
  const Case cases[] = {
      {"", "", "T2324"},
      {"", "secret12", "T2324"},
      {kPhone, "", "T2325"},
      {"0912345", "secret12", "T2326"},
      {"09731234567", "secret12", "T2326"},
      {kPhone, "short", "T2016"},
      {kPhone, "with space", "T2016"},
      {kPhone, "pass-word1", "T2016"},
  };
  OpenPhonePanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account + " / " + c.password);
    // SetValue replaces the content; typing would add to the text of the row before.
    Input(ACCOUNT)->SetValue(c.account);
    Input(PASSWORD)->SetValue(c.password);
    ASSERT_TRUE(Click(LOGIN));
    EXPECT_EQ(Tip(), c.tip);
    Settle();
  }
  RunFrames(10);
  EXPECT_TRUE(mServer.Requests().empty());
}

TEST_F(LoginTest, APhoneLoginRemembersTheAccountAndKeepsThePasswordOnlyInTheCredentialStore) {
  mWeb.Reply(kLogin, 0, LoginData(false));
  OpenPhonePanel();
  PhoneLogin(kPhone, "secret12");
  ASSERT_TRUE(RunUntil([&] { return Saw("CheckInviteCode(false)"); }));
  auto sent = Requests(kLogin);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (json{{"Account", kPhone}, {"Password", "secret12"}, {"PlatformID", 3}, {"Origin", 1}}));
  // The account goes to the plain preferences and the password to the credential store, and the
  // preferences must not even hold a password key.
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), kPhone);
  EXPECT_EQ(CredentialStore::Get("SAVEKEY_PASSWORD"), "secret12");
  EXPECT_FALSE(PlayerPrefs::HasKey("SAVEKEY_PASSWORD"));
  // Written to disk first, so that the search below reads the current preferences. The credential
  // file is searched too, because the store must not keep the password as clear text.
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(FileText(mRoot / PlayerPrefs::FILE_NAME).find("secret12"), std::string::npos);
  EXPECT_EQ(FileText(mRoot / CredentialStore::STORE_FILE).find("secret12"), std::string::npos);
  for (const std::string& line : mLogs) EXPECT_EQ(line.find("secret12"), std::string::npos) << line;

  // Next time the panel is filled from what was remembered, the password masked.
  WaitingWndController::Instance().HideWnd();
  InvitCodeInputWndController::Instance().OnClose();  // the player leaves the invitation step
  Controller().HideWnd();
  Settle();
  Controller().ShowWnd();
  RunFrames(2);
  ASSERT_TRUE(Click(PHONE));
  EXPECT_EQ(Input(ACCOUNT)->GetValue(), kPhone);
  // Three views of one password of 8 characters: the panel keeps the true text, the field shows 8
  // zeros and the mask label 8 stars.
  EXPECT_EQ(Wnd().mNormalLoginPanel.mPassword, "secret12");
  EXPECT_EQ(Input(PASSWORD)->GetShownValue(), "00000000");
  EXPECT_EQ(Wnd().mNormalLoginPanel.mPWInputHideLabel->GetText(), "********");

  // Without the remember tick a login forgets the password.
  ASSERT_TRUE(Click(REMEMBER));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_PWREMEMBER", -1), 0);
  mWeb.Reply(kLogin, 0, LoginData(false));
  ASSERT_TRUE(Click(LOGIN));
  ASSERT_TRUE(WaitRequests(kLogin, 2));
  // The first login's call is still in the record, so the test waits for a count of 2; Saw would
  // hold at once.
  ASSERT_TRUE(RunUntil([&] { return Count("CheckInviteCode(false)") == 2; }));
  // Dropping the tick affects what is stored, not what is sent: the password in the panel still
  // goes out, and afterwards its entry is removed from the store.
  EXPECT_EQ(Requests(kLogin)[1]["Password"], "secret12");
  EXPECT_FALSE(CredentialStore::Get("SAVEKEY_PASSWORD").has_value());
}

// The field keeps the true text under any edit; the player sees zeros in the field and stars
// in the mask label while the password is hidden.
TEST_F(LoginTest, ThePasswordFieldFollowsEveryEditWhileHidden) {
  OpenPhonePanel();
  LoginWnd::NormalLoginPanel& panel = Wnd().mNormalLoginPanel;
  widgets::UIInput* field = Input(PASSWORD);
  // The click gives the field the focus before the edits begin.
  ASSERT_TRUE(Click(PASSWORD));
  struct Step {
    const char* what;
    std::function<void()> edit;
    std::string password;
  };
  // Each step works on the text that the step before left, so the order of the rows matters and a
  // new row changes the expected text of those after it.
  const std::vector<Step> steps = {
      {"type a", [&] { field->Insert("a"); }, "a"},
      {"type b", [&] { field->Insert("b"); }, "ab"},
      {"backspace", [&] { field->DeleteBackward(); }, "a"},
      {"paste at the end", [&] { field->Insert("bcd"); }, "abcd"},
      {"paste in the middle",
       [&] {
         field->SetCaret(2);
         field->Insert("XY");
       },
       "abXYcd"},
      {"replace a selection",
       [&] {
         // The end of the selection is exclusive: in abXYcd, 1 to 4 covers bXY, which leaves a,
         // then Z, then cd.
         field->SetSelection(1, 4);
         field->Insert("Z");
       },
       "aZcd"},
      {"delete in the middle",
       [&] {
         // In aZcd the caret at 2 stands behind Z, so the backspace removes Z.
         field->SetCaret(2);
         field->DeleteBackward();
       },
       "acd"},
      {"delete forward at the start",
       [&] {
         field->SetCaret(0);
         field->DeleteForward();
       },
       "cd"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.edit();
    EXPECT_EQ(panel.mPassword, s.password);
    // The field's value is the true text and its shown value the zeros. Code that read the shown
    // value would send zeros as the password.
    EXPECT_EQ(field->GetValue(), s.password);
    EXPECT_EQ(field->GetShownValue(), std::string(s.password.size(), '0'));
    EXPECT_EQ(panel.mPWInputHideLabel->GetText(), std::string(s.password.size(), '*'));
    // The two labels take turns. While the password is hidden the field's own label is off and the
    // star label is on; showing it swaps them.
    EXPECT_FALSE(panel.mPWInputLabel->IsEnabled());
    EXPECT_TRUE(panel.mPWInputHideLabel->GetGameObject().GetActiveSelf());
  }
  // The quotes are part of the search, so the letters cd inside a longer text do not count.
  EXPECT_EQ(widgets::DumpTree().find("\"cd\""), std::string::npos);  // never on the screen

  // Shown: the field holds the text; hidden again: zeros. The choice is remembered.
  ASSERT_TRUE(Click(SHOW));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_PWSHOWFLAG", -1), 1);
  EXPECT_EQ(field->GetShownValue(), "cd");
  EXPECT_TRUE(panel.mPWInputLabel->IsEnabled());
  EXPECT_FALSE(panel.mPWInputHideLabel->GetGameObject().GetActiveSelf());
  // An edit made while the text is visible must survive the switch back: cd becomes cde, then
  // three zeros over the same password.
  field->SetCaret(2);
  field->Insert("e");
  EXPECT_EQ(panel.mPassword, "cde");
  ASSERT_TRUE(Click(SHOW));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_PWSHOWFLAG", -1), 0);
  EXPECT_EQ(field->GetShownValue(), "000");
  EXPECT_EQ(panel.mPassword, "cde");
  // Emptied: the hint shows and the mask label goes.
  field->SetValue("");
  EXPECT_EQ(panel.mPassword, "");
  EXPECT_TRUE(panel.mPWInputLabel->IsEnabled());
  EXPECT_FALSE(panel.mPWInputHideLabel->GetGameObject().GetActiveSelf());
}

// --- the old room seat ---

TEST_F(LoginTest, SixInRoomRepliesGiveFiveKickOutsAndThenTip2303) {
  // Six replies cover the first login and five retries. The sixth still says the player is in a
  // room, and it ends the login instead of starting another kick-out.
  for (int i = 0; i < 6; ++i) mWeb.Reply(kLogin, 0, LoginData(true));
  OpenLogin();
  ASSERT_TRUE(Click(QUICK));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(ServeKickOut());
    // The press sent the first request, so after the kick-out with i = 0 there are 2, and after
    // the one with i = 4 there are 6.
    ASSERT_TRUE(WaitRequests(kLogin, static_cast<std::size_t>(i) + 2));
  }
  ASSERT_TRUE(RunUntil([&] { return Status() == ELoginStatus::None; }));
  EXPECT_EQ(Tip(), "T2303");
  EXPECT_EQ(Count("hall KickOutRoom"), 5u);
  EXPECT_FALSE(Saw("CheckInviteCode(false)"));
  for (const json& sent : Requests(kLogin)) EXPECT_EQ(sent["Account"], kDevice);
  // Gives a seventh request time to show up if the retries did not stop.
  RunFrames(30);
  EXPECT_EQ(Requests(kLogin).size(), 6u);

  // A new press counts from 0 again.
  Settle();
  // One in-room reply is enough to prove the new count: had it stayed at 5, this reply would give
  // T2303 at once instead of a kick-out.
  mWeb.Reply(kLogin, 0, LoginData(true));
  mWeb.Reply(kLogin, 0, LoginData(false));
  ASSERT_TRUE(Click(QUICK));
  ASSERT_TRUE(ServeKickOut());
  ASSERT_TRUE(RunUntil([&] { return Saw("CheckInviteCode(false)"); }));
  EXPECT_EQ(Requests(kLogin).size(), 8u);
}

TEST_F(LoginTest, AKickOutThatCannotReachTheHallEndsTheLoginWithTip2303) {
  // The kick-out takes its address from the login reply, so changing the port in an otherwise good
  // record is enough to make the link fail.
  json data = json::parse(LoginData(true));
  data["LobbyPort"] = 1;  // nothing listens there
  mWeb.Reply(kLogin, 0, data.dump());
  OpenPhonePanel();
  PhoneLogin(kPhone, "secret12");
  ASSERT_TRUE(RunUntil([&] { return Status() == ELoginStatus::None; }));
  EXPECT_EQ(Tip(), "T2303");
  EXPECT_TRUE(Wnd().mNormalLoginPanel.mShowState);  // the phone login comes back to its panel
  // A kick-out that fails is not followed by a retry: the first request stays the last one.
  EXPECT_EQ(Requests(kLogin).size(), 1u);
}

// The two buttons that a running login does not otherwise stop: a second press would send a
// second request, and two replies would both enter the game. The kick-out retries of a phone
// login pass the guard: they are no button press.
TEST_F(LoginTest, ThePhoneLoginAndRegisterButtonsActOnlyWhileNoLoginRuns) {
  mWeb.Reply(kLogin, 0, LoginData(true));
  mWeb.Reply(kLogin, 0, LoginData(false));
  OpenPhonePanel();
  PhoneLogin(kPhone, "secret12");
  EXPECT_EQ(Status(), ELoginStatus::Logining);
  // The handler is called directly, past the popup that would catch a real click, so the status
  // check in it is what must hold.
  Wnd().mNormalLoginPanel.OnClickLogin();  // a second press that gets through
  ASSERT_TRUE(ServeKickOut());
  Wnd().mNormalLoginPanel.OnClickLogin();  // and one during the retry
  ASSERT_TRUE(RunUntil([&] { return Saw("CheckInviteCode(false)"); }));
  RunFrames(20);
  auto sent = Requests(kLogin);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], sent[0]);  // the retry carries the account and the password again
  EXPECT_EQ(Count("CheckInviteCode(false)"), 1u);

  // Register confirm.
  WaitingWndController::Instance().HideWnd();
  InvitCodeInputWndController::Instance().OnClose();
  Settle();
  mWeb.Reply(kRegister, 0, RegisterData());
  // Opens the phone panel from code, because the register button lies on it.
  Wnd().ShowPanel(LoginWnd::PanelType::NormalLogin);
  ASSERT_TRUE(Click(REGISTER));
  mPhoneCheck->Answer({false, std::string("vtoken"), std::string(kPhone)});
  FillRegister("Ko Aung Ko", "secret12", "secret12");
  ASSERT_TRUE(Click(SURE));
  // The first press has already started the registration, so this one must not send a second
  // record.
  Wnd().mRegisterPanel.OnClickSure();
  ASSERT_TRUE(RunUntil([&] { return Saw("CheckInviteCode(true)"); }));
  RunFrames(20);
  EXPECT_EQ(Requests(kRegister).size(), 1u);
  EXPECT_EQ(Count("CheckInviteCode(true)"), 1u);
}

// --- registration and password reset ---

TEST_F(LoginTest, RegistrationThroughThePhoneCheckSendsTheTaggedNicknameAndRemembersTheAccount) {
  OpenPhonePanel();
  ASSERT_TRUE(Click(REGISTER));
  // The account field is empty here, so the check opens with an empty number. The password reset
  // hands over the number typed in the field.
  EXPECT_TRUE(Saw("PhoneCheck.ShowWnd(\"\",field,next,register)"));
  EXPECT_FALSE(Wnd().mNormalLoginPanel.mShowState);
  EXPECT_FALSE(Wnd().mBasePanel.mShowState);
  EXPECT_TRUE(Wnd().isShow());
  // Closed: back to the phone login panel.
  mPhoneCheck->Answer({true});
  EXPECT_TRUE(Wnd().mNormalLoginPanel.mShowState);

  ASSERT_TRUE(Click(REGISTER));
  // The parameters are a closed flag, the token of the check and the checked number. The token
  // comes back in the registration request, and the number becomes the account.
  mPhoneCheck->Answer({false, std::string("vtoken"), std::string(kPhone)});
  ASSERT_TRUE(Wnd().mRegisterPanel.mShowState);
  EXPECT_EQ(Wnd().mRegisterPanel.mAccountLabel->GetPrintedText(), kPhone);
  EXPECT_EQ(Input(NICKNAME)->GetValue(), "");
  EXPECT_EQ(Input(NICKNAME)->mDefaultText, "T2349");  // the hint and font of the Unicode language
  EXPECT_EQ(Wnd().mRegisterPanel.mNickNameInputLabel->GetFont(), "Unicode_New");

  struct Case {
    std::string nick, p1, p2, tip;
  };
  // The rows go from empty fields to unequal passwords to the form of the nickname and of the
  // password. KoAun is too short. Ko|Aung is refused for its bar, the character that separates the
  // nickname from its language tag in the request.
  const Case invalid[] = {
      {"", "secret12", "secret12", "T2350"},      {"Ko Aung Ko", "", "secret12", "T2351"},
      {"Ko Aung Ko", "secret12", "", "T2352"},    {"Ko Aung Ko", "secret12", "secret13", "T2353"},
      {"KoAun", "secret12", "secret12", "T2354"}, {"Ko|Aung", "secret12", "secret12", "T2354"},
      {"Ko Aung Ko", "short", "short", "T2355"},
  };
  for (const Case& c : invalid) {
    SCOPED_TRACE(c.nick + " " + c.p1 + " " + c.p2);
    FillRegister(c.nick, c.p1, c.p2);
    ASSERT_TRUE(Click(SURE));
    EXPECT_EQ(Tip(), c.tip);
    Settle();
  }
  EXPECT_TRUE(Requests(kRegister).empty());

  // A failed registration leaves the panel and its fields.
  mWeb.Reply(kRegister, 1001, std::nullopt);
  PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 1);  // the tag is the language of this moment
  FillRegister("Ko Aung Ko", "secret12", "secret12");
  ASSERT_TRUE(Click(SURE));
  ASSERT_TRUE(RunUntil([&] { return Status() == ELoginStatus::None && Requests(kRegister).size() == 1; }));
  EXPECT_TRUE(Wnd().mRegisterPanel.mShowState);
  EXPECT_EQ(Input(NICKNAME)->GetValue(), "Ko Aung Ko");
  bool logged = false;
  // The line is compared as a whole, so the log holds the error code and nothing of the form.
  for (const std::string& line : mLogs) logged |= line == "WebAccountRegisterCallback errorCode:1001";
  EXPECT_TRUE(logged);
  Settle();
  // A success without a player record is a failure too.
  mWeb.Reply(kRegister, 0, std::nullopt);
  // Nothing is filled in again: the fields kept their values after the failure, and this press
  // sends them once more.
  ASSERT_TRUE(Click(SURE));
  ASSERT_TRUE(RunUntil([&] { return Status() == ELoginStatus::None && Requests(kRegister).size() == 2; }));
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData, nullptr);
  EXPECT_FALSE(Saw("CheckInviteCode(true)"));
  Settle();

  mWeb.Reply(kRegister, 0, RegisterData());
  ASSERT_TRUE(Click(SURE));
  ASSERT_TRUE(RunUntil([&] { return Saw("CheckInviteCode(true)"); }));
  auto sent = Requests(kRegister);
  ASSERT_EQ(sent.size(), 3u);
  // The third record, after the two failed attempts. The nickname carries the language set above,
  // so Ko Aung Ko goes out as Ko Aung Ko|1.
  EXPECT_EQ(sent[2], (json{{"Token", "vtoken"},
                           {"Password", "secret12"},
                           {"NickName", "Ko Aung Ko|1"},
                           {"Spreader", nullptr},
                           {"Origin", 1}}));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_PWREMEMBER", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), kPhone);
  EXPECT_EQ(CredentialStore::Get("SAVEKEY_PASSWORD"), "secret12");
  // The controller keeps the new account and password as its login data as well.
  EXPECT_EQ(Controller().mLoginAccount, kPhone);
  EXPECT_EQ(Controller().mLoginPassword, "secret12");
  ASSERT_NE(PlayerDataGLOBAL::mPlayerData, nullptr);
}

TEST_F(LoginTest, APasswordResetLogsInWithTheNewPasswordWithoutPressingLogin) {
  // Both replies are queued up front, because the login follows the password change without a
  // further press.
  mWeb.Reply(kChangePassword, 0, std::string("{}"));
  mWeb.Reply(kLogin, 0, LoginData(false));
  // Turned off first, so that the 1 checked at the end can only come from the reset.
  PlayerPrefs::SetInt("SAVEKEY_PWREMEMBER", 0);
  OpenPhonePanel();
  Type(ACCOUNT, kPhone);
  ASSERT_TRUE(Click(FORGET));
  EXPECT_TRUE(Saw(std::string("PhoneCheck.ShowWnd(\"") + kPhone + "\",field,next,password)"));
  mPhoneCheck->Answer({false, std::string("ptoken"), std::string(kPhone)});
  EXPECT_TRUE(Saw("NewPassword.ShowWnd"));
  mNewPassword->Answer({false, std::string("newpass99")});
  EXPECT_TRUE(Waiting());
  // Waited for before the invitation check, since the tip shows for a limited time and could be
  // gone by then.
  ASSERT_TRUE(RunUntil([&] { return Tip() == "T2306"; }));  // type 2, as the change is answered
  ASSERT_TRUE(RunUntil([&] { return Saw("CheckInviteCode(false)"); }));
  auto change = Requests(kChangePassword);
  ASSERT_EQ(change.size(), 1u);
  // The token is the one from the phone check; the request carries no account.
  EXPECT_EQ(change[0], (json{{"Password", "newpass99"}, {"Token", "ptoken"}}));
  auto login = Requests(kLogin);
  ASSERT_EQ(login.size(), 1u);
  EXPECT_EQ(login[0]["Account"], kPhone);
  EXPECT_EQ(login[0]["Password"], "newpass99");
  EXPECT_TRUE(Saw("NewPassword.HideWnd"));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_PWREMEMBER", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), kPhone);
  EXPECT_EQ(CredentialStore::Get("SAVEKEY_PASSWORD"), "newpass99");
}

TEST_F(LoginTest, ClosingOrFailingThePasswordResetStepsBackWithoutLoggingIn) {
  OpenPhonePanel();
  ASSERT_TRUE(Click(FORGET));
  mPhoneCheck->Answer({true});
  EXPECT_TRUE(Wnd().mNormalLoginPanel.mShowState);
  ASSERT_TRUE(Click(FORGET));
  mPhoneCheck->Answer({false, std::string("ptoken"), std::string(kPhone)});
  mNewPassword->Answer({true});
  EXPECT_TRUE(Wnd().mNormalLoginPanel.mShowState);
  // A server error re-shows the window; nothing is remembered and no login follows.
  mWeb.Reply(kChangePassword, 1005, std::nullopt);
  // Answers the callback from the second press of the forget button once more, now with a
  // password, without opening the window anew.
  mNewPassword->Answer({false, std::string("newpass99")});
  ASSERT_TRUE(WaitRequests(kChangePassword, 1));
  ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
  RunFrames(20);
  EXPECT_TRUE(Requests(kLogin).empty());
  EXPECT_FALSE(CredentialStore::Get("SAVEKEY_PASSWORD").has_value());
  // The window is told to hide after a change that succeeds, and not after a refused one.
  EXPECT_FALSE(Saw("NewPassword.HideWnd"));
}

// --- into the game ---

TEST_F(LoginTest, TheTypeZeroInvitationCheckTakesTheClientIntoPlaying) {
  // Replaces the recorder with the real controller, which finishes the step. With the recorder the
  // status stays at Logining after an accepted login. It has to be in place before the login
  // reaches it.
  InvitCodeInputWndController::Install<InvitCodeInputWndController>();
  mWeb.Reply(kLogin, 0, LoginData(false));
  OpenLogin();
  ASSERT_TRUE(Click(QUICK));
  ASSERT_TRUE(RunUntil([&] { return mMain->GameStatus() == EGameStatus::Playing; }));
  EXPECT_EQ(Status(), ELoginStatus::Logined);
}

// --- the lobby position query ---

class QueryUserPosTest : public LoginTest {
 protected:
  // Fills in by hand what a login would have stored: the hall's address, the dynamic password and
  // the player id. The query can then run without a login or a window.
  void SetUp() override {
    LoginTest::SetUp();
    PlayerDataGLOBAL::mLobbyIP = "127.0.0.1";
    PlayerDataGLOBAL::mLobbyPort = mHall.Port();
    PlayerDataGLOBAL::mDynamicPass = kDynamicPass;
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
    PlayerDataGLOBAL::mPlayerData->mUserID = kUserID;
  }
  void Query() {
    // Turns the answer into text: true, or false followed by the error code, and a question mark
    // for an answer without parameters. The casts want the exact types, so an error code of
    // another integer type throws. The callback refers to the fixture and must run while the test
    // lives.
    LoginWndController::Instance().QueryUserPos([this](const GLOBAL::Params& p) {
      std::string text = p.empty() ? "?" : (std::any_cast<bool>(p[0]) ? "true" : "false");
      if (p.size() > 1) text += " " + std::to_string(std::any_cast<std::uint32_t>(p[1]));
      mAnswers.push_back(text);
    });
  }
  // Takes the packet ids from the record type, so a record cannot go out under the ids of another.
  template <class T>
  static void Write(tcptest::Connection& conn, const T& record) {
    auto bytes = record.ToBytes();
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(conn.Write(tcptest::ServerPacket(T::MAIN_ID, T::SUB_ID, *bytes)));
  }
  bool Answered() {
    // The bound is above the usual 4 seconds, because a query that gets no answer takes about 5 to
    // give up.
    return RunUntil([&] { return !mAnswers.empty(); }, std::chrono::seconds(10));
  }
  std::vector<std::string> mAnswers;
};

TEST_F(QueryUserPosTest, APlayerWithoutASeatIsFreeAtOnce) {
  // Two half-set seats: table 7 without a chair, then chair 2 without a table. Neither may count
  // as a seat.
  for (std::uint16_t chair : {std::uint16_t{0xFFFF}, std::uint16_t{2}}) {
    SCOPED_TRACE(chair);
    mAnswers.clear();
    Query();
    auto conn = AcceptHall();
    ASSERT_TRUE(conn);
    auto query = NextHallPacket(*conn);
    ASSERT_TRUE(query);
    EXPECT_EQ(query->subID, 101);
    CMD_QueryUserPosResult result;
    result.wTableID = chair == 0xFFFF ? 7 : 0xFFFF;  // either end unset means no seat
    result.wChairID = chair;
    Write(*conn, result);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(mAnswers, std::vector<std::string>{"true"});
    // A kick-out would come in on a new connection, so a short wait without one shows that none
    // was started.
    EXPECT_FALSE(mHall.Accept(std::chrono::milliseconds(50)).has_value());  // no kick-out link
  }
}

TEST_F(QueryUserPosTest, AStaleSeatIsKickedOutOnAFreshLinkAndThenThePlayerIsFree) {
  Query();
  auto conn = AcceptHall();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(NextHallPacket(*conn));
  CMD_QueryUserPosResult result;
  result.wTableID = 3;
  result.wChairID = 1;
  Write(*conn, result);
  auto second = AcceptHall();
  ASSERT_TRUE(second);
  auto kick = NextHallPacket(*second);
  ASSERT_TRUE(kick);
  EXPECT_EQ(kick->subID, 103);
  // The kick-out has arrived but the query is still open. No reply is written to it, and the
  // player is reported free all the same.
  EXPECT_TRUE(mAnswers.empty());
  ASSERT_TRUE(Answered());
  EXPECT_EQ(mAnswers, std::vector<std::string>{"true"});
}

TEST_F(QueryUserPosTest, ADispatchErrorSilenceOrNoLinkIsAFailure) {
  Query();
  auto conn = AcceptHall();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(NextHallPacket(*conn));
  CMD_DispatchError error;
  // The code must reach the callback unchanged, as the second parameter.
  error.dwError = 1000000002;
  Write(*conn, error);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(mAnswers, std::vector<std::string>{"false 1000000002"});

  // No answer: 50 polls of 0.1 s, then error 0.
  mAnswers.clear();
  Query();
  // Stays in scope until the answer, so the link remains open and the failure comes from silence
  // rather than from a closed connection.
  auto quiet = AcceptHall();
  ASSERT_TRUE(quiet);
  ASSERT_TRUE(NextHallPacket(*quiet));
  const double start = engine::Time::time();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(mAnswers, std::vector<std::string>{"false 0"});
  // 50 waits of 0.1 s, each ending on a frame.
  const double waited = engine::Time::time() - start;
  // 50 times 0.1 s is 5.0 s of engine time. The clock is read after the query has arrived, which
  // can make the result a little shorter, and waits that end on a frame make it longer; the limits
  // leave room for both.
  EXPECT_GE(waited, 4.5);
  EXPECT_LE(waited, 6.0);

  mAnswers.clear();
  PlayerDataGLOBAL::mLobbyPort = 1;  // nothing listens
  Query();
  ASSERT_TRUE(Answered());
  // A link that cannot be made gives the same answer as silence, so the caller cannot tell the two
  // apart.
  EXPECT_EQ(mAnswers, std::vector<std::string>{"false 0"});
}

}  // namespace
}  // namespace loginflow
