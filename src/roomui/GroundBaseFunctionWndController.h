#pragma once
// The in-room function window's controller.

#include "core/ZR_Singleton.h"

class GroundBaseFunctionWndController : public ZR_Singleton<GroundBaseFunctionWndController> {
 public:
  // Recomputes and shows the in-room function bar's red points while it is shown.
  virtual void RefreshRedPoint() {}
};
