/*
 * Counts time and passes for named animations without posing anything. Play resets the counters,
 * Update adds scaled frame time and turns whole lengths into completed passes, and the last pass
 * stops playback and raises the completion event. A play count of 0 means an endless loop, so
 * negative counts are clamped to it.
 */
#include "engine/Armature.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"

namespace engine {

void Armature::AddAnimation(std::string name, double length) {
  if (!(length > 0)) length = 0;
  for (auto& a : mAnimations)
    if (a.name == name) {
      a.length = length;
      return;
    }
  mAnimations.push_back({std::move(name), length});
}

const Armature::Animation* Armature::Find(const std::string& name) const {
  for (auto& a : mAnimations)
    if (a.name == name) return &a;
  return nullptr;
}

bool Armature::HasAnimation(const std::string& name) const { return Find(name) != nullptr; }

double Armature::GetAnimationLength(const std::string& name) const {
  const Animation* a = Find(name);
  return a ? a->length : 0;
}

void Armature::SetDefaultAnimation(std::string name, int playTimes) {
  mDefaultAnimation = std::move(name);
  mDefaultPlayTimes = std::max(0, playTimes);
}

bool Armature::Play(const std::string& name, int playTimes) {
  const Animation* a = Find(name);
  if (!a) return false;
  mCurrent = a->name;
  mPlayTimes = std::max(0, playTimes);
  mTime = 0;
  mLoops = 0;
  mPlaying = true;
  mCompleted = false;
  return true;
}

void Armature::Stop() { mPlaying = false; }

void Armature::Awake() {
  // An animation already chosen by Play before waking is kept.
  if (!mDefaultAnimation.empty() && mCurrent.empty()) Play(mDefaultAnimation, mDefaultPlayTimes);
}

void Armature::Update() {
  if (!mPlaying) return;
  const Animation* a = Find(mCurrent);
  if (!a) {
    mPlaying = false;
    return;
  }
  mTime = std::max(0.0, mTime + Time::deltaTime() * mTimeScale);
  if (a->length <= 0) {
    // A pose without duration: each frame counts as one pass.
    if (mPlayTimes == 0) return;
    mLoops = mPlayTimes;
  } else {
    double passes = std::floor(mTime / a->length + 1e-9);  // frame sums drift below whole passes
    if (passes < 1) return;
    double remaining = mPlayTimes > 0 ? double(mPlayTimes - mLoops) : 0;
    // With length 2, three plays and one pass done, a time of 4.5 gives 2 passes against 2
    // remaining, so the animation completes. With none done, 3 remain, so mLoops becomes 2 and the
    // time 0.5.
    if (mPlayTimes == 0 || passes < remaining) {
      // The sum is capped as a double, since an endless loop could otherwise overflow the int.
      mLoops = int(std::min(double(std::numeric_limits<int>::max()), mLoops + passes));
      // The tolerance can count a pass slightly early, which would leave a time just below 0.
      mTime = std::max(0.0, mTime - passes * a->length);
      return;
    }
    mLoops = mPlayTimes;
  }
  mTime = a->length;
  mPlaying = false;
  mCompleted = true;
  // The handler may call Play and change mCurrent, so it gets a copy.
  std::string name = mCurrent;
  mOnCompleted.Invoke(name);
}

}  // namespace engine
