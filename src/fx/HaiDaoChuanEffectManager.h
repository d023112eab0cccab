#pragma once
// The pirate-ship effects of the gem-stone ground. Only what the seats ask is here so far.

#include <cstdint>

#include "core/ZR_Singleton.h"

class HaiDaoChuanEffectManager : public ManagerBase<HaiDaoChuanEffectManager> {
 public:
  // Makes the word-tip, ship-move and bomb parts; the gem-stone room calls it before loading.
  virtual void Start() {}
  // True when no pirate-ship effect runs; fire-box presses wait for it.
  virtual bool IsAllFinished() const { return true; }
  // The pirate-ship effect of the seat, ship index 1 to n.
  virtual void ShowEffect(std::uint16_t /*chair*/, int /*index*/) {}
};
