#pragma once
// The new-password window: the player types a new password twice and it goes to the caller,
// which sends it and hides the window on success. Only what the login flow calls is here so
// far.
//
// Answers: {true} when the player closed the window; {false, password} on confirm.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class NewPasswordWndController : public ZR_Singleton<NewPasswordWndController> {
 public:
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
  virtual void HideWnd() {}
};
