#include "player/LoginWndController.h"

#include <any>
#include <optional>
#include <utility>

#include "foundation/GameEntry.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/CredentialStore.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/NoticeWndController.h"
#include "net/tcp/HallSocketManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/LanguageChooseWnd.h"
#include "player/LoginWnd.h"
#include "player/NewPasswordWndController.h"
#include "player/PhoneCheckWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ReplyHelpers.h"
#include "tasks/InvitCodeInputWndController.h"

ELoginStatus LoginWndController::mLoginStatu = ELoginStatus::None;
GLOBAL::Callback LoginWndController::mQueryUserPosCallback;
SysMessageWndController::Callback LoginWndController::mForceKickOutCallback;
std::shared_ptr<GLOBAL::Params> LoginWndController::mForceKickOutParams;

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::LoginWnd);

[[maybe_unused]] const bool kLoginReset =
    (engine::Registry::AddReset("LoginWndController",
                                [] {
                                  LoginWndController::mLoginStatu = ELoginStatus::None;
                                  LoginWndController::mQueryUserPosCallback = nullptr;
                                  LoginWndController::mForceKickOutCallback = nullptr;
                                  LoginWndController::mForceKickOutParams.reset();
                                }),
     true);

LoginWnd& Wnd() { return LoginWnd::Instance(); }

void Tip(int type, int id) { RoleInfoTipsWndController::Instance().ShowWnd(type, id); }

using replyhelpers::TextArg;
using replyhelpers::At;
using replyhelpers::SuccessRecord;

bool IsSuccess(const GLOBAL::Params& params) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  return reply && reply->ErrorCode == 0;
}

}  // namespace

// --- LoginWndUpdateMsg ---

LoginWndUpdateMsg::LoginWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- LoginWndController ---

LoginWndController::LoginWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &LoginWnd::Instance();
}

void LoginWndController::ShowWnd() {
  BackgroundWndController::Instance().ShowWnd(1);
  BackgroundWndController::Instance().CreateLogoEffect();
  WaitingWndController::Instance().HideWnd();
  NoticeWndController::Instance().ShowWnd();
  if (engine::PlayerPrefs::GetInt(GLOBAL::SAVEKEY_LANGUAGE, -1) == -1) {
    LanguageChooseWndController::Instance().ShowWnd(
        [](const GLOBAL::Params& Params) { LoginWndController::Instance().LanguageChooseCallback(Params); });
    return;
  }
  if (mWindow->isShow()) return;
  mLoginAccount.clear();
  mLoginPassword.clear();
  mWindow->Show();
  SoundManager::Instance().PlayLoginBgMusic();
}

void LoginWndController::LanguageChooseCallback(const GLOBAL::Params&) { ShowWnd(); }

void LoginWndController::HideWnd() { mWindow->Hide(); }

void LoginWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      mWindow->SetUpdateMsg(msg);
      break;
    case LoginWnd::BUTTON_BASE_QUICKLOGIN:
      OnBaseQuickLogin(std::string());
      break;
    case LoginWnd::BUTTON_BASE_NORMALLOGIN:
      OnBaseNormalLogin();
      break;
    case LoginWnd::BUTTON_BASE_FBLOGIN:
      OnBaseFBLogin();
      break;
    case LoginWnd::BUTTON_NORMALLOGIN_CLOSE:
      Wnd().ShowPanel(LoginWnd::PanelType::Base);
      break;
    case LoginWnd::BUTTON_NORMALLOGIN_REGISTER:
      OnNormalLoginRegister();
      break;
    case LoginWnd::BUTTON_NORMALLOGIN_LOGIN:
      OnNormalLoginLogin(TextArg(msg->arg3), TextArg(msg->arg4), msg->arg1 != 0, msg->arg2 != 0);
      break;
    case LoginWnd::BUTTON_NORMALLOGIN_FORGETPW:
      OnNormalLoginForgetPassword(TextArg(msg->arg3));
      break;
    case LoginWnd::BUTTON_REGISTER_CLOSE:
      Wnd().ShowPanel(LoginWnd::PanelType::NormalLogin);
      break;
    case LoginWnd::BUTTON_REGISTER_SURE:
      OnRegisterSure(TextArg(msg->arg3), TextArg(msg->arg4));
      break;
    default:  // 19 (the window stored the agreement) and anything else
      break;
  }
}

