#pragma once
// The controller of the mysterious-box window. Only what the sound manager and the room ask is here so far.

#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"

class MysteriousBoxWndController : public ZR_Singleton<MysteriousBoxWndController> {
 public:
  // Whether the mysterious-box window is shown.
  virtual bool IsShow() { return false; }
  // Opens the window for a play of the given length in seconds on the base number.
  virtual void ShowWnd(std::int32_t /*seconds*/, std::int64_t /*baseNum*/) {}
  virtual void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& /*cmd*/) {}
  virtual void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& /*cmd*/) {}
  virtual void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& /*cmd*/) {}
};
