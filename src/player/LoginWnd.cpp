/*
 * Runs the login screen, made of a base panel with the login choices, a phone login panel, a
 * register panel and a privacy panel. ShowPanel swaps between the first three, while the privacy
 * panel is hidden separately. The login and register panels check their input themselves and pass
 * accepted input to the window's Send, which delivers a command with its arguments in one reused
 * message. Starting values come from the login controller, and for phone login also from the
 * preferences and the credential store. Controls are looked up when the layout loads and let go in
 * OnDestroy.
 */
#include "player/LoginWnd.h"

#include <optional>
#include <utility>

#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "engine/CredentialStore.h"
#include "engine/PlayerPrefs.h"
#include "fx/SoundManager.h"
#include "lobby/NoticeWndController.h"
#include "player/LanguageChooseWnd.h"
#include "player/LoginWndController.h"
#include "player/WndHelpers.h"
#include "player/ZR_Validator.h"
#include "widgets/FontMetrics.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::LoginWnd);

// --- the layout's names ---
// window root
constexpr const char* NOTICE_BTN = "NoticeBtn";  // the button is the "NoticeBtn" inside it
constexpr const char* BASE_PANEL = "BasePanel";
constexpr const char* NORMALLOGIN_PANEL = "NormalLoginPanel";
constexpr const char* REGISTER_PANEL = "RegisterPanel";
constexpr const char* PRIVACY_PANEL = "PrivacyPanel";
// base panel: each button is the object of its name nested in an object of the same name
constexpr const char* QUICKLOGIN_BTN = "QuickLoginBtn";
constexpr const char* NORMALLOGIN_BTN = "NormalLoginBtn";
constexpr const char* FBLOGIN_BTN = "FBLoginBtn";
constexpr const char* AGREEMENT_BTN = "AgreementBtn";  // with the tick "Flag"
constexpr const char* VIEWPRIVACY_BTN = "ViewPrivacyBtn";
// phone login and register panels, under "AniMove"
constexpr const char* ANIMOVE = "AniMove";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* PASSWORDSHOW_BTN = "PasswordShowBtn";  // icons "Visible" and "Invisible"
constexpr const char* REGISTER_BTN = "RegisterBtn";
constexpr const char* LOGIN_BTN = "LoginBtn";
constexpr const char* PWREMEMBER_BTN = "PWRememberBtn";  // with the tick "Flag"
constexpr const char* FORGETPW_BTN = "ForgetPWBtn";
constexpr const char* ACCOUNT_INPUT = "Account_Input";
constexpr const char* PASSWORD_INPUT = "Password_Input";  // labels "Label" and "ShowLabel"
constexpr const char* SURE_BTN = "SureBtn";
constexpr const char* ACCOUNT_LABEL = "AccountLabel";
constexpr const char* NICKNAME_INPUT = "NickName_Input";
constexpr const char* PASSWORD1_INPUT = "Password1_Input";
constexpr const char* PASSWORD2_INPUT = "Password2_Input";

// --- texts of the text table ---
constexpr int TEXT_NL_TITLE = 2315, TEXT_NL_ACCOUNT = 2316, TEXT_NL_PASSWORD = 2317;
constexpr int TEXT_NL_ACCOUNT_HINT = 2318, TEXT_NL_PASSWORD_HINT = 2319;
constexpr int TEXT_NL_REGISTER = 2320, TEXT_NL_LOGIN = 2321, TEXT_NL_AGREEMENT = 2322,
              TEXT_NL_FORGETPW = 2323;
constexpr int TEXT_NL_NO_ACCOUNT = 2324, TEXT_NL_NO_PASSWORD = 2325, TEXT_NL_BAD_PHONE = 2326;
constexpr int TEXT_BAD_PASSWORD = 2016;
constexpr int TEXT_RG_TITLE = 2340, TEXT_RG_ACCOUNT = 2341, TEXT_RG_NICKNAME = 2342;
constexpr int TEXT_RG_PASSWORD1 = 2343, TEXT_RG_PASSWORD2 = 2344;
constexpr int TEXT_RG_NICKNAME_HINT_ZAWGYI = 2345, TEXT_RG_NICKNAME_HINT_UNICODE = 2349;
constexpr int TEXT_RG_PASSWORD1_HINT = 2346, TEXT_RG_PASSWORD2_HINT = 2347, TEXT_RG_SURE = 2348;
constexpr int TEXT_RG_NO_NICKNAME = 2350, TEXT_RG_NO_PASSWORD1 = 2351, TEXT_RG_NO_PASSWORD2 = 2352;
constexpr int TEXT_RG_PASSWORDS_DIFFER = 2353, TEXT_RG_BAD_NICKNAME = 2354, TEXT_RG_BAD_PASSWORD = 2355;

