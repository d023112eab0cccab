#pragma once
// The month-card window's controller. Only what the player info window calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class MonthCardWndController : public ZR_Singleton<MonthCardWndController> {
 public:
  // Opens the month-card window; the callback learns when the player closed it.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
  // While the month-card window shows: its activation state and remaining days again.
  virtual void Refresh() {}
};
