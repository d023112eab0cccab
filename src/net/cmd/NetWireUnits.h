#pragma once
// Units of the room records: positions are scene coordinates x 100 and angles degrees x 1000,
// both truncated toward zero to 32 bits; a position is given in the view of the record's seat,
// and seats 0 and 1 face seats 2 and 3.

#include <cstdint>

#include "engine/Math.h"

class NetWireUnits {
 public:
  // Scene coordinate -> wire position. Values beyond 32 bits are held at the limit, NaN gives 0.
  static std::int32_t ToWirePos(float sceneCoord);
  static float FromWirePos(std::int32_t wirePos);
  // Degrees -> wire angle, held and NaN-checked as positions are.
  static std::int32_t ToWireAngle(float degrees);
  static float FromWireAngle(std::int32_t wireAngle);

  // True when the two seats sit on opposite sides of the table.
  static bool IsOtherSide(std::uint16_t seat, std::uint16_t ownSeat) { return (seat ^ ownSeat) > 1; }

  // A received position in the own seat's view: divided by 100, x and y negated when the record's
  // seat sits on the other side.
  static engine::Vector3 FromWirePos(std::int32_t x, std::int32_t y, std::int32_t z, std::uint16_t recordSeat,
                                     std::uint16_t ownSeat);
};