using wndhelpers::Text;
using wndhelpers::SetText;
using wndhelpers::SetHint;
using wndhelpers::Tip;
using wndhelpers::SetActive;
using wndhelpers::ValueOf;
using wndhelpers::SetValue;

// A missing object counts as inactive, so an absent tick reads as unticked.
bool Active(const engine::Ref<engine::GameObject>& go) {
  engine::GameObject* g = go.Get();
  return g && g->GetActiveSelf();
}

// The object of that name nested in an object of the same name.
engine::GameObject* Nested(Panel& panel, const char* name, engine::GameObject* parent = nullptr) {
  // A null parent means that none was given, so a missing outer object returns null here rather
  // than being passed on as the parent.
  engine::GameObject* outer = panel.Child(name, parent);
  return outer ? panel.Child(name, outer) : nullptr;
}

}  // namespace

// --- LoginWnd ---

LoginWnd::LoginWnd()
    : Window("LoginWnd", EWindowId::LoginWnd),
      mBasePanel(*this),
      mNormalLoginPanel(*this),
      mRegisterPanel(*this) {
  SetLayer(WINDOW_LAYER);
  // Marks the messages as this window's; Send changes only the command and the arguments.
  mNotifyMsg.major = MSG;
  AddPanel(BASE_PANEL_ID, &mBasePanel);
  AddPanel(NORMALLOGIN_PANEL_ID, &mNormalLoginPanel);
  AddPanel(REGISTER_PANEL_ID, &mRegisterPanel);
  AddPanel(PRIVACY_PANEL_ID, &mPrivacyPanel);
}

void LoginWnd::OnInit() {
  // The notice control has two handles: mNoticeBtn is the outer object that gets shown or hidden,
  // mNoticeButton the clickable object nested in it.
  mNoticeBtn.Reset(Child(NOTICE_BTN));
  mNoticeButton = SetupClickButton(
      [](engine::GameObject&) {
        // Set before ShowWnd, so that the flag is already in place when the notice window opens.
        NoticeWndController::mFirstFlag = true;
        NoticeWndController::Instance().ShowWnd();
      },
      Nested(*this, NOTICE_BTN), true);
  // Init binds each panel to its object in this layout, and OnDestroy undoes that with Destroy,
  // since the next layout load brings new objects.
  mBasePanel.Init(Child(BASE_PANEL));
  mNormalLoginPanel.Init(Child(NORMALLOGIN_PANEL));
  mRegisterPanel.Init(Child(REGISTER_PANEL));
  mPrivacyPanel.Init(Child(PRIVACY_PANEL));
}

void LoginWnd::OnDestroy() {
  mBasePanel.Destroy();
  mNormalLoginPanel.Destroy();
  mRegisterPanel.Destroy();
  mPrivacyPanel.Destroy();
  mNoticeBtn.Reset();
  mNoticeButton.reset();
}

void LoginWnd::OnShow() {
  SetActive(mNoticeBtn, NoticeWndController::Instance().HasNoticeSheet());
  // ShowPanel does not touch the privacy panel, so it has to be hidden separately here.
  mPrivacyPanel.Hide();
  // An opening starts at the base panel, whichever panel was up when the window was last hidden.
  ShowPanel(PanelType::Base);
}

// Leaves the privacy panel as it is; the next OnShow hides it.
void LoginWnd::OnHide() {
  mBasePanel.Hide();
  mNormalLoginPanel.Hide();
  mRegisterPanel.Hide();
}

