#pragma once
// The jackpot number of the ground being played. Only what the room base clears is here so far.

#include <cstdint>

#include "core/ZR_Singleton.h"

class GroundJackpotManager : public ManagerBase<GroundJackpotManager> {
 public:
  void Clear() override { mJackpotNum = 0; }

  std::int64_t mJackpotNum = 0;
};
