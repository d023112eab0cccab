// The kept ends of a spherical interpolation give Slerp's own result bit for bit, whether the
// ends stay, change, flip to the other side of the sphere or lie too close for the arc.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "room/fish/ZR_PathMath.h"

namespace {

using engine::Quaternion;

bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

Quaternion AboutZ(float degrees) {
  const float h = degrees * 3.14159265f / 360.0f;
  return {0, 0, std::sin(h), std::cos(h)};
}

TEST(SlerpEndsTest, KeptEndsGiveSlerpsResultBitForBit) {
  struct Ends {
    Quaternion a, b;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Ends> cases = {
      {AboutZ(0), AboutZ(90)},                              // a wide arc
      {AboutZ(10), AboutZ(10.5f)},                          // close: the linear weights
      {AboutZ(30), Quaternion{-0.0f, -0.0f, -AboutZ(200).z, -AboutZ(200).w}},  // the far side
      {AboutZ(0), AboutZ(0)},                               // the same rotation
      {Quaternion{0, 0, 0, 0}, AboutZ(45)},                 // a zero end
      {AboutZ(5), Quaternion{nan, 0, 0, 1}},                // a broken end
      {AboutZ(0), AboutZ(90)},                              // back to the first ends
  };
  const float steps[] = {-0.5f, 0.0f, 0.25f, 0.5f, 0.999f, 1.0f, 2.0f};
  ZR_PathMath::SlerpEnds ends;  // one kept across every case, as a fish keeps it
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (float t : steps) {
      SCOPED_TRACE(testing::Message() << "case " << i << ", t " << t);
      const Quaternion plain = ZR_PathMath::Slerp(cases[i].a, cases[i].b, t);
      const Quaternion kept = ZR_PathMath::Slerp(cases[i].a, cases[i].b, t, ends);
      EXPECT_TRUE(SameBits(plain, kept) || (std::isnan(plain.x) && std::isnan(kept.x)));
    }
  }
}

}  // namespace
