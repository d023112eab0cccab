#pragma once
// The controller of the lobby's ground panel. Only what the payment flow calls is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class GroundShowWndController : public ZR_Singleton<GroundShowWndController> {
 public:
  // While shown: refreshes the panel's right-hand info.
  virtual void RefreshRightInfo() {}
  // Opens the showcase of a ground.
  virtual void ShowWnd(int groundID, GLOBAL::Callback callback) {
    (void)groundID;
    (void)callback;
  }
};