void LoginWnd::ShowPanel(PanelType type) {
  // OnShow comes through here as well, so the sound also plays when the window itself opens.
  SoundManager::Instance().PlayWndSound_Open2();
  // The other panels are hidden before the chosen one is shown, so two of these three are not up
  // together. The chosen panel is not hidden first if it is already up.
  if (type != PanelType::Base) mBasePanel.Hide();
  if (type != PanelType::NormalLogin) mNormalLoginPanel.Hide();
  if (type != PanelType::Register) mRegisterPanel.Hide();
  switch (type) {
    case PanelType::Base:
      mBasePanel.Show();
      break;
    case PanelType::NormalLogin:
      mNormalLoginPanel.Show();
      break;
    case PanelType::Register:
      mRegisterPanel.Show();
      break;
  }
}

// Unlike OnHide, this includes the privacy panel. The window itself stays shown.
void LoginWnd::HideAllPanel() {
  mBasePanel.Hide();
  mNormalLoginPanel.Hide();
  mRegisterPanel.Hide();
  mPrivacyPanel.Hide();
}

void LoginWnd::RefreshNoticeBtn() {
  // A hidden window needs no refresh, because OnShow asks for the notice state again.
  if (isShow()) SetActive(mNoticeBtn, NoticeWndController::Instance().HasNoticeSheet());
}

// Sets the command and all four arguments on each call, so nothing from an earlier command stays
// in the reused message. What the arguments mean depends on the command.
void LoginWnd::Send(int cmd, int arg1, int arg2, std::string arg3, std::string arg4) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  mNotifyMsg.arg2 = arg2;
  mNotifyMsg.arg3 = std::move(arg3);
  mNotifyMsg.arg4 = std::move(arg4);
  SendMessage(&mNotifyMsg);
  // Delivery is synchronous: a password does not stay behind in the reused message.
  mNotifyMsg.arg3.reset();
  mNotifyMsg.arg4.reset();
}

// --- BasePanel ---

void LoginWnd::BasePanel::OnInit() {
  // Builds a click handler that sends a bare command. The inner lambda keeps the panel pointer and
  // its own copy of cmd, so it still works after OnInit has returned.
  auto send = [this](int cmd) { return [this, cmd](engine::GameObject&) { mOwner.Send(cmd); }; };
  mQuickLoginBtn = SetupClickButton(send(BUTTON_BASE_QUICKLOGIN), Nested(*this, QUICKLOGIN_BTN), true);
  mNormalLoginBtn = SetupClickButton(send(BUTTON_BASE_NORMALLOGIN), Nested(*this, NORMALLOGIN_BTN), true);
  mFBLoginBtn = SetupClickButton(send(BUTTON_BASE_FBLOGIN), Nested(*this, FBLOGIN_BTN), true);
  engine::GameObject* agreement = Child(AGREEMENT_BTN);
  mAgreementBtn = SetupClickButton([this](engine::GameObject&) { OnClickAgreement(); },
                                   Nested(*this, AGREEMENT_BTN), false);
  // The tick is looked up from the outer object, while the click is taken by the button nested in
  // it.
  mAgreementTick.Reset(agreement ? Child("Flag", agreement) : nullptr);
  mViewPrivacyBtn = SetupClickButton(
      [](engine::GameObject&) {
        // Without a game entry the click does nothing.
        if (GameEntry* main = GameEntry::Instance())
          main->WebView_ShowConfidentialityAgreement(GLOBAL::CONFIDENTIALITYAGREEMENT_URL, nullptr);
      },
      Nested(*this, VIEWPRIVACY_BTN), true);
}

void LoginWnd::BasePanel::OnDestroy() {
  mAgreementTick.Reset();
  mQuickLoginBtn.reset();
  mNormalLoginBtn.reset();
  mFBLoginBtn.reset();
  mAgreementBtn.reset();
  mViewPrivacyBtn.reset();
}

