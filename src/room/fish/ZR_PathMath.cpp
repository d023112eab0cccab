/*
 * Turns directions into quaternions, blends two rotations, and narrows doubles to 64-bit integers.
 * The four-argument Slerp does all the blending, and the other overload hands it a fresh cache.
 */
#include "room/fish/ZR_PathMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using engine::Quaternion;
using engine::Vector3;

Quaternion ZR_PathMath::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3{}) return Quaternion::Identity();
  Vector3 r = Vector3::Cross(up, f);
  // With forward and up both (0,1,0) the cross product vanishes; +x steps in and u becomes
  // (0,0,-1).
  r = r.Magnitude() < 1e-6f ? Vector3{1, 0, 0} : r.Normalized();
  const Vector3 u = Vector3::Cross(f, r);
  // The rotation matrix has the columns r, u, f.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  // Each branch divides by four times a component that is not near zero. Forward (0,0,-1) has
  // trace -1 and a largest m11, so s = 4 and q = (0,1,0,0).
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

Quaternion ZR_PathMath::Slerp(Quaternion a, Quaternion b, float t) {
  SlerpEnds ends;
  return Slerp(a, b, t, ends);
}

Quaternion ZR_PathMath::Slerp(Quaternion a, Quaternion b, float t, SlerpEnds& ends) {
  if (!ends.valid || std::memcmp(&a, &ends.a, sizeof a) != 0 || std::memcmp(&b, &ends.b, sizeof b) != 0) {
    ends.a = a;
    ends.b = b;
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping b picks the shorter arc.
    if (d < 0) {
      b = {-b.x, -b.y, -b.z, -b.w};
      d = -d;
    }
    ends.bNear = b;
    // Nearly equal ends would divide by a sine close to 0, so they keep the linear weights.
    ends.angled = d < 0.9995f;
    if (ends.angled) {
      ends.theta = std::acos(std::min(d, 1.0f));
      ends.sinTheta = std::sin(ends.theta);
    }
    ends.valid = true;
  }
  // On a cache hit b is still as given, so the stored flip is applied here.
  b = ends.bNear;
  t = std::clamp(t, 0.0f, 1.0f);
  float wa = 1 - t;
  float wb = t;
  if (ends.angled) {
    wa = std::sin((1 - t) * ends.theta) / ends.sinTheta;
    wb = std::sin(t * ends.theta) / ends.sinTheta;
  }
  const Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
  // Linear weights cut across the arc and shorten q.
  const float n = std::sqrt(Dot(q, q));
  return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::Identity();
}

std::int64_t ZR_PathMath::TruncToInt64(double v) {
  if (std::isnan(v)) return 0;
  // This bound is 2^63, one past the largest int64; casting it would be undefined.
  if (v >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}