bool LoginWndController::AgreementTicked() { return engine::PlayerPrefs::GetInt(SAVEKEY_AGREEMENT, 1) != 0; }

void LoginWndController::ShowPanelNormalLogin() { Wnd().ShowPanel(LoginWnd::PanelType::NormalLogin); }

// --- buttons ---

void LoginWndController::OnBaseQuickLogin(const std::string& /*newaccount*/) {
  if (mLoginStatu != ELoginStatus::None) return;
  if (!AgreementTicked()) {
    Tip(1, TEXT_AGREEMENT);
    return;
  }
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, false, nullptr);
  WebVisitorLogin();
}

void LoginWndController::OnBaseNormalLogin() {
  if (mLoginStatu != ELoginStatus::None) return;
  if (!AgreementTicked()) {
    Tip(1, TEXT_AGREEMENT);
    return;
  }
  ShowPanelNormalLogin();
}

void LoginWndController::OnBaseFBLogin() {
  if (mLoginStatu != ELoginStatus::None) return;
  if (!AgreementTicked()) {
    Tip(1, TEXT_AGREEMENT);
    return;
  }
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, false, nullptr);
  if (GameEntry* main = GameEntry::Instance())
    main->JX_FacebookLogin([](const GLOBAL::Params& Params) {
      LoginWndController::Instance().JX_FacebookLoginCallback(Params);
    });
  else
    ShowWnd();
}

void LoginWndController::JX_FacebookLoginCallback(const GLOBAL::Params& Params) {
  if (mLoginStatu != ELoginStatus::None) return;
  const std::optional<int> code = At<int>(Params, 0);
  const std::optional<std::string> token = At<std::string>(Params, 1);
  if (!code || *code != 0 || !token) {
    ShowWnd();
    return;
  }
  WebFacebookLogin(*token);
}

void LoginWndController::OnNormalLoginLogin(const std::string& account, const std::string& password,
                                            bool /*pwshow*/, bool /*pwremember*/) {
  if (mLoginStatu != ELoginStatus::None) return;
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebAccountLogin(account, password);
}

void LoginWndController::OnNormalLoginRegister() {
  PhoneCheckWndController::Instance().ShowWnd(
      std::string(), true, true, EPhoneCheckType::register_, [](const GLOBAL::Params& Params) {
        LoginWndController::Instance().OnNormalLoginRegisterPhoneCheckCallback(Params);
      });
  Wnd().HideAllPanel();
}

void LoginWndController::OnNormalLoginForgetPassword(const std::string& account) {
  PhoneCheckWndController::Instance().ShowWnd(
      account, true, true, EPhoneCheckType::password, [](const GLOBAL::Params& Params) {
        LoginWndController::Instance().OnNormalLoginForgetPasswordPhoneCheckCallback(Params);
      });
  Wnd().HideAllPanel();
}

void LoginWndController::OnRegisterSure(const std::string& password, const std::string& nickName) {
  if (mLoginStatu != ELoginStatus::None) return;
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  mRegisterPassword = password;
  mRegisterNickName = nickName;
  const int language = engine::PlayerPrefs::GetInt(GLOBAL::SAVEKEY_LANGUAGE, 0);
  WebAccountRegister(
      password, engine::StringFormat::Format(LanguageChooseWndController::TAG_FORMAT, {nickName, language}));
}

// --- requests ---

void LoginWndController::SendLogin(const std::string& account, const std::string& password,
                                   ELoginPlatform platform,
                                   void (LoginWndController::*answer)(const GLOBAL::Params&)) {
  WebGLOBAL::SendAction(
      WebRequest_Login(account, password, platform),
      [answer](const GLOBAL::Params& Params) { (LoginWndController::Instance().*answer)(Params); });
}

