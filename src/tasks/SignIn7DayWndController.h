#pragma once
// The seven-day sign-in window's controller, the one way into sign-in. The seven-day window
// itself is not built yet; from day number 8 on the monthly sign-in opens.

#include <utility>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "tasks/SinInWndController.h"

class SignIn7DayWndController : public ZR_Singleton<SignIn7DayWndController> {
 public:
  // Shows the seven-day sign-in (the month sign-in from day 8 on), keeping the callback.
  virtual void ShowWnd(GLOBAL::Callback callback) {
    if (CurDayNum() > 7) SinInWndController::Instance().ShowWnd(std::move(callback));
  }
  // The day number since registration, the registration day being day 1.
  static int CurDayNum() { return SinInWndController::CurDayNum(); }
};
