#pragma once
// The login flow and its window: visitor, phone-account and Facebook login, registration of a
// phone account, the forgotten-password reset, freeing a seat the player still holds in a
// room from an earlier game, and the lobby position query of the room phase. It turns the
// window's commands into account actions of the web API, fills the player store from the
// reply, remembers the account on the device and hands over to the invitation-code check,
// which moves the client into Playing.
//
// The remembered password lives only in the protected credential store, never in the plain
// preferences; passwords, tokens and the dynamic pass are never logged.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "popups/SysMessageWnd.h"
#include "engine/Task.h"
#include "net/web/WebAccountActions.h"

class Window;

enum class ELoginStatus { None = 0, Logining = 1, Logined = 2 };

class LoginWndUpdateMsg : public Message {
 public:
  LoginWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    content.clear();
  }

  bool updateWnd = false;
  int style = 0;
  std::string content;
  bool mask = false;
};

class LoginWndController : public ZR_Singleton<LoginWndController>, public IMessageHandler {
 public:
  static constexpr const char* SAVEKEY_AGREEMENT = "SAVEKEY_AGREEMENT";
  static constexpr const char* SAVEKEY_PWREMEMBER = "SAVEKEY_PWREMEMBER";
  static constexpr const char* SAVEKEY_PWSHOWFLAG = "SAVEKEY_PWSHOWFLAG";
  static constexpr const char* SAVEKEY_ACCOUNT = "SAVEKEY_ACCOUNT";
  // The credential-store entry of the remembered password.
  static constexpr const char* SAVEKEY_PASSWORD = "SAVEKEY_PASSWORD";

  static constexpr int TEXT_AGREEMENT = 2301;       // the agreement is not ticked
  static constexpr int TEXT_KICKOUT_FAILED = 2303;  // the old room seat could not be freed
  static constexpr int TEXT_PASSWORD_CHANGED = 2306;
  // Login replies reporting the player still in a room, per button press, before giving up.
  static constexpr int MAX_IN_ROOM_REPLIES = 5;
  static constexpr float WAITING_SECONDS = 1000000;
  static constexpr double KICKOUT_WAIT_SECONDS = 0.2;
  static constexpr double QUERY_POLL_SECONDS = 0.1;
  static constexpr int QUERY_POLL_COUNT = 50;
  static constexpr std::uint16_t NOT_SEATED = 0xFFFF;

  LoginWndController();

  // Opens the login screen: background, notices, the language choice when none is set (the
  // login window follows when it closes), else the login window and its music.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // --- the window's commands ---
  void OnBaseQuickLogin(const std::string& newaccount);
  void OnBaseNormalLogin();
  void OnBaseFBLogin();
  void JX_FacebookLoginCallback(const GLOBAL::Params& Params);
  // Acts only while no login is running: two replies would otherwise both enter the game.
  void OnNormalLoginLogin(const std::string& account, const std::string& password, bool pwshow,
                          bool pwremember);
  void OnNormalLoginRegister();
  void OnNormalLoginForgetPassword(const std::string& account);
  // Acts only while no login is running, as the phone login.
  void OnRegisterSure(const std::string& password, const std::string& nickName);

  // --- requests ---
  void WebVisitorLogin();
  void WebAccountLogin(const std::string& account, const std::string& password);
  void WebFacebookLogin(const std::string& token);
  void WebAccountRegister(const std::string& password, const std::string& nickName);

  // --- answers ---
  void WebVisitorLoginCallback(const GLOBAL::Params& Params);
  void WebAccountLoginCallback(const GLOBAL::Params& Params);
  void WebFacebookLoginCallback(const GLOBAL::Params& Params);
  void WebVisitorLogin_FoceKickOutCallback(bool success, std::shared_ptr<GLOBAL::Params> Params);
  void WebAccountLogin_FoceKickOutCallback(bool success, std::shared_ptr<GLOBAL::Params> Params);
  void WebFacebookLogin_FoceKickOutCallback(bool success, std::shared_ptr<GLOBAL::Params> Params);
  void WebAccountRegisterCallback(const GLOBAL::Params& Params);
  void OnNormalLoginRegisterPhoneCheckCallback(const GLOBAL::Params& Params);
  void OnNormalLoginForgetPasswordPhoneCheckCallback(const GLOBAL::Params& Params);
  void OnNewPasswordCallback(const GLOBAL::Params& Params);
  void OnChangePasswordCallback(const GLOBAL::Params& Params);
  void LanguageChooseCallback(const GLOBAL::Params& Params);

  // --- the hall ---
  // Lobby position query of the room phase: {true} when the player holds no seat (any stale
  // seat is kicked out first), {false, error} when the lobby could not tell (error 0 for a
  // link failure, a failed send or no answer within 50 polls of 0.1 s).
  virtual void QueryUserPos(GLOBAL::Callback callback);
  // Frees the player's old room seat through the lobby: both sockets closed, the hall
  // connected, KickOutRoom sent, 0.2 s later callback (true, Params); (false, Params) when
  // the link or the send failed.
  static void QEL_ForceKickOut(SysMessageWndController::Callback callback,
                               std::shared_ptr<GLOBAL::Params> Params);

  // --- state ---
  std::string mLoginAccount;
  std::string mLoginPassword;
  std::string mRegisterNickName;
  std::string mRegisterPassword;
  std::string mPhoneNum;
  std::string mVerificationToken;
  std::string mNewPassword;
  Window* mWindow = nullptr;
  int mWebVisitorLoginCount = 0;
  std::string mFBLoginToken;

  // Where the login flow stands; the entry object resets it on entering Login.
  static ELoginStatus mLoginStatu;
  static GLOBAL::Callback mQueryUserPosCallback;
  static SysMessageWndController::Callback mForceKickOutCallback;
  static std::shared_ptr<GLOBAL::Params> mForceKickOutParams;

 private:
  // The shared answer of the three logins.
  void OnLoginAnswer(ELoginPlatform platform, const GLOBAL::Params& Params);
  void SendLogin(const std::string& account, const std::string& password, ELoginPlatform platform,
                 void (LoginWndController::*answer)(const GLOBAL::Params&));
  // Back to idle with the login window (and, for the phone login, its phone panel) and tip
  // 2303.
  void KickOutFailed(ELoginPlatform platform);
  void ShowPanelNormalLogin();
  bool AgreementTicked();

  static void QEL_ForceKickOut_ConnectCallback(const GLOBAL::Params& Params);
  static engine::Task QEL_ForceKickOut_Waiting();
  static void QueryUserPos_ConnectCallback(const GLOBAL::Params& Params);
  static engine::Task WaitQueryUserPos();
  static void KickOutRoom_ConnectCallback(const GLOBAL::Params& Params);
  static engine::Task WaitKickOutRoom();
  static void QueryUserPosSuccess();
  static void QueryUserPosError(std::uint32_t error);
  static void CloseSockets();
  static void StartOnEntry(engine::Task task, const char* failure);
};
