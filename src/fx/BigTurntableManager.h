#pragma once
// The pooled big-turntable reward effects.

#include <cstdint>

#include "core/ZR_Singleton.h"

class BigTurntableManager : public ManagerBase<BigTurntableManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  // Shows a reward effect of the big-turntable row ID for the seat chair (the player's own
  // seat is mychair) with the amount num of item itemType, after delaytime seconds.
  virtual void Show(int /*ID*/, std::uint16_t /*chair*/, std::uint16_t /*mychair*/, std::int64_t /*num*/,
                    int /*itemType*/, float /*delaytime*/) {}
};
