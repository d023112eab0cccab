#pragma once
// The prepared entry effects of the fish of the current ground.

#include "core/ZR_Singleton.h"

class ZR_FishEnterEffectManager : public ZR_Singleton<ZR_FishEnterEffectManager> {
 public:
  // Plays the fish's entry effect; true when one was played.
  virtual bool PlayFishEnterEffect(int /*fishID*/) { return false; }
};
