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
  // Plays a window sound ("QXSound/wndsound/" + name) once; nothing for an empty name.
  virtual void PlayWndSound(const std::string& /*SoundName*/) {}
  void PlayWndSound_Open2() { PlayWndSound("open2"); }
  void PlayWndSound_Open6() { PlayWndSound("open6"); }
  void PlayWndSound_Open8() { PlayWndSound("open8"); }
  void PlayWndSound_Close1() { PlayWndSound("close1"); }
  // Starts the looped login music "login_bg" unless it is already playing.
  virtual void PlayLoginBgMusic() {}
};
