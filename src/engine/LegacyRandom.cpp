/*
 * Fills a table from the seed, then makes each draw by subtracting one slot from another and
 * storing the result back, so every draw shapes later ones. Both cursors run from 1 to 55, which
 * leaves slot 0 unused. Replaying a sequence needs the same calls in the same order.
 */
#include "engine/LegacyRandom.h"

namespace engine {

namespace {
// The original compares as signed 32-bit: a value is "negative" when its top bit is set.
bool Negative(std::uint32_t v) { return (v & 0x80000000u) != 0; }
}  // namespace

LegacyRandom::LegacyRandom(std::int32_t seed) {
  std::uint32_t subtraction;
  // Negating INT32_MIN would overflow, so MBIG stands in for its magnitude.
  if (seed == INT32_MIN)
    subtraction = MBIG;
  else
    subtraction = static_cast<std::uint32_t>(seed < 0 ? -seed : seed);
  std::uint32_t mj = MSEED - subtraction;
  mSeedArray[55] = mj;
  std::uint32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    mSeedArray[ii] = mk;
    mk = mj - mk;
    if (Negative(mk)) mk += MBIG;
    mj = mSeedArray[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      mSeedArray[i] -= mSeedArray[1 + (i + 30) % 55];
      if (Negative(mSeedArray[i])) mSeedArray[i] += MBIG;
    }
  }
  mInext = 0;
  mInextp = 21;
}

std::uint32_t LegacyRandom::InternalSample() {
  if (++mInext >= 56) mInext = 1;
  if (++mInextp >= 56) mInextp = 1;
  std::uint32_t r = mSeedArray[mInext] - mSeedArray[mInextp];
  // Keeps draws below MBIG, and so Sample() below 1.0.
  if (r == MBIG) r--;
  if (Negative(r)) r += MBIG;
  mSeedArray[mInext] = r;
  return r;
}

std::int32_t LegacyRandom::Next() { return static_cast<std::int32_t>(InternalSample()); }

double LegacyRandom::SampleForLargeRange() {
  auto result = static_cast<std::int32_t>(InternalSample());
  // A second draw picks the sign; the shift then gives 0..4294967292, and dividing by 4294967293
  // stays below 1.
  const bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += 2147483646.0;
  d /= 2.0 * 2147483647.0 - 1.0;
  return d;
}

std::optional<std::int32_t> LegacyRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
  if (minValue > maxValue) return std::nullopt;
  // Widened before subtracting: -2147483648 to 2147483647 spans 4294967295, which takes the
  // two-draw path. Equal bounds still use up one draw.
  const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
  if (range <= static_cast<std::int64_t>(MBIG)) {
    const auto offset = static_cast<std::int64_t>(Sample() * static_cast<double>(range));
    return static_cast<std::int32_t>(offset + minValue);
  }
  const auto offset = static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range));
  return static_cast<std::int32_t>(offset + minValue);
}

}  // namespace engine