void LoginWndController::WebVisitorLogin() {
  mLoginStatu = ELoginStatus::Logining;
  mWebVisitorLoginCount = 0;
  // The visitor's account is the device id with an empty password; the server relies on it.
  SendLogin(GLOBAL::GetMachineID(), std::string(), ELoginPlatform::visitor,
            &LoginWndController::WebVisitorLoginCallback);
}

void LoginWndController::WebAccountLogin(const std::string& account, const std::string& password) {
  mLoginStatu = ELoginStatus::Logining;
  mWebVisitorLoginCount = 0;
  mLoginAccount = account;
  mLoginPassword = password;
  SendLogin(account, password, ELoginPlatform::phone, &LoginWndController::WebAccountLoginCallback);
}

void LoginWndController::WebFacebookLogin(const std::string& token) {
  mLoginStatu = ELoginStatus::Logining;
  mWebVisitorLoginCount = 0;
  mFBLoginToken = token;
  SendLogin(token, std::string(), ELoginPlatform::facebook, &LoginWndController::WebFacebookLoginCallback);
}

void LoginWndController::WebAccountRegister(const std::string& password, const std::string& nickName) {
  mLoginStatu = ELoginStatus::Logining;
  WebGLOBAL::SendAction(WebRequest_Register(password, nickName, mVerificationToken, std::nullopt),
                        [](const GLOBAL::Params& Params) {
                          LoginWndController::Instance().WebAccountRegisterCallback(Params);
                        });
}

// --- login answers ---

void LoginWndController::WebVisitorLoginCallback(const GLOBAL::Params& Params) {
  OnLoginAnswer(ELoginPlatform::visitor, Params);
}

void LoginWndController::WebAccountLoginCallback(const GLOBAL::Params& Params) {
  OnLoginAnswer(ELoginPlatform::phone, Params);
}

void LoginWndController::WebFacebookLoginCallback(const GLOBAL::Params& Params) {
  OnLoginAnswer(ELoginPlatform::facebook, Params);
}

void LoginWndController::OnLoginAnswer(ELoginPlatform platform, const GLOBAL::Params& Params) {
  std::optional<WebResponse_LoginData> data = SuccessRecord<WebResponse_LoginData>(Params);
  // A reply without a readable player record fails too: it never reaches the game.
  if (!data || !PlayerDataGLOBAL::LoginSuccess(*data)) {
    if (IsSuccess(Params)) GLOBAL::LogError("LoginWndController: a login reply without a player record");
    mLoginStatu = ELoginStatus::None;
    ShowWnd();
    return;
  }
  if (data->IsInRoom) {
    if (++mWebVisitorLoginCount > MAX_IN_ROOM_REPLIES) {
      KickOutFailed(platform);
      return;
    }
    auto params = std::make_shared<GLOBAL::Params>();
    SysMessageWndController::Callback retry;
    switch (platform) {
      case ELoginPlatform::visitor:
        *params = {platform};
        retry = [](bool ok, std::shared_ptr<GLOBAL::Params> p) {
          LoginWndController::Instance().WebVisitorLogin_FoceKickOutCallback(ok, std::move(p));
        };
        break;
      case ELoginPlatform::phone:
        *params = {platform, mLoginAccount, mLoginPassword};
        retry = [](bool ok, std::shared_ptr<GLOBAL::Params> p) {
          LoginWndController::Instance().WebAccountLogin_FoceKickOutCallback(ok, std::move(p));
        };
        break;
      case ELoginPlatform::facebook:
        *params = {platform, mFBLoginToken};
        retry = [](bool ok, std::shared_ptr<GLOBAL::Params> p) {
          LoginWndController::Instance().WebFacebookLogin_FoceKickOutCallback(ok, std::move(p));
        };
        break;
    }
    QEL_ForceKickOut(std::move(retry), std::move(params));
    return;
  }
  switch (platform) {
    case ELoginPlatform::visitor:
      if (PlayerDataGLOBAL::mPlayerData && !PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum.empty())
        PlayerDataGLOBAL::PSF_SetNotVisitor(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag);
      break;
    case ELoginPlatform::phone:
      engine::PlayerPrefs::SetString(SAVEKEY_ACCOUNT, mLoginAccount);
      if (engine::PlayerPrefs::GetInt(SAVEKEY_PWREMEMBER, 1) == 1) {
        if (!engine::CredentialStore::Set(SAVEKEY_PASSWORD, mLoginPassword))
          GLOBAL::LogError("LoginWndController: the password could not be remembered");
      } else {
        engine::CredentialStore::Delete(SAVEKEY_PASSWORD);
      }
      break;
    case ELoginPlatform::facebook:
      break;
  }
  InvitCodeInputWndController::Instance().CheckInviteCode(false);
}

