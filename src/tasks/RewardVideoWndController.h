#pragma once
// The reward-video window's controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class RewardVideoWndController : public ZR_Singleton<RewardVideoWndController> {
 public:
  // Reloads the reward-video record and opens the window.
  virtual void ShowWnd() {}
};
