#pragma once
// The controller of the dice window. Only what the sound manager and the room ask is here so far.

#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"

class DiceWndController : public ZR_Singleton<DiceWndController> {
 public:
  // Whether the dice window is shown.
  virtual bool IsShow() { return false; }
  // Opens the window on the winnings so far, the bet count and the face shown.
  virtual void ShowWnd(std::int64_t /*startScore*/, int /*curCount*/, int /*curDiceNum*/) {}
  // The server's answer to a bet of mine.
  virtual void SetBetResult(const CMD_S_DiceFish_Bet& /*cmd*/) {}
};
