#pragma once
// Arithmetic on numbers a server sends. Amounts, counts and stamps can be anything their type
// holds, so sums, differences and products stop at the nearer end of the type instead of
// overflowing. The wrapping forms mirror a server rule that itself wraps in two's complement.
#include <cstdint>
#include <limits>
#include <type_traits>

namespace satmath {

template <typename T>
constexpr bool kSaturatingType = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>;

template <typename T>
constexpr T SaturatingAdd(T a, T b) {
  static_assert(kSaturatingType<T>);
  T r{};
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <typename T>
constexpr T SaturatingSub(T a, T b) {
  static_assert(kSaturatingType<T>);
  T r{};
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <typename T>
constexpr T SaturatingMul(T a, T b) {
  static_assert(kSaturatingType<T>);
  T r{};
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  // The exact product's sign: negative when exactly one factor is.
  return ((a < 0) != (b < 0)) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

constexpr std::int32_t ClampToInt32(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

constexpr std::int64_t ClampToInt64(__int128 v) {
  if (v > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (v < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

// Two's complement wrap-around, as the server computes it.
template <typename T>
constexpr T WrappingAdd(T a, T b) {
  static_assert(kSaturatingType<T>);
  T r{};
  __builtin_add_overflow(a, b, &r);
  return r;
}

template <typename T>
constexpr T WrappingMul(T a, T b) {
  static_assert(kSaturatingType<T>);
  T r{};
  __builtin_mul_overflow(a, b, &r);
  return r;
}

}  // namespace satmath

// The names callers use, for both widths (the arguments' common type picks the width).
using satmath::ClampToInt32;
using satmath::ClampToInt64;
using satmath::SaturatingAdd;
using satmath::SaturatingMul;
using satmath::SaturatingSub;
using satmath::WrappingAdd;
using satmath::WrappingMul;
