/*
 * Moves named states along a clock and writes the current state's keyframes to objects. Play sets
 * the state and its time, Update advances that time by the frame's delta times the speed, and both
 * then use ApplyClip to sample the curves at mTime. The current state is kept by name and looked
 * up again when needed, since adding a state can move the elements of mStates.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {

// One writer shared by all animators, built on first use so that it can be set even during static
// initialisation.
Animator::AlphaWriter& Writer() {
  static Animator::AlphaWriter writer;
  return writer;
}

// Needs at least one key, sorted by time. Keys of 0 at 1 s and 10 at 3 s give f = 0.25 and a value
// of 2.5 at 1.5 s.
Vector3 Sample(const std::vector<Animator::Key>& keys, double t) {
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Animator::Key& a = keys[i - 1];
    const Animator::Key& b = keys[i];
    if (t > b.time) continue;
    const double span = b.time - a.time;
    const float f = span > 0 ? static_cast<float>((t - a.time) / span) : 1.0f;
    return a.value + (b.value - a.value) * f;
  }
  return keys.back().value;
}

}  // namespace

void Animator::SetAlphaWriter(AlphaWriter writer) { Writer() = std::move(writer); }

bool Animator::SetClip(const std::string& name, std::vector<Curve> clip) {
  for (auto& s : mStates)
    if (s.name == name) {
      // A stable sort keeps keys of equal time in the order given, so two keys at one time make a
      // jump from the first value to the second.
      for (Curve& c : clip)
        std::stable_sort(c.keys.begin(), c.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
      s.clip = std::move(clip);
      return true;
    }
  return false;
}

void Animator::ApplyClip() const {
  const State* s = FindState(mCurrent);
  if (!s || s->clip.empty() || !GetGameObjectPtr()) return;
  GameObject& own = GetGameObject();
  for (const Curve& c : s->clip) {
    if (c.keys.empty()) continue;
    GameObject* target = c.path.empty() || c.path == "." ? &own : own.Find(c.path);
    if (!target) continue;
    const Vector3 v = Sample(c.keys, mTime);
    switch (c.property) {
      case Property::Position:
        target->SetLocalPosition(v);
        break;
      case Property::Scale:
        target->SetLocalScale(v);
        break;
      case Property::Alpha:
        if (Writer()) Writer()(*target, v.x);
        break;
    }
  }
}

void Animator::AddState(std::string name, double length, bool loop) {
  // Written as a negated test so that NaN becomes 0 too.
  if (!(length > 0)) length = 0;
  for (auto& s : mStates)
    if (s.name == name) {
      s.length = length;
      s.loop = loop;
      return;
    }
  mStates.push_back({std::move(name), length, loop, {}});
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
  // std::clamp would let NaN through into mTime.
  if (!std::isfinite(normalizedTime)) normalizedTime = 0;
  mCurrent = s->name;
  mTime = std::clamp(normalizedTime, 0.0, 1.0) * s->length;
  mFinished = false;
  ApplyClip();
  return true;
}

double Animator::GetNormalizedTime() const {
  const State* s = FindState(mCurrent);
  if (!s) return 0;
  // Avoids dividing by zero: a state without length is at 0 until it finishes, then at 1.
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
    // Keeps the overshoot: 2.25 s in a 2 s loop goes on from 0.25 s.
    if (s->length > 0 && mTime >= s->length) mTime = std::fmod(mTime, s->length);
    ApplyClip();
    return;
  }
  if (mTime < s->length - 1e-9) {  // frame sums drift just below the length
    ApplyClip();
    return;
  }
  mTime = s->length;
  mFinished = true;
  ApplyClip();
  // A handler may add states or call Play, so it gets a copy of the name, and the finished state
  // is set before it runs.
  std::string name = s->name;
  mOnStateFinished.Invoke(name);
}

}  // namespace engine
