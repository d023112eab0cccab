/*
 * Draws every number from one Mersenne Twister, built on first use and put back to its default
 * seed by the registry's resets. Each draw advances that shared state, so the order of calls
 * decides what each caller gets.
 */
#include "engine/Random.h"

#include <random>

#include "engine/Registry.h"

namespace engine {

namespace {

std::mt19937& Generator() {
  static std::mt19937 gen = [] {
    Registry::AddReset("engine::Random", [] { Generator().seed(Random::DEFAULT_SEED); });
    return std::mt19937(Random::DEFAULT_SEED);
  }();
  return gen;
}

}  // namespace

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The difference is taken in 64 bits because it can reach 4294967295, beyond a 32-bit int. With
  // a span of 10, limit is 4294967290, so the six highest draws are thrown away and drawn again.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do {
    r = Generator()();
  } while (r >= limit);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) +
                                   static_cast<std::int64_t>(r % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
  const std::uint32_t bits = Generator()() >> 8;
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
  const float t = Value();
  const float v = a + (b - a) * t;
  // Keep rounding from stepping outside the ends.
  const float lo = a < b ? a : b, hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
