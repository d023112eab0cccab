#pragma once
// Code-driven tweens: move, scale or fade an object to a value over a time with an ease,
// then call back. They advance once per frame (before component updates) from the value
// the object has when the tween starts. A tween whose object is destroyed ends without its
// callback; a new tween of the same kind on the same object replaces the running one.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "widgets/UITweener.h"

namespace widgets {

class Tween {
 public:
  using Id = std::uint64_t;  // 0 is never a tween
  using Callback = std::function<void()>;

  // World position.
  static Id Move(engine::GameObject& object, engine::Vector3 to, double duration, Ease ease = Ease::Linear,
                 Callback onComplete = {}, bool unscaledTime = false);
  static Id MoveLocal(engine::GameObject& object, engine::Vector3 to, double duration,
                      Ease ease = Ease::Linear, Callback onComplete = {}, bool unscaledTime = false);
  // Local scale.
  static Id Scale(engine::GameObject& object, engine::Vector3 to, double duration, Ease ease = Ease::Linear,
                  Callback onComplete = {}, bool unscaledTime = false);
  // Alpha of the object's IAlphaTarget; without one only the timing and the callback run.
  static Id Fade(engine::GameObject& object, float to, double duration, Ease ease = Ease::Linear,
                 Callback onComplete = {}, bool unscaledTime = false);

  // Ends a tween; with complete it jumps to its end value and calls back. False when no
  // such tween runs.
  static bool Kill(Id id, bool complete = false);
  // Ends every tween of an object; returns how many.
  static std::size_t KillAll(const engine::GameObject& object, bool complete = false);
  static bool IsRunning(Id id);
  static std::size_t RunningCount();
};

}  // namespace widgets
