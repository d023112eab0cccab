#pragma once
// The invitation-code step between a successful login (or registration) and the game; the
// only road from the login screen to Playing.
//
// Code type 0 (the package-control file's default) needs no code: the client enters Playing
// at once. Any other type asks the server whether the account is already invited; when it
// is not (or the question fails) the invitation-code window opens, and an eight-digit code
// the server accepts lets the player in. Closing the window goes back to the login screen.

#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "tasks/InvitCodeInputWnd.h"

class InvitCodeInputWndController : public ZR_Singleton<InvitCodeInputWndController>, public IMessageHandler {
 public:
  static constexpr int TEXT_NO_CODE = 9101;
  static constexpr int TEXT_BAD_CODE = 9102;
  static constexpr float TIPS_SECONDS = 2.0f;
  static constexpr float WAITING_TIMEOUT = 100.0f;
  static constexpr int CODE_LENGTH = 8;

  InvitCodeInputWndController();

  // showPhoneLoginForClose: true after a registration (the close goes back to the phone
  // login panel), false after a login.
  virtual void CheckInviteCode(bool showPhoneLoginForClose);
  // Open sound, the window, and the login request's waiting indicator hidden.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // The typed code: checked here, then registered with the server.
  void OnNext(const std::string& code);
  // The window closed: the login flow is idle again; after a registration the login window
  // shows its phone login panel, otherwise the close sound plays; the window hides.
  virtual void OnClose();

  void CheckIsInvitedCallback(const GLOBAL::Params& Params);
  void BlindInvitCodeCallback(const GLOBAL::Params& Params);

  InvitCodeInputWnd* mWindow = nullptr;
  bool mShowPhoneLoginForClose = false;
  int mCodeType = 0;
};
