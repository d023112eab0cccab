#pragma once
// The death sounds of the fish types, each type cycling through its filled slots.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/ZR_Singleton.h"

class ZR_FishDeadSoundManager : public ManagerBase<ZR_FishDeadSoundManager> {
 public:
  void Initialize() override {}
  // Empties the index map.
  void Clear() override { mFishDeadIndexDir.reset(); }
  // Plays the fish type's next death sound (the flag changes nothing).
  virtual void FishDead(int fishType, bool soundFlag);
  // The sound of slot index mod 6 of the type's row (an empty slot restarts at DeadSound1);
  // index moves on past it when there is a sound. Empty when the row is missing or has none.
  std::string FishDeadSound(int fishType, std::uint32_t& index);

  std::optional<std::map<int, std::uint32_t>> mFishDeadIndexDir;
};
