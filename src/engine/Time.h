#pragma once
// Frame time of the engine; advanced only by Engine::Tick.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled seconds since start, and the scaled length of the current frame.
  static double time();
  static double deltaTime();
  // Unscaled length of the current frame.
  static double unscaledDeltaTime();
  static double timeScale();
  static void SetTimeScale(double scale);
  // Unscaled seconds since start.
  static double realtimeSinceStartup();
  static std::int64_t frameCount();

 private:
  friend class Engine;
  static void Advance(double realDt);
  static void Reset();
};

}  // namespace engine
