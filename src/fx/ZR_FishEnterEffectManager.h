#pragma once
// The prepared entry effects of the fish of the current ground.

#include "core/ZR_Singleton.h"

class ZR_FishEnterEffectManager : public ZR_Singleton<ZR_FishEnterEffectManager> {
 public:
  // Plays the fish's entry effect; true when one was played.
  virtual bool PlayFishEnterEffect(int /*fishID*/) { return false; }
  // Clears, then loads the ground's entry effects.
  virtual void Start(int /*groundID*/) {}
  // Destroys every loaded entry effect.
  virtual void Clear() {}
  // A fish of that configuration id has gone: its entry effect, if one shows, is hidden.
  virtual void FishDisapear(int /*fishID*/) {}
  // True while an active effect has its own music source.
  virtual bool IsBossing() { return false; }
  // Pause / resume the music source of every active effect that has one.
  virtual void PauseBgMusic() {}
  virtual void UnPauseBgMusic() {}
  // Set the music / sound source volume of every active effect that has one.
  virtual void SetMusicVolume(float /*volume*/) {}
  virtual void SetSoundVolume(float /*volume*/) {}
};
