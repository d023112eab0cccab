#pragma once
// The activity (redeem code) window's controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class ActivityWndController : public ZR_Singleton<ActivityWndController> {
 public:
  // Opens the window on a sheet.
  virtual void ShowWnd(int sheet, GLOBAL::Callback callback) {
    (void)sheet;
    (void)callback;
  }
};