void LoginWndController::KickOutFailed(ELoginPlatform platform) {
  mLoginStatu = ELoginStatus::None;
  ShowWnd();
  if (platform == ELoginPlatform::phone) ShowPanelNormalLogin();
  Tip(1, TEXT_KICKOUT_FAILED);
}

void LoginWndController::WebVisitorLogin_FoceKickOutCallback(bool success, std::shared_ptr<GLOBAL::Params>) {
  if (!success) {
    KickOutFailed(ELoginPlatform::visitor);
    return;
  }
  SendLogin(GLOBAL::GetMachineID(), std::string(), ELoginPlatform::visitor,
            &LoginWndController::WebVisitorLoginCallback);
}

void LoginWndController::WebAccountLogin_FoceKickOutCallback(bool success,
                                                             std::shared_ptr<GLOBAL::Params> Params) {
  const std::optional<std::string> account = Params ? At<std::string>(*Params, 1) : std::nullopt;
  const std::optional<std::string> password = Params ? At<std::string>(*Params, 2) : std::nullopt;
  if (!success || !account || !password) {
    KickOutFailed(ELoginPlatform::phone);
    return;
  }
  SendLogin(*account, *password, ELoginPlatform::phone, &LoginWndController::WebAccountLoginCallback);
}

void LoginWndController::WebFacebookLogin_FoceKickOutCallback(bool success,
                                                              std::shared_ptr<GLOBAL::Params> Params) {
  const std::optional<std::string> token = Params ? At<std::string>(*Params, 1) : std::nullopt;
  if (!success || !token) {
    KickOutFailed(ELoginPlatform::facebook);
    return;
  }
  SendLogin(*token, std::string(), ELoginPlatform::facebook, &LoginWndController::WebFacebookLoginCallback);
}

// --- registration ---

void LoginWndController::OnNormalLoginRegisterPhoneCheckCallback(const GLOBAL::Params& Params) {
  ShowWnd();
  const std::optional<std::string> token = At<std::string>(Params, 1);
  const std::optional<std::string> phone = At<std::string>(Params, 2);
  if (At<bool>(Params, 0).value_or(true) || !token || !phone) {
    ShowPanelNormalLogin();
    return;
  }
  mRegisterNickName.clear();
  mRegisterPassword.clear();
  mVerificationToken = *token;
  mPhoneNum = *phone;
  Wnd().ShowPanel(LoginWnd::PanelType::Register);
}

