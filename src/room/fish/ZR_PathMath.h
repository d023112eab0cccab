#pragma once
// Rotation helpers of the fish paths: facing a direction, and turning between two facings.

#include "engine/Math.h"

class ZR_PathMath {
 public:
  // The rotation that turns +z toward forward with +y as near to up as it can be: identity
  // for a zero forward; when forward lies along up, +x stays the side axis.
  static engine::Quaternion LookRotation(engine::Vector3 forward, engine::Vector3 up = {0, 1, 0});
  // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
  static engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t);
  static float Dot(engine::Quaternion a, engine::Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
};
