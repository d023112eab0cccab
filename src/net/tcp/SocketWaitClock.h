#pragma once
// A wait with an end for the socket managers, on the unscaled clock (the game's time scale
// never stretches it): started with a length, it expires once that much real time has passed;
// a stopped clock never expires.

#include <optional>

#include "engine/Time.h"

class SocketWaitClock {
 public:
  void Start(double seconds) { mDeadline = engine::Time::realtimeSinceStartup() + seconds; }
  void Stop() { mDeadline.reset(); }
  bool Running() const { return mDeadline.has_value(); }
  // True once, when a running clock has reached its end; it is stopped then.
  bool Expired() {
    if (!mDeadline || engine::Time::realtimeSinceStartup() < *mDeadline) return false;
    mDeadline.reset();
    return true;
  }

 private:
  std::optional<double> mDeadline;
};
