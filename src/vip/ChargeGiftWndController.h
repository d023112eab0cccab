#pragma once
// The charge-gift window's controller. Only what the seats open is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class ChargeGiftWndController : public ZR_Singleton<ChargeGiftWndController> {
 public:
  // Shows the next charge gift; with none the callback runs at once with {false}, otherwise
  // with {true} when the gift was bought.
  virtual void ShowWnd(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{false});
  }
};
