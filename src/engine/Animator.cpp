#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

void Animator::AddState(std::string name, double length, bool loop) {
  if (!(length > 0)) length = 0;
  for (auto& s : mStates)
    if (s.name == name) {
      s.length = length;
      s.loop = loop;
      return;
    }
  mStates.push_back({std::move(name), length, loop});
}

const Animator::State* Animator::FindState(const std::string& name) const {
  for (auto& s : mStates)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::HasState(const std::string& name) const { return FindState(name) != nullptr; }

double Animator::GetStateLength(const std::string& name) const {
  const State* s = FindState(name);
  return s ? s->length : 0;
}

bool Animator::Play(const std::string& stateName, int layer, double normalizedTime) {
  const State* s = FindState(stateName);
  if (!s || layer != 0) return false;
  if (!std::isfinite(normalizedTime)) normalizedTime = 0;
  mCurrent = s->name;
  mTime = std::clamp(normalizedTime, 0.0, 1.0) * s->length;
  mFinished = false;
  return true;
}

double Animator::GetNormalizedTime() const {
  const State* s = FindState(mCurrent);
  if (!s) return 0;
  if (s->length <= 0) return mFinished ? 1 : 0;
  return mTime / s->length;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = mBools.find(name);
  return it != mBools.end() && it->second;
}

void Animator::OnEnable() {
  // Enabling rebinds the controller: the default state starts again from its beginning.
  if (!mDefaultState.empty()) Play(mDefaultState);
}

void Animator::Update() {
  const State* s = FindState(mCurrent);
  if (!s || mFinished) return;
  mTime = std::max(0.0, mTime + Time::deltaTime() * mSpeed);
  if (s->loop) {
    if (s->length > 0 && mTime >= s->length) mTime = std::fmod(mTime, s->length);
    return;
  }
  if (mTime < s->length - 1e-9) return;  // frame sums drift just below the length
  mTime = s->length;
  mFinished = true;
  std::string name = s->name;
  mOnStateFinished.Invoke(name);
}

}  // namespace engine