void LoginWnd::BasePanel::OnShow() {
  // The GLOBAL flags are read at each showing, so a login method switched on or off since then
  // appears or disappears the next time the panel is shown.
  if (mQuickLoginBtn) mQuickLoginBtn->SetActive(GLOBAL::VistorLogin);
  if (mNormalLoginBtn) mNormalLoginBtn->SetActive(GLOBAL::PhoneLogin);
  if (mFBLoginBtn) mFBLoginBtn->SetActive(GLOBAL::FacebookLogin);
  // An unset preference reads as 1, so the agreement starts out ticked. Stored values other than 1
  // leave it unticked.
  SetActive(mAgreementTick, engine::PlayerPrefs::GetInt(LoginWndController::SAVEKEY_AGREEMENT, 1) == 1);
}

void LoginWnd::BasePanel::OnClickAgreement() {
  // The tick object is itself the state: the new value is the opposite of what is on screen.
  const bool ticked = !Active(mAgreementTick);
  SetActive(mAgreementTick, ticked);
  // Saved before the command is sent, so a handler that reads the preference finds the new value.
  engine::PlayerPrefs::SetInt(LoginWndController::SAVEKEY_AGREEMENT, ticked ? 1 : 0);
  mOwner.Send(BUTTON_BASE_AGREEMENT);
}

// --- NormalLoginPanel ---

void LoginWnd::NormalLoginPanel::OnInit() {
  engine::GameObject* move = Child(ANIMOVE);
  auto send = [this](int cmd) { return [this, cmd](engine::GameObject&) { mOwner.Send(cmd); }; };
  mCloseBtn = SetupClickButton(send(BUTTON_NORMALLOGIN_CLOSE), Child(CLOSE_BTN, move), true);
  engine::GameObject* show = Child(PASSWORDSHOW_BTN, move);
  mPasswordShowBtn = SetupClickButton([this](engine::GameObject&) { OnClickPasswordShow(); }, show, false);
  mPWVisibleFlag.Reset(show ? Child("Visible", show) : nullptr);
  mPWInVisibleFlag.Reset(show ? Child("Invisible", show) : nullptr);
  engine::GameObject* registerBtn = Child(REGISTER_BTN, move);
  mRegisterBtn = SetupClickButton(send(BUTTON_NORMALLOGIN_REGISTER), registerBtn, true);
  engine::GameObject* loginBtn = Child(LOGIN_BTN, move);
  mLoginBtn = SetupClickButton([this](engine::GameObject&) { OnClickLogin(); }, loginBtn, true);
  engine::GameObject* remember = Child(PWREMEMBER_BTN, move);
  mPWRememberBtn = SetupClickButton([this](engine::GameObject&) { OnClickRemember(); }, remember, false);
  mPWRememberFlag.Reset(remember ? Child("Flag", remember) : nullptr);
  engine::GameObject* forget = Child(FORGETPW_BTN, move);
  // The account goes along as typed, without the checks that OnClickLogin makes, so it may be
  // empty.
  mForgetPWBtn = SetupClickButton(
      [this](engine::GameObject&) { mOwner.Send(BUTTON_NORMALLOGIN_FORGETPW, 0, 0, ValueOf(mAccountInput)); },
      forget, true);
  mAccountInput.Reset(Control<widgets::UIInput>(ACCOUNT_INPUT, move));
  engine::GameObject* password = Child(PASSWORD_INPUT, move);
  mPasswordInput.Reset(password ? password->GetComponent<widgets::UIInput>() : nullptr);
  // Two labels serve the one password field: its own label for the text and a second one for the
  // asterisks. RefreshPassword decides which of them is on.
  mPWInputLabel.Reset(password ? Control<widgets::UILabel>("Label", password) : nullptr);
  mPWInputHideLabel.Reset(password ? Control<widgets::UILabel>("ShowLabel", password) : nullptr);
  if (widgets::UIInput* in = mPasswordInput.Get()) {
    in->mPasswordMask = FIELD_MASK;
    // Edits by the player reach mPassword through this hook; OnClickLogin reads mPassword and not
    // the field.
    in->mOnChange.push_back([this] { OnPasswordInputChange(); });
  }

  SetText(Control<widgets::UILabel>("Title", move), TEXT_NL_TITLE);
  SetText(Control<widgets::UILabel>("Account", move), TEXT_NL_ACCOUNT);
  SetText(Control<widgets::UILabel>("Password", move), TEXT_NL_PASSWORD);
  SetHint(mAccountInput.Get(), TEXT_NL_ACCOUNT_HINT);
  SetHint(mPasswordInput.Get(), TEXT_NL_PASSWORD_HINT);
  // The button objects are tested first, as their labels are looked up beneath them.
  if (registerBtn) SetText(Control<widgets::UILabel>("Label", registerBtn), TEXT_NL_REGISTER);
  if (loginBtn) SetText(Control<widgets::UILabel>("Label", loginBtn), TEXT_NL_LOGIN);
  SetText(Control<widgets::UILabel>("AgreementWord", move), TEXT_NL_AGREEMENT);
  if (forget) SetText(Control<widgets::UILabel>("Label", forget), TEXT_NL_FORGETPW);
}

