#pragma once
// The in-room lottery window's controller. Only what the room socket and the sound manager
// use is here so far.

#include "core/ZR_Singleton.h"

class LotteryWndController : public ZR_Singleton<LotteryWndController> {
 public:
  // Refreshes the normal panel from the player's lottery counters.
  virtual void RefreshNormalPanelBase() {}
  // Opens the lottery window.
  virtual void ShowWnd() {}

  // True from the start of a draw until the draw ends or the window closes.
  bool mIsDrawing = false;
};
