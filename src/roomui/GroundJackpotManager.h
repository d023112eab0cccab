#pragma once
// The jackpot number of the ground being played, passed on to the function window's rough
// panel on the rough ground; the room clears it.

#include <cstdint>

#include "foundation/ZR_Singleton.h"

class GroundJackpotManager : public ManagerBase<GroundJackpotManager> {
 public:
  static constexpr int ROUGH_GROUND_TYPE = 3;

  void Clear() override { mJackpotNum = 0; }
  // Keeps num; on the rough ground the rough panel shows it (rolling to it when moveFlag).
  // groundID is not used.
  void SetJackpot(std::int64_t num, int groundID, int groundType, bool moveFlag);

  std::int64_t mJackpotNum = 0;
};
