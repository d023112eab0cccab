#pragma once
// The sounds the layers below the subsystems play (the popups' window sounds, a table's
// bullet and fish sounds), by what they are; the sound manager (fx/SoundManager) plays them.
// The entry layer joins the two when the program loads; without it nothing plays.

#include <functional>
#include <string>

class SoundService {
 public:
  // The window sounds the framework plays.
  enum class WndSound { Open2, Open6, Open8, Close1 };

  struct Hooks {
    std::function<void(WndSound sound)> PlayWndSound;
    std::function<void(const std::string& name)> PlayBulletSound;
    std::function<void(const std::string& name)> FishSound;
  };
  static Hooks& GetHooks();

  static void PlayWndSound(WndSound sound);
  static void PlayBulletSound(const std::string& name);
  static void FishSound(const std::string& name);
};
