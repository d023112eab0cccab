#pragma once
// The in-room function window's controller. Only what the room socket calls is here so far.

#include "core/ZR_Singleton.h"

class GroundBaseFunctionWndController : public ZR_Singleton<GroundBaseFunctionWndController> {
 public:
  // While the window is shown: the lottery kill count and cumulative amount of the player.
  virtual void RefreshLotteryInfo() {}
  virtual void RefreshRedPoint() {}
};