void LoginWnd::NormalLoginPanel::OnDestroy() {
  // The panel's copy of the password goes with the layout; the next OnShow fills it again.
  mPassword.clear();
  mAccountInput.Reset();
  mPasswordInput.Reset();
  mPWInputLabel.Reset();
  mPWInputHideLabel.Reset();
  mPWVisibleFlag.Reset();
  mPWInVisibleFlag.Reset();
  mPWRememberFlag.Reset();
  mCloseBtn.reset();
  mPasswordShowBtn.reset();
  mRegisterBtn.reset();
  mLoginBtn.reset();
  mPWRememberBtn.reset();
  mForgetPWBtn.reset();
}

void LoginWnd::NormalLoginPanel::OnShow() {
  const LoginWndController& controller = LoginWndController::Instance();
  // An account held by the controller comes before the saved one, which serves only when the
  // controller has none.
  SetValue(mAccountInput, controller.mLoginAccount.empty()
                              ? engine::PlayerPrefs::GetString(LoginWndController::SAVEKEY_ACCOUNT)
                              : controller.mLoginAccount);
  // The password follows the same order of sources, but its saved copy lies in the credential
  // store and not in the preferences. No stored entry gives an empty password.
  mPassword = controller.mLoginPassword.empty()
                  ? engine::CredentialStore::Get(LoginWndController::SAVEKEY_PASSWORD).value_or(std::string())
                  : controller.mLoginPassword;
  // An unset preference reads as 0, so the password starts out masked.
  const bool shown = engine::PlayerPrefs::GetInt(LoginWndController::SAVEKEY_PWSHOWFLAG, 0) == 1;
  SetActive(mPWVisibleFlag, shown);
  SetActive(mPWInVisibleFlag, !shown);
  RefreshPassword(mPassword, shown);
  // Remembering is on until the player turns it off, because the unset preference reads as 1.
  SetActive(mPWRememberFlag, engine::PlayerPrefs::GetInt(LoginWndController::SAVEKEY_PWREMEMBER, 1) == 1);
}

// The "Visible" icon doubles as the record of the display mode, so changing the icon changes how
// later edits are drawn. A missing icon reads as masked.
bool LoginWnd::NormalLoginPanel::PasswordShown() const { return Active(mPWVisibleFlag); }

// Brings the field and its two labels in line with the given password and mode. Masked "abc" turns
// the field's own label off and shows "***" in the other. With the mode set to shown, or with an
// empty password, the own label is on and the asterisk label is emptied and hidden.
void LoginWnd::NormalLoginPanel::RefreshPassword(const std::string& password, bool showflag) {
  widgets::UIInput* input = mPasswordInput.Get();
  widgets::UILabel* own = mPWInputLabel.Get();
  widgets::UILabel* mask = mPWInputHideLabel.Get();
  // An empty password is not masked, so the field's own label stays on and can show the hint.
  const bool masked = !showflag && !password.empty();
  // Setting the field's value can fire its change hook, which leads back into this method. While
  // the flag is set, OnPasswordInputChange returns at once and the loop is cut.
  mRefreshing = true;
  if (input) {
    input->mInputType = showflag ? widgets::InputType::Standard : widgets::InputType::Password;
    // An unchanged value is not set again: the caret stays where the player is typing.
    if (input->GetValue() != password) input->SetValue(password);
    // Runs even when the value is unchanged, because a switch of the input type alone also has to
    // be redrawn.
    input->UpdateLabel();
  }
  mRefreshing = false;
  if (own) own->SetEnabled(!masked);
  if (mask) {
    // Counts decoded characters and not bytes, so a Burmese letter of three UTF-8 bytes gets one
    // asterisk.
    mask->SetText(masked ? std::string(widgets::FontMetrics::DecodeUtf8(password).size(), '*')
                         : std::string());
    mask->GetGameObject().SetActive(masked);
  }
}

