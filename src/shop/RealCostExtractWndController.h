#pragma once
// The phone-credit top-up window's controller. Only the opening the exchange windows call is
// here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class RealCostExtractWndController : public ZR_Singleton<RealCostExtractWndController> {
 public:
  // Opens the top-up of goods exchangeID; callback (may be null) runs whenever it closes.
  virtual void ShowWnd(int exchangeID, GLOBAL::Callback callback) {
    (void)exchangeID;
    (void)callback;
  }
};
