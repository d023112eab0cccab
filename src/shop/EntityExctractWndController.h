#pragma once
// The physical-goods delivery form's controller. Only the opening the exchange windows call
// is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class EntityExctractWndController : public ZR_Singleton<EntityExctractWndController> {
 public:
  // Opens the form for goods exchangeID; callback (may be null) runs whenever it closes.
  virtual void ShowWnd(int exchangeID, GLOBAL::Callback callback) {
    (void)exchangeID;
    (void)callback;
  }
};
