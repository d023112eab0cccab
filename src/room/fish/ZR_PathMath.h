#pragma once
// Helpers of the fish paths: facing a direction, turning between two facings, and a float to
// millisecond conversion that saturates (server times and table values are outside input; their
// sums and differences go through foundation/SaturatingMath.h).

#include <cstdint>

#include "engine/Math.h"

class ZR_PathMath {
 public:
  // The rotation that turns +z toward forward with +y as near to up as it can be: identity
  // for a zero forward; when forward lies along up, +x stays the side axis.
  static engine::Quaternion LookRotation(engine::Vector3 forward, engine::Vector3 up = {0, 1, 0});
  // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
  static engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t);
  // What Slerp works out from its two ends alone (the arc's angle and its sine), kept by a
  // caller that interpolates between the same two rotations frame after frame, as a fish does
  // along one segment of its path. Worked out again whenever the ends differ; the result is
  // Slerp's own, bit for bit.
  struct SlerpEnds {
    engine::Quaternion a{}, b{};  // the ends as given
    engine::Quaternion bNear{};   // b on a's side of the sphere
    float theta = 0, sinTheta = 0;
    bool angled = false;  // far enough apart for the spherical weights
    bool valid = false;
  };
  static engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t, SlerpEnds& ends);
  static float Dot(engine::Quaternion a, engine::Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  // Truncated toward zero; beyond the range saturates, NaN gives 0.
  static std::int64_t TruncToInt64(double v);
};
