/*
 * Converts between scene floats and 32-bit wire integers: outgoing values are scaled and then
 * truncated by one shared helper, incoming ones are divided back. The vector overload builds on
 * the scalar one and then turns the result into the own seat's view. No state is kept.
 */
#include "net/cmd/NetWireUnits.h"

#include <cmath>
#include <limits>

namespace {

// Truncates toward zero into 32 bits without the undefined conversion of an out-of-range value.
std::int32_t Truncate(float scaled) {
  if (std::isnan(scaled)) return 0;
  const double t = std::trunc(static_cast<double>(scaled));
  // The limit is exact in double, whereas float would round 2147483647 up to 2147483648.
  if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(t);
}

}  // namespace

std::int32_t NetWireUnits::ToWirePos(float sceneCoord) { return Truncate(sceneCoord * 100.0f); }

float NetWireUnits::FromWirePos(std::int32_t wirePos) { return static_cast<float>(wirePos) / 100.0f; }

std::int32_t NetWireUnits::ToWireAngle(float degrees) { return Truncate(degrees * 1000.0f); }

float NetWireUnits::FromWireAngle(std::int32_t wireAngle) { return static_cast<float>(wireAngle) / 1000.0f; }

engine::Vector3 NetWireUnits::FromWirePos(std::int32_t x, std::int32_t y, std::int32_t z,
                                          std::uint16_t recordSeat, std::uint16_t ownSeat) {
  engine::Vector3 v{FromWirePos(x), FromWirePos(y), FromWirePos(z)};
  if (IsOtherSide(recordSeat, ownSeat)) {
    // Negating both is a half turn about z: with seats 2 and 0, wire (250, -100, 300) gives (-2.5,
    // 1, 3).
    v.x = -v.x;
    v.y = -v.y;
  }
  return v;
}
