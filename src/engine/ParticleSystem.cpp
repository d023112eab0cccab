#include "engine/ParticleSystem.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {

void ParticleSystem::Play() {
  mPlaying = true;
  mTime = 0;
  ++mPlayCount;
}

void ParticleSystem::Stop() {
  mPlaying = false;
  mTime = 0;
}

void ParticleSystem::OnEnable() {
  if (mPlayOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Update() {
  if (!mPlaying) return;
  mTime += Time::deltaTime();
  if (mTime < mDuration - 1e-9) return;
  if (mLoop && mDuration > 0)
    mTime = std::fmod(mTime, mDuration);
  else
    Stop();
}

}  // namespace engine
