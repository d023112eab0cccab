/*
 * Keeps the clock of one clip and of the one-shots laid over it. Play and PlayOneShot only set
 * state; Update moves the times on by unscaled time and ends what has run out. One pause flag
 * covers both kinds, so starting either also lets the other go on.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

namespace {
// Frame sums drift just below a clip's length; within this it has ended.
constexpr double kEndSlack = 1e-9;
}  // namespace

void AudioSource::SetClip(std::string name, double length) {
  Stop();
  mClipName = std::move(name);
  // A NaN length fails the comparison too and becomes 0.
  mClipLength = length > 0 ? length : 0;
  mHasClip = true;
}

void AudioSource::ClearClip() {
  Stop();
  mClipName.clear();
  mClipLength = 0;
  mHasClip = false;
}

void AudioSource::SetVolume(float volume) {
  // Clamp cannot order NaN, so a value that is not finite, infinity included, becomes 0.
  mVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::Play() {
  if (!mHasClip || !IsActiveAndEnabled()) return;
  mClipPlaying = true;
  mPaused = false;
  mTime = 0;
}

void AudioSource::PlayOneShot(std::string_view clip, double length, float volumeScale) {
  if (!IsActiveAndEnabled()) return;
  if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
  std::string name;
  if (!mSpareClipNames.empty()) {
    name = std::move(mSpareClipNames.back());
    mSpareClipNames.pop_back();
  }
  name.assign(clip);
  mOneShots.push_back({std::move(name), length > 0 ? length : 0, volumeScale, 0});
  mPaused = false;
}

// Drops the one-shots from keep on, keeping their names' room.
void AudioSource::EndOneShots(std::size_t keep) {
  while (mOneShots.size() > keep) {
    mSpareClipNames.push_back(std::move(mOneShots.back().clip));
    mOneShots.pop_back();
  }
}

void AudioSource::Stop() {
  mClipPlaying = false;
  mPaused = false;
  mTime = 0;
  EndOneShots(0);
}

void AudioSource::Pause() {
  if (IsPlaying()) mPaused = true;
}

void AudioSource::UnPause() { mPaused = false; }

void AudioSource::OnEnable() {
  if (mPlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (mPaused) return;
  const double dt = Time::unscaledDeltaTime();
  if (mClipPlaying) {
    mTime += dt;
    if (mTime >= mClipLength - kEndSlack) {
      if (mLoop) {
        // The overshoot carries into the next round: a 2 s clip at 2.05 goes on at 0.05. Length 0
        // is kept from fmod, which would give NaN.
        mTime = mClipLength > 0 ? std::fmod(mTime, mClipLength) : 0;
        // A time just short of the length passes fmod unchanged.
        if (mTime >= mClipLength - kEndSlack) mTime = 0;
      } else {
        mClipPlaying = false;
        mTime = 0;
      }
    }
  }
  // The playing ones move to the front in their order, the ended ones behind them.
  std::size_t keep = 0;
  for (std::size_t i = 0; i < mOneShots.size(); ++i) {
    OneShot& shot = mOneShots[i];
    shot.time += dt;
    if (shot.time >= shot.length - kEndSlack) continue;
    // Swapped, not overwritten, so an ended shot's name survives for EndOneShots: A, B, C with A
    // ended becomes B, C, A, and keep is 2.
    if (keep != i) std::swap(mOneShots[keep], shot);
    ++keep;
  }
  EndOneShots(keep);
}

}  // namespace engine
