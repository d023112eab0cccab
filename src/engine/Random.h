#pragma once
// The engine's cosmetic random source (effects, poll intervals, idle motions): uniform
// draws from one process-wide generator with a settable seed. Not for anything that must
// match the server; that is LegacyRandom.

#include <cstdint>

namespace engine {

class Random {
 public:
  // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  // Real number in [a, b], both ends included.
  static float Range(float a, float b);
  // Real number in [0, 1].
  static float Value();
  // Restarts the sequence from a seed; tests reset it to the default seed.
  static void InitState(std::uint32_t seed);

  static constexpr std::uint32_t DEFAULT_SEED = 5489u;
};

}  // namespace engine