void LoginWnd::NormalLoginPanel::OnPasswordInputChange() {
  if (mRefreshing) return;
  // The field keeps the real text under any edit, so it is the password.
  mPassword = ValueOf(mPasswordInput);
  RefreshPassword(mPassword, PasswordShown());
}

// Changes only how the password is drawn; mPassword stays the same and is passed in again for the
// redraw.
void LoginWnd::NormalLoginPanel::OnClickPasswordShow() {
  const bool shown = !PasswordShown();
  SetActive(mPWVisibleFlag, shown);
  SetActive(mPWInVisibleFlag, !shown);
  RefreshPassword(mPassword, shown);
  engine::PlayerPrefs::SetInt(LoginWndController::SAVEKEY_PWSHOWFLAG, shown ? 1 : 0);
}

// Sends no command, unlike the agreement tick. The new state reaches the controller as an argument
// of the next login.
void LoginWnd::NormalLoginPanel::OnClickRemember() {
  const bool remember = !Active(mPWRememberFlag);
  SetActive(mPWRememberFlag, remember);
  engine::PlayerPrefs::SetInt(LoginWndController::SAVEKEY_PWREMEMBER, remember ? 1 : 0);
}

void LoginWnd::NormalLoginPanel::OnClickLogin() {
  const std::string account = ValueOf(mAccountInput);
  // Holds the text id of the first check that fails, or 0 when all pass. Empty fields are tested
  // before formats, so each gets its own message: with both fields empty only text 2324 appears.
  int fail = 0;
  if (account.empty())
    fail = TEXT_NL_NO_ACCOUNT;
  else if (mPassword.empty())
    fail = TEXT_NL_NO_PASSWORD;
  else if (!ZR_Validator::IsPhoneNumWithMianDian(account))
    fail = TEXT_NL_BAD_PHONE;
  else if (!ZR_Validator::IsAccountPassword(mPassword))
    fail = TEXT_BAD_PASSWORD;
  if (fail != 0) {
    Tip(fail);
    return;
  }
  // For this command arg1 tells whether the password is shown and arg2 whether it is to be
  // remembered; account and password follow as arg3 and arg4.
  mOwner.Send(BUTTON_NORMALLOGIN_LOGIN, PasswordShown() ? 1 : 0, Active(mPWRememberFlag) ? 1 : 0, account,
              mPassword);
}

// --- RegisterPanel ---

void LoginWnd::RegisterPanel::OnInit() {
  engine::GameObject* move = Child(ANIMOVE);
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { mOwner.Send(BUTTON_REGISTER_CLOSE); },
                               Child(CLOSE_BTN, move), true);
  engine::GameObject* sure = Child(SURE_BTN, move);
  mSureBtn = SetupClickButton([this](engine::GameObject&) { OnClickSure(); }, sure, true);
  mAccountLabel.Reset(Control<widgets::UILabel>(ACCOUNT_LABEL, move));
  engine::GameObject* nick = Child(NICKNAME_INPUT, move);
  mNickNameInput.Reset(nick ? nick->GetComponent<widgets::UIInput>() : nullptr);
  // Kept apart from the input because OnShow changes this label's font to suit the language.
  mNickNameInputLabel.Reset(nick ? Control<widgets::UILabel>("Label", nick) : nullptr);
  mPassword1Input.Reset(Control<widgets::UIInput>(PASSWORD1_INPUT, move));
  mPassword2Input.Reset(Control<widgets::UIInput>(PASSWORD2_INPUT, move));

  SetText(Control<widgets::UILabel>("Title", move), TEXT_RG_TITLE);
  SetText(Control<widgets::UILabel>("Account", move), TEXT_RG_ACCOUNT);
  SetText(Control<widgets::UILabel>("NickName", move), TEXT_RG_NICKNAME);
  SetText(Control<widgets::UILabel>("Password1", move), TEXT_RG_PASSWORD1);
  SetText(Control<widgets::UILabel>("Password2", move), TEXT_RG_PASSWORD2);
  SetHint(mPassword1Input.Get(), TEXT_RG_PASSWORD1_HINT);
  SetHint(mPassword2Input.Get(), TEXT_RG_PASSWORD2_HINT);
  if (sure) SetText(Control<widgets::UILabel>("Label", sure), TEXT_RG_SURE);
}

