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
  mVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::Play() {
  if (!mHasClip || !IsActiveAndEnabled()) return;
  mClipPlaying = true;
  mPaused = false;
  mTime = 0;
}

void AudioSource::PlayOneShot(std::string clip, double length, float volumeScale) {
  if (!IsActiveAndEnabled()) return;
  if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
  mOneShots.push_back({std::move(clip), length > 0 ? length : 0, volumeScale, 0});
  mPaused = false;
}

void AudioSource::Stop() {
  mClipPlaying = false;
  mPaused = false;
  mTime = 0;
  mOneShots.clear();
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
        mTime = mClipLength > 0 ? std::fmod(mTime, mClipLength) : 0;
        if (mTime >= mClipLength - kEndSlack) mTime = 0;
      } else {
        mClipPlaying = false;
        mTime = 0;
      }
    }
  }
  for (auto& s : mOneShots) s.time += dt;
  mOneShots.erase(std::remove_if(mOneShots.begin(), mOneShots.end(),
                                 [](const OneShot& s) { return s.time >= s.length - kEndSlack; }),
                  mOneShots.end());
}

}  // namespace engine
