#pragma once
// The easy-up gift window's controller. Only what the lobby's ground windows call is here so
// far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class EasyUpGiftWndController : public ZR_Singleton<EasyUpGiftWndController> {
 public:
  // Offers the easy-up gift pack of that id while the classic cannon level is below the
  // pack's level; the callback runs when the window closes.
  virtual void ShowWnd(int easyGiftID, GLOBAL::Callback callback) {
    (void)easyGiftID;
    (void)callback;
  }
};
