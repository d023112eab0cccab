#pragma once
// On the root of each entrance-effect template: which fish it belongs to, how long its
// visible parts show, its music and sound sources, whether it is big (the skip panel shows
// while it plays). It hides its visible parts when their time is up; an effect with music
// keeps its object active so the music plays on until the fish leaves.

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class FishEnterEffectAutoDestroy : public engine::Cloneable<FishEnterEffectAutoDestroy> {
 public:
  // Seconds of the frame clock the visible parts show (set in the template).
  float Time = 0;
  engine::Ref<engine::AudioSource> MusicAudioSource;
  engine::Ref<engine::AudioSource> SoundAudioSource;
  int FishID = 0;
  bool mShowFlag = false;
  std::vector<engine::Ref<engine::GameObject>> ShowObjs;
  engine::Ref<engine::Animator> RootAnimator;
  bool IsBig = false;
  double mEndTime = 0;
  // The template's paths of ShowObjs relative to this object, resolved on first use.
  std::vector<std::string> mShowObjPaths;

  void Show();
  void Hide();
  // The end of the visible parts, then the skip panel's check.
  void HideShow();
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The template kind "FishEnterEffectAutoDestroy" {"Time", "MusicAudioSource",
  // "SoundAudioSource", "FishID", "ShowObjs": [paths], "RootAnimator", "IsBig"}.
  static void RegisterKind();

 private:
  void ResolveShowObjs();
};
