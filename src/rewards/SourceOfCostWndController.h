#pragma once
// The controller of the window that lists the ways to get Cost items. Only its opening is
// here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class SourceOfCostWndController : public ZR_Singleton<SourceOfCostWndController> {
 public:
  // Opens the window; callback (may be null) is kept for its closing.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
};
