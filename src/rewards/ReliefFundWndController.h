#pragma once
// The relief-fund window's controller. Only what the player data store calls is here so far.

#include "foundation/ZR_Singleton.h"

class ReliefFundWndController : public ZR_Singleton<ReliefFundWndController> {
 public:
  // While the window is shown, refreshes it.
  virtual void Refresh() {}
};