void LoginWnd::RegisterPanel::OnDestroy() {
  mCloseBtn.reset();
  mSureBtn.reset();
  mAccountLabel.Reset();
  mNickNameInput.Reset();
  mNickNameInputLabel.Reset();
  mPassword1Input.Reset();
  mPassword2Input.Reset();
}

void LoginWnd::RegisterPanel::OnShow() {
  // Font and hint are chosen at each showing and not in OnInit, so a language picked after the
  // layout was loaded still takes effect. Language 0 takes the Unicode pair, other numbers the
  // Zawgyi pair.
  const int language = GLOBAL::CurLanguage();
  if (widgets::UILabel* label = mNickNameInputLabel.Get())
    label->SetFont(LanguageChooseWndController::SystemFontName(language == 0 ? 0 : 1));
  SetHint(mNickNameInput.Get(), language == 0 ? TEXT_RG_NICKNAME_HINT_UNICODE : TEXT_RG_NICKNAME_HINT_ZAWGYI);
  const LoginWndController& controller = LoginWndController::Instance();
  // The verified number is what the player typed: shown as typed.
  if (widgets::UILabel* label = mAccountLabel.Get())
    label->SetText(widgets::FontMetrics::EscapeMarkup(controller.mPhoneNum));
  // The fields are overwritten from the controller at each showing, so typed text that the
  // controller did not keep is gone after the panel is hidden and shown again.
  SetValue(mNickNameInput, controller.mRegisterNickName);
  // One kept password fills both fields, since a registration passes on a single password after
  // finding the two equal.
  SetValue(mPassword1Input, controller.mRegisterPassword);
  SetValue(mPassword2Input, controller.mRegisterPassword);
}

void LoginWnd::RegisterPanel::OnClickSure() {
  const std::string nickName = ValueOf(mNickNameInput);
  const std::string password1 = ValueOf(mPassword1Input);
  const std::string password2 = ValueOf(mPassword2Input);
  // Works as in OnClickLogin: the first failing check sets the message. The two passwords are
  // compared before the format check, so testing password1 covers both. With "abc" and "abd" the
  // player sees text 2353, whatever the format rules say.
  int fail = 0;
  if (nickName.empty())
    fail = TEXT_RG_NO_NICKNAME;
  else if (password1.empty())
    fail = TEXT_RG_NO_PASSWORD1;
  else if (password2.empty())
    fail = TEXT_RG_NO_PASSWORD2;
  else if (password1 != password2)
    fail = TEXT_RG_PASSWORDS_DIFFER;
  else if (!ZR_Validator::IsNickName(nickName))
    fail = TEXT_RG_BAD_NICKNAME;
  else if (!ZR_Validator::IsAccountPassword(password1))
    fail = TEXT_RG_BAD_PASSWORD;
  if (fail != 0) {
    Tip(fail);
    return;
  }
  // Here arg3 is the password and arg4 the nickname, whereas the login command puts the password
  // in arg4. The account is not sent; this panel only displays the controller's phone number.
  mOwner.Send(BUTTON_REGISTER_SURE, 0, 0, password1, nickName);
}

// --- PrivacyPanel ---

void LoginWnd::PrivacyPanel::OnInit() {
  // The click is dealt with inside the panel: it hides itself and sends no command, so the panel
  // beneath stays as it was.
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { Hide(); }, Child(CLOSE_BTN, Child(ANIMOVE)), true);
}

void LoginWnd::PrivacyPanel::OnDestroy() { mCloseBtn.reset(); }
