#pragma once
// The clips and music sources of the mysterious-box window, found on its child "luojinlizi":
// the count-down ticks, the gold rain sound (at most once per MinProduceTime seconds of the
// frame clock) and the two music sources, set to the music volume when the window shows.

#include <limits>
#include <memory>

#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"

class zr_mesteriousboxwndgolddown : public engine::Cloneable<zr_mesteriousboxwndgolddown> {
 public:
  float MinProduceTime = 0;
  std::shared_ptr<engine::AudioClip> mCountDownEnd;
  std::shared_ptr<engine::AudioClip> mCountDown;
  std::shared_ptr<engine::AudioClip> mGoldDown;
  engine::Ref<engine::AudioSource> mBeginMusic;
  engine::Ref<engine::AudioSource> mBgMusic;

  // The window's shown count-down second: on a change, mCountDown for 5 to 1 and
  // mCountDownEnd for 0 and below.
  void CountDownChanged(int second);
  // A gold rain effect starts.
  void GoldRainStarted();
  // The window shows: both music sources get the music volume.
  void WindowShown();
  void OnCloned(const engine::CloneMap& map) override {
    mBeginMusic.Remap(map);
    mBgMusic.Remap(map);
  }

  // The template kind "zr_mesteriousboxwndgolddown" {"MinProduceTime", "mCountDownEnd",
  // "mCountDown", "mGoldDown" (built-in clip paths), "mBeginMusic", "mBgMusic"}.
  static void RegisterKind();

 private:
  int mShownSecond = std::numeric_limits<int>::min();
  double mGoldDownTime = -std::numeric_limits<double>::infinity();
};
