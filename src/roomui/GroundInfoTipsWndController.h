#pragma once
// The rules and explanation popup's controller. Only its opening is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class GroundInfoTipsWndController : public ZR_Singleton<GroundInfoTipsWndController> {
 public:
  // Shows the popup on the page of tipsType; callback (may be null) is kept.
  virtual void ShowWnd(int tipsType, GLOBAL::Callback callback) {
    (void)tipsType;
    (void)callback;
  }
};
