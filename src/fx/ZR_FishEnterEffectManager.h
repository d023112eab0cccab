#pragma once
// The entrance effects of the current ground's fish, made once when the room loads: shown
// when a fish's group enters, kept with their music until the fish leaves, then the music is
// given back to the sound manager. Big effects show the function window's skip panel.

#include <cstdint>
#include <map>

#include "foundation/ZR_Singleton.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "fx/FishEnterEffectAutoDestroy.h"

class ZR_FishEnterEffectManager : public ManagerBase<ZR_FishEnterEffectManager> {
 public:
  // Clears, then loads the ground's effects on the entry object (at once without one).
  virtual void Start(int groundID);
  // Destroys every loaded effect at once and empties the map.
  void Clear() override;
  // Shows the fish's entrance effect; true when one was shown.
  virtual bool PlayFishEnterEffect(int fishID);
  // The fish of that configuration id has left the table: its effect is hidden and the music
  // given back.
  virtual void FishDisapear(int fishID);
  // The skip: every showing effect ends its visible parts.
  virtual void HideAllEffects();
  // Shows the skip panel while a big effect shows its parts, else resets it.
  virtual void CheckShowEndFlag();
  // True when an active effect has its own music source.
  virtual bool IsBossing();
  // Pause / resume the music source of every active effect that has one.
  virtual void PauseBgMusic();
  virtual void UnPauseBgMusic();
  // Set the music / sound source volume of every active effect that has one.
  virtual void SetMusicVolume(float volume);
  virtual void SetSoundVolume(float volume);

  // The one-step loading of a ground's effects: the first row of a fish id wins.
  void LoadEffects(int groundID);
  FishEnterEffectAutoDestroy* Find(int fishID) const;

  std::map<int, engine::Ref<FishEnterEffectAutoDestroy>> mFishEnterEffectAutoDestroys;

 private:
  engine::Task LoadTask(int groundID, std::uint64_t generation);
  // Moves on at every clear, so a load of an earlier room adds nothing.
  std::uint64_t mGeneration = 0;
};
