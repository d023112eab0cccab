#pragma once
// The charge gift pack window's controller. Only what the lobby and the seats call is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class ChargeGiftWndController : public ZR_Singleton<ChargeGiftWndController> {
 public:
  // Opens the next charge gift pack; without one it calls back at once with {false}.
  virtual void ShowWnd(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{false});
  }
};
