#pragma once
// The invitation-code step between a successful login (or registration) and the game.
//
// Code type 0 (the package-control file's default) needs no code: the client enters Playing
// at once. The other types ask the server whether the account is invited and otherwise open
// the invitation-code window; until that window exists they end the step as its close does,
// so the player is back at the login window instead of waiting for ever.

#include "foundation/ZR_Singleton.h"

class InvitCodeInputWndController : public ZR_Singleton<InvitCodeInputWndController> {
 public:
  // showPhoneLoginForClose: true after a registration (the close goes back to the phone
  // login panel), false after a login.
  virtual void CheckInviteCode(bool showPhoneLoginForClose);
  // The invitation-code window closed: the login flow is idle again; after a registration
  // the login window shows its phone login panel, otherwise the close sound plays.
  virtual void OnClose();

  bool mShowPhoneLoginForClose = false;
  int mCodeType = 0;
};
