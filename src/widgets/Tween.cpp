/*
 * Runs tweens from one shared list that a per-frame engine pump advances. The public starters
 * funnel into Start, which drops a running tween of the same kind on the same object, records the
 * current value and registers Pump on first use. Pump interpolates, writes through Apply and calls
 * back last. The list has no lock, so use it from one thread.
 */
#include "widgets/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "widgets/IAlphaTarget.h"

namespace widgets {

namespace {

// With the target this is the key for replacement in Start: a Scale leaves a running Fade alone,
// and Move and MoveLocal do not replace each other.
enum class Kind { Move, MoveLocal, Scale, Fade };

struct Entry {
  Tween::Id id = 0;
  Kind kind = Kind::Move;
  engine::Ref<engine::GameObject> target;
  engine::Vector3 from, to;  // a fade keeps its alpha in x
  double duration = 0;
  double elapsed = 0;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  Tween::Callback onComplete;
};

// Ids count up from 1, which keeps 0 free as "no tween"; a pumpId of -1 means no pump is
// registered.
struct TweenState {
  std::vector<Entry> entries;
  Tween::Id nextId = 1;
  int pumpId = -1;
};

TweenState& State();

engine::Vector3 Current(engine::GameObject& g, Kind kind) {
  switch (kind) {
    case Kind::Move:
      return g.GetPosition();
    case Kind::MoveLocal:
      return g.GetLocalPosition();
    case Kind::Scale:
      return g.GetLocalScale();
    case Kind::Fade:
      if (auto* a = g.GetComponent<IAlphaTarget>()) return {a->GetAlpha(), 0, 0};
      // With no alpha target a fade starts from 0, which has no effect because Apply writes
      // nothing then either.
      return {};
  }
  return {};
}

void Apply(engine::GameObject& g, Kind kind, engine::Vector3 v) {
  switch (kind) {
    case Kind::Move:
      g.SetPosition(v);
      break;
    case Kind::MoveLocal:
      g.SetLocalPosition(v);
      break;
    case Kind::Scale:
      g.SetLocalScale(v);
      break;
    case Kind::Fade:
      if (auto* a = g.GetComponent<IAlphaTarget>()) a->SetAlpha(v.x);
      break;
  }
}

// Steps every tween present when the frame began; callbacks run after the step, so they may
// start or kill tweens freely.
void Pump() {
  TweenState& s = State();
  std::vector<Tween::Callback> done;
  const double scaled = engine::Time::deltaTime();
  const double unscaled = engine::Time::unscaledDeltaTime();
  // Taken out of the shared list because Apply may reach code that calls Start, and growing the
  // vector being walked would invalidate the loop.
  std::vector<Entry> current = std::move(s.entries);
  // A moved-from vector has an unspecified content, so it is emptied explicitly.
  s.entries.clear();
  std::vector<Entry> keep;
  keep.reserve(current.size());
  for (Entry& e : current) {
    engine::GameObject* g = e.target.Get();
    if (!g || g->IsDestroyPending()) continue;
    e.elapsed += e.unscaled ? unscaled : scaled;
    // The tolerance absorbs rounding in the summed frame times: ten steps of 0.1 add up to just
    // under 1 and still end a one-second tween. A zero duration ends on its first step.
    const bool finished = e.duration <= 0 || e.elapsed >= e.duration - 1e-9;
    // The last step bypasses the ease, so the object lands on the end value whatever the curve
    // gives.
    const float t = finished ? 1.0f : ApplyEase(e.ease, float(e.elapsed / e.duration));
    Apply(*g, e.kind, engine::Vector3::Lerp(e.from, e.to, t));
    if (finished) {
      if (e.onComplete) done.push_back(std::move(e.onComplete));
      continue;
    }
    keep.push_back(std::move(e));
  }
  // Tweens started while stepping (by a target's setter) come after the older ones.
  for (Entry& e : s.entries) keep.push_back(std::move(e));
  // The list is restored before the callbacks, so they see the surviving tweens and not their own
  // finished one.
  s.entries = std::move(keep);
  for (auto& cb : done) cb();
}

TweenState& State() {
  static TweenState state;
  static bool registered = false;
  if (!registered) {
    registered = true;
    // A reset removes the pump and restores pumpId to -1, so the next Start registers it again;
    // the hook itself is added once.
    engine::Registry::AddReset("widgets.Tween", [] {
      if (state.pumpId >= 0) engine::Engine::RemovePump(state.pumpId);
      state = TweenState{};
    });
  }
  return state;
}

Tween::Id Start(engine::GameObject& object, Kind kind, engine::Vector3 to, double duration, Ease ease,
                Tween::Callback onComplete, bool unscaled) {
  TweenState& s = State();
  // The running tween of this kind on this object gives way (without its callback).
  std::erase_if(s.entries, [&](const Entry& e) { return e.kind == kind && e.target.Get() == &object; });
  Entry e;
  e.id = s.nextId++;
  e.kind = kind;
  e.target.Reset(&object);
  e.from = Current(object, kind);
  e.to = to;
  // Negative, infinite and NaN durations become 0, so the tween ends on the next pump rather than
  // inside this call.
  e.duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  e.ease = ease;
  e.unscaled = unscaled;
  e.onComplete = std::move(onComplete);
  s.entries.push_back(std::move(e));
  if (s.pumpId < 0) s.pumpId = engine::Engine::AddPump("widgets.Tween", Pump);
  return s.entries.back().id;
}

}  // namespace

Tween::Id Tween::Move(engine::GameObject& object, engine::Vector3 to, double duration, Ease ease,
                      Callback onComplete, bool unscaledTime) {
  return Start(object, Kind::Move, to, duration, ease, std::move(onComplete), unscaledTime);
}

Tween::Id Tween::MoveLocal(engine::GameObject& object, engine::Vector3 to, double duration, Ease ease,
                           Callback onComplete, bool unscaledTime) {
  return Start(object, Kind::MoveLocal, to, duration, ease, std::move(onComplete), unscaledTime);
}

Tween::Id Tween::Scale(engine::GameObject& object, engine::Vector3 to, double duration, Ease ease,
                       Callback onComplete, bool unscaledTime) {
  return Start(object, Kind::Scale, to, duration, ease, std::move(onComplete), unscaledTime);
}

Tween::Id Tween::Fade(engine::GameObject& object, float to, double duration, Ease ease, Callback onComplete,
                      bool unscaledTime) {
  return Start(object, Kind::Fade, {to, 0, 0}, duration, ease, std::move(onComplete), unscaledTime);
}

bool Tween::Kill(Id id, bool complete) {
  TweenState& s = State();
  auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.id == id; });
  if (it == s.entries.end()) return false;
  // Moved out and erased first, since the setter or the callback may start or kill tweens and
  // invalidate the iterator.
  Entry e = std::move(*it);
  s.entries.erase(it);
  if (complete) {
    if (engine::GameObject* g = e.target.Get()) Apply(*g, e.kind, e.to);
    if (e.onComplete) e.onComplete();
  }
  return true;
}

std::size_t Tween::KillAll(const engine::GameObject& object, bool complete) {
  // Ids are collected before killing because Kill erases from the list being walked and its
  // callbacks may change it further.
  std::vector<Id> ids;
  for (const Entry& e : State().entries)
    if (e.target.Get() == &object) ids.push_back(e.id);
  for (Id id : ids) Kill(id, complete);
  return ids.size();
}

bool Tween::IsRunning(Id id) {
  // An entry whose object is gone stays listed until the next pump, hence the target check.
  for (const Entry& e : State().entries)
    if (e.id == id && e.target) return true;
  return false;
}

std::size_t Tween::RunningCount() {
  std::size_t n = 0;
  for (const Entry& e : State().entries)
    if (e.target) ++n;
  return n;
}

}  // namespace widgets
