#pragma once
// The seven-day sign-in window's controller. Only what the cannon tables call is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class SignIn7DayWndController : public ZR_Singleton<SignIn7DayWndController> {
 public:
  // Shows the seven-day sign-in (the month sign-in from day 8 on), keeping the callback.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
};