void LoginWndController::WebAccountRegisterCallback(const GLOBAL::Params& Params) {
  std::optional<WebResponse_RegisterData> data = SuccessRecord<WebResponse_RegisterData>(Params);
  if (!data || !PlayerDataGLOBAL::RegisterSuccess(*data)) {
    if (std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params))
      GLOBAL::Log("WebAccountRegisterCallback errorCode:" + std::to_string(reply->ErrorCode));
    else
      GLOBAL::Log("WebAccountRegisterCallback flag:False");
    mLoginStatu = ELoginStatus::None;
    ShowWnd();
    return;
  }
  engine::PlayerPrefs::SetInt(SAVEKEY_PWREMEMBER, 1);
  engine::PlayerPrefs::SetString(SAVEKEY_ACCOUNT, mPhoneNum);
  if (!engine::CredentialStore::Set(SAVEKEY_PASSWORD, mRegisterPassword))
    GLOBAL::LogError("LoginWndController: the password could not be remembered");
  mLoginAccount = mPhoneNum;
  mLoginPassword = mRegisterPassword;
  InvitCodeInputWndController::Instance().CheckInviteCode(true);
}

// --- forgotten password ---

void LoginWndController::OnNormalLoginForgetPasswordPhoneCheckCallback(const GLOBAL::Params& Params) {
  ShowWnd();
  const std::optional<std::string> token = At<std::string>(Params, 1);
  const std::optional<std::string> phone = At<std::string>(Params, 2);
  if (At<bool>(Params, 0).value_or(true) || !token || !phone) {
    ShowPanelNormalLogin();
    return;
  }
  mVerificationToken = *token;
  mPhoneNum = *phone;
  NewPasswordWndController::Instance().ShowWnd(
      [](const GLOBAL::Params& p) { LoginWndController::Instance().OnNewPasswordCallback(p); });
}

void LoginWndController::OnNewPasswordCallback(const GLOBAL::Params& Params) {
  const std::optional<std::string> password = At<std::string>(Params, 1);
  if (At<bool>(Params, 0).value_or(true) || !password) {
    ShowWnd();
    ShowPanelNormalLogin();
    return;
  }
  mNewPassword = *password;
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebGLOBAL::SendAction(
      WebRequest_ChangePassword(mNewPassword, mVerificationToken),
      [](const GLOBAL::Params& p) { LoginWndController::Instance().OnChangePasswordCallback(p); });
}

void LoginWndController::OnChangePasswordCallback(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (!reply) return;  // transport failure: the new-password window stays for another try
  if (reply->ErrorCode != 0) {
    ShowWnd();
    return;
  }
  engine::PlayerPrefs::SetInt(SAVEKEY_PWREMEMBER, 1);
  engine::PlayerPrefs::SetString(SAVEKEY_ACCOUNT, mPhoneNum);
  if (!engine::CredentialStore::Set(SAVEKEY_PASSWORD, mNewPassword))
    GLOBAL::LogError("LoginWndController: the password could not be remembered");
  Tip(2, TEXT_PASSWORD_CHANGED);
  NewPasswordWndController::Instance().HideWnd();
  WebAccountLogin(mPhoneNum, mNewPassword);
}

// --- the hall ---

void LoginWndController::CloseSockets() {
  RoomSocketManager::Instance().Close();
  HallSocketManager::Instance().Close();
}

void LoginWndController::StartOnEntry(engine::Task task, const char* failure) {
  GameEntry* main = GameEntry::Instance();
  if (main && main->StartInnerTask(std::move(task)) != 0) return;
  GLOBAL::LogError(failure);
}

void LoginWndController::QEL_ForceKickOut(SysMessageWndController::Callback callback,
                                          std::shared_ptr<GLOBAL::Params> Params) {
  mForceKickOutCallback = std::move(callback);
  mForceKickOutParams = std::move(Params);
  CloseSockets();
  HallSocketManager::Instance().Connect(&LoginWndController::QEL_ForceKickOut_ConnectCallback,
                                        GLOBAL::Params{});
}

namespace {
// Calls the stored kick-out callback once (a new kick-out may replace it from inside).
void AnswerKickOut(bool success) {
  SysMessageWndController::Callback callback = std::move(LoginWndController::mForceKickOutCallback);
  std::shared_ptr<GLOBAL::Params> params = std::move(LoginWndController::mForceKickOutParams);
  LoginWndController::mForceKickOutCallback = nullptr;
  if (callback) callback(success, std::move(params));
}
}  // namespace

