#pragma once
// The death sounds of the fish types, played in rotation.

#include "core/ZR_Singleton.h"

class ZR_FishDeadSoundManager : public ZR_Singleton<ZR_FishDeadSoundManager> {
 public:
  virtual void Initialize() {}
  // Plays the fish type's next death sound (the flag is not used).
  virtual void FishDead(int /*fishType*/, bool /*soundFlag*/) {}
};
