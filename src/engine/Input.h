#pragma once
// The device's input that is not a pointer: the motion sensor's acceleration (in units of
// gravity, the device's axes). No sensor is read yet; the desktop build reports a phone lying
// still on its back, and a test puts its own source in place.

#include <functional>

#include "engine/Math.h"

namespace engine {

class Input {
 public:
  using AccelerationSource = std::function<Vector3()>;

  // The acceleration now.
  static Vector3 acceleration();
  // Replaces where the acceleration comes from; an empty source gives the constant back.
  static void SetAccelerationSource(AccelerationSource source);

  // What the desktop build reports.
  static constexpr Vector3 RESTING_ACCELERATION{0, 0, -1};
};

}  // namespace engine
