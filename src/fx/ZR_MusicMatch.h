#pragma once
// Keep an object's audio sources at the player's volumes: each time the object becomes active
// its sources get the music volume (ZR_MusicMatch) or the sound volume (ZR_SoundMatch). Later
// volume changes reach them only when the object is shown again.

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"

class ZR_MusicMatch : public engine::Cloneable<ZR_MusicMatch> {
 public:
  std::vector<engine::Ref<engine::AudioSource>> mAudioSources;
  // A template's paths of the sources relative to this object, resolved on first activation.
  std::vector<std::string> mAudioSourcePaths;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
  // The template kind "ZR_MusicMatch" {"mAudioSources": [paths]}.
  static void RegisterKind();

 protected:
  // The volume the sources get.
  virtual float Volume() const;
};

class ZR_SoundMatch : public engine::Cloneable<ZR_SoundMatch, ZR_MusicMatch> {
 public:
  // The template kind "ZR_SoundMatch" {"mAudioSources": [paths]}.
  static void RegisterKind();

 protected:
  float Volume() const override;
};
