#pragma once
// The round's seeded generator: the runtime's legacy generator, so a seed draws what the
// server drew.

#include <cstdint>
#include <optional>

#include "engine/LegacyRandom.h"

namespace GemMazeBase::Logic {

class MyRandom {
 public:
  explicit MyRandom(std::int32_t seed) : m_GameRD(seed) {}

  // A draw in [min, max) (a range of 0 still takes a draw and gives min); nullopt, without a
  // draw, when min > max.
  std::optional<std::int32_t> GameNext(std::int32_t min, std::int32_t max) { return m_GameRD.Next(min, max); }
  // An unbounded draw, 0 <= r < 2147483647.
  std::int32_t Next() { return m_GameRD.Next(); }

 private:
  engine::LegacyRandom m_GameRD;
};

}  // namespace GemMazeBase::Logic