void LoginWndController::QEL_ForceKickOut_ConnectCallback(const GLOBAL::Params&) {
  if (HallSocketManager::Instance().Status() == HallSocketManager::EStatus::None) {
    AnswerKickOut(false);
    CloseSockets();
    return;
  }
  StartOnEntry(QEL_ForceKickOut_Waiting(), "LoginWndController: the kick-out could not start");
}

engine::Task LoginWndController::QEL_ForceKickOut_Waiting() {
  if (!HallSocketManager::Instance().Request_CMD_KickOutRoom()) {
    AnswerKickOut(false);
    CloseSockets();
    co_return;
  }
  co_await engine::WaitForSeconds{KICKOUT_WAIT_SECONDS};
  AnswerKickOut(true);
  CloseSockets();
}

void LoginWndController::QueryUserPos(GLOBAL::Callback callback) {
  mQueryUserPosCallback = std::move(callback);
  CloseSockets();
  HallSocketManager::Instance().Connect(&LoginWndController::QueryUserPos_ConnectCallback, GLOBAL::Params{});
}

void LoginWndController::QueryUserPos_ConnectCallback(const GLOBAL::Params&) {
  if (HallSocketManager::Instance().Status() == HallSocketManager::EStatus::None) {
    QueryUserPosError(0);
    return;
  }
  StartOnEntry(WaitQueryUserPos(), "LoginWndController: the position query could not start");
}

engine::Task LoginWndController::WaitQueryUserPos() {
  HallSocketManager& hall = HallSocketManager::Instance();
  if (!hall.Request_CMD_QueryUserPos()) {
    QueryUserPosError(0);
    co_return;
  }
  int polls = 0;
  auto answered = [&hall] {
    return hall.Status() == HallSocketManager::EStatus::None || hall.mCMD_DispatchError ||
           hall.mCMD_QueryUserPosResult;
  };
  while (!answered() && polls < QUERY_POLL_COUNT) {
    co_await engine::WaitForSeconds{QUERY_POLL_SECONDS};
    ++polls;
  }
  if (hall.mCMD_QueryUserPosResult) {
    const CMD_QueryUserPosResult& result = *hall.mCMD_QueryUserPosResult;
    if (result.wTableID == NOT_SEATED || result.wChairID == NOT_SEATED) {
      QueryUserPosSuccess();
      co_return;
    }
    // Still seated from an earlier game: kick the seat out on a fresh link.
    hall.Close();
    hall.Connect(&LoginWndController::KickOutRoom_ConnectCallback, GLOBAL::Params{});
    co_return;
  }
  if (hall.mCMD_DispatchError) {
    QueryUserPosError(hall.mCMD_DispatchError->dwError);
    co_return;
  }
  QueryUserPosError(0);
}

void LoginWndController::KickOutRoom_ConnectCallback(const GLOBAL::Params&) {
  if (HallSocketManager::Instance().Status() == HallSocketManager::EStatus::None) {
    QueryUserPosError(0);
    return;
  }
  StartOnEntry(WaitKickOutRoom(), "LoginWndController: the kick-out could not start");
}

engine::Task LoginWndController::WaitKickOutRoom() {
  if (!HallSocketManager::Instance().Request_CMD_KickOutRoom()) {
    QueryUserPosError(0);
    co_return;
  }
  co_await engine::WaitForSeconds{KICKOUT_WAIT_SECONDS};
  QueryUserPosSuccess();
}

void LoginWndController::QueryUserPosSuccess() {
  CloseSockets();
  GLOBAL::Callback callback = std::move(mQueryUserPosCallback);
  mQueryUserPosCallback = nullptr;
  if (callback) callback(GLOBAL::Params{true});
}

void LoginWndController::QueryUserPosError(std::uint32_t error) {
  CloseSockets();
  GLOBAL::Callback callback = std::move(mQueryUserPosCallback);
  mQueryUserPosCallback = nullptr;
  if (callback) callback(GLOBAL::Params{false, error});
}
