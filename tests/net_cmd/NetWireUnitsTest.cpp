// Positions, angles and seat sides of the room records.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/cmd/NetWireUnits.h"

namespace {

TEST(NetWireUnits, PositionsAreTimes100TruncatedTowardZero) {
  EXPECT_EQ(NetWireUnits::ToWirePos(1.239f), 123);
  // -1.239 gives -123.9, and dropping the fraction leaves -123, where rounding down would give
  // -124.
  EXPECT_EQ(NetWireUnits::ToWirePos(-1.239f), -123);
  EXPECT_EQ(NetWireUnits::ToWirePos(0.004f), 0);
  EXPECT_EQ(NetWireUnits::ToWirePos(-0.004f), 0);
  EXPECT_FLOAT_EQ(NetWireUnits::FromWirePos(-150), -1.5f);
}

TEST(NetWireUnits, AnglesAreTimes1000TruncatedTowardZero) {
  EXPECT_EQ(NetWireUnits::ToWireAngle(-12.3456f), -12345);
  // Rounding to the nearest would give 360000, a full turn.
  EXPECT_EQ(NetWireUnits::ToWireAngle(359.9999f), 359999);
  EXPECT_FLOAT_EQ(NetWireUnits::FromWireAngle(45000), 45.0f);
}

// Converting an out-of-range float to an integer is undefined in C++, so the limits must be
// applied before the cast. NaN fits neither limit and becomes 0.
TEST(NetWireUnits, ValuesBeyond32BitsAreHeldAtTheLimit) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(NetWireUnits::ToWirePos(1e30f), kMax);
  EXPECT_EQ(NetWireUnits::ToWirePos(-1e30f), kMin);
  EXPECT_EQ(NetWireUnits::ToWirePos(std::numeric_limits<float>::infinity()), kMax);
  EXPECT_EQ(NetWireUnits::ToWireAngle(-std::numeric_limits<float>::infinity()), kMin);
  EXPECT_EQ(NetWireUnits::ToWirePos(std::nanf("")), 0);
  EXPECT_EQ(NetWireUnits::ToWireAngle(std::nanf("")), 0);
}

// All 16 pairs are tried: seats 0 and 1 share a side, seats 1 and 2 don't.
TEST(NetWireUnits, SeatsZeroAndOneFaceSeatsTwoAndThree) {
  for (std::uint16_t own = 0; own < 4; ++own) {
    for (std::uint16_t seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(NetWireUnits::IsOtherSide(seat, own), (seat < 2) != (own < 2)) << seat << " vs " << own;
    }
  }
}

// The fourth argument is the sender's seat, the fifth the own seat. Height z keeps its sign.
TEST(NetWireUnits, PositionFromTheOtherSideIsMirroredInXAndY) {
  const auto same = NetWireUnits::FromWirePos(150, -250, 75, 1, 0);
  EXPECT_FLOAT_EQ(same.x, 1.5f);
  EXPECT_FLOAT_EQ(same.y, -2.5f);
  EXPECT_FLOAT_EQ(same.z, 0.75f);
  const auto other = NetWireUnits::FromWirePos(150, -250, 75, 2, 0);
  EXPECT_FLOAT_EQ(other.x, -1.5f);
  EXPECT_FLOAT_EQ(other.y, 2.5f);
  EXPECT_FLOAT_EQ(other.z, 0.75f);
  // The lowest 32-bit value has no positive counterpart, so the sign has to be turned after
  // conversion to float.
  const auto mostNegative = NetWireUnits::FromWirePos(std::numeric_limits<std::int32_t>::min(), 0, 0, 3, 1);
  EXPECT_GT(mostNegative.x, 0.0f);
}

}  // namespace
