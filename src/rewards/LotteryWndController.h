#pragma once
// The in-room lottery window's controller. Only what the room socket calls is here so far.

#include "core/ZR_Singleton.h"

class LotteryWndController : public ZR_Singleton<LotteryWndController> {
 public:
  // Refreshes the normal panel from the player's lottery counters.
  virtual void RefreshNormalPanelBase() {}
};
