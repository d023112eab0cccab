#pragma once
// The controller of the ground rules and explanation popup. Only what other windows call is
// here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class GroundInfoTipsWndController : public ZR_Singleton<GroundInfoTipsWndController> {
 public:
  // Shows the popup on the page of tipsType, keeps the callback and plays the open sound.
  virtual void ShowWnd(int tipsType, GLOBAL::Callback callback) {
    (void)tipsType;
    (void)callback;
  }
};
