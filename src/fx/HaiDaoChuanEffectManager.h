#pragma once
// The pirate-ship effects of the gem-stone ground. Only what the seats ask is here so far.

#include "core/ZR_Singleton.h"

class HaiDaoChuanEffectManager : public ManagerBase<HaiDaoChuanEffectManager> {
 public:
  // True when no pirate-ship effect runs; fire-box presses wait for it.
  virtual bool IsAllFinished() const { return true; }
};
