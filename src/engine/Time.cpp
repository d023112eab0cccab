/*
 * Keeps the frame clock in one file-wide state, which Advance moves on once per call and the
 * getters read, so values stay constant between calls.
 */
#include "engine/Time.h"

namespace engine {

namespace {
struct TimeState {
  double time = 0, delta = 0, unscaledDelta = 0, scale = 1, realtime = 0;
  std::int64_t frames = 0;
};
TimeState gTime;
}  // namespace

double Time::time() { return gTime.time; }
double Time::deltaTime() { return gTime.delta; }
double Time::unscaledDeltaTime() { return gTime.unscaledDelta; }
double Time::timeScale() { return gTime.scale; }
void Time::SetTimeScale(double scale) { gTime.scale = scale < 0 ? 0 : scale; }
double Time::realtimeSinceStartup() { return gTime.realtime; }
std::int64_t Time::frameCount() { return gTime.frames; }

void Time::Advance(double realDt) {
  if (realDt < 0) realDt = 0;
  gTime.frames += 1;
  gTime.unscaledDelta = realDt;
  // The current scale applies to this step only: 0.02 s at scale 0.5 adds 0.01 to time and 0.02 to
  // realtime.
  gTime.delta = realDt * gTime.scale;
  gTime.time += gTime.delta;
  gTime.realtime += realDt;
}

void Time::Reset() { gTime = TimeState{}; }

}  // namespace engine
