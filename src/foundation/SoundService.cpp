/*
 * Forwards each sound request to a callback in one shared hook table; a request whose callback is
 * not set is dropped silently.
 */
#include "foundation/SoundService.h"

SoundService::Hooks& SoundService::GetHooks() {
  static Hooks hooks;
  return hooks;
}

void SoundService::PlayWndSound(WndSound sound) {
  if (const auto& play = GetHooks().PlayWndSound) play(sound);
}

void SoundService::PlayBulletSound(const std::string& name) {
  if (const auto& play = GetHooks().PlayBulletSound) play(name);
}

void SoundService::FishSound(const std::string& name) {
  if (const auto& play = GetHooks().FishSound) play(name);
}
