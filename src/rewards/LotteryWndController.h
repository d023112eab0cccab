#pragma once
// The in-room lottery window's controller. Only what the room socket, the sound manager and
// the room use is here so far.

#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"

class LotteryWndController : public ZR_Singleton<LotteryWndController> {
 public:
  // Refreshes the normal panel from the player's lottery counters.
  virtual void RefreshNormalPanelBase() {}
  // Opens the lottery window.
  virtual void ShowWnd() {}
  // The server started my free draw.
  virtual void OnLotteryStart(const CMD_S_LotteryStart& /*cmd*/) {}
  // The result of my draw, to be shown; the window calls the room's C_LotteryEnd when done.
  virtual void OnLotteryResult(const CMD_S_Lottery& /*cmd*/) {}

  // True from the start of a draw until the draw ends or the window closes.
  bool mIsDrawing = false;
};
