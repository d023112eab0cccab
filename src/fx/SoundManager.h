#pragma once
// Music and sound sources, volumes and the clip caches.

#include <string>

#include "core/ZR_Singleton.h"

class SoundManager : public ManagerBase<SoundManager> {
 public:
  void Initialize() override {}
  void Update() override {}
  // Plays a fish sound once; nothing for an empty name.
  virtual void FishSound(const std::string& /*SoundName*/) {}
  // Plays a bullet sound once; nothing for an empty name.
  virtual void PlayBulletSound(const std::string& /*SoundName*/) {}
};
