#pragma once
// The runtime's legacy seeded generator (Knuth's subtractive method), bit for bit, so a
// seed replays the same sequence as the server. Arithmetic is done on unsigned 32-bit
// values, which wrap as the original's signed 32-bit arithmetic does.

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

class LegacyRandom {
 public:
  explicit LegacyRandom(std::int32_t seed);

  // Next unbounded draw, 0 <= r < 2147483647.
  std::int32_t Next();
  // Draw in [minValue, maxValue); minValue == maxValue gives minValue. nullopt (and no draw)
  // when minValue > maxValue.
  std::optional<std::int32_t> Next(std::int32_t minValue, std::int32_t maxValue);

 private:
  static constexpr std::uint32_t MBIG = 2147483647u;
  static constexpr std::uint32_t MSEED = 161803398u;

  std::uint32_t InternalSample();
  double Sample() { return InternalSample() * (1.0 / MBIG); }
  double SampleForLargeRange();

  std::array<std::uint32_t, 56> mSeedArray{};
  int mInext = 0;
  int mInextp = 21;
};

}  // namespace engine
