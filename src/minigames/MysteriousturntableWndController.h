#pragma once
// The controller of the mysterious-turntable window. Only what the room asks is here so far.

#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"

class MysteriousturntableWndController : public ZR_Singleton<MysteriousturntableWndController> {
 public:
  virtual void ShowWnd() {}
  virtual void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& /*cmd*/) {}
  virtual void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& /*cmd*/) {}

  // The base number the turntable's results multiply.
  std::int64_t mBaseNum = 0;
};
