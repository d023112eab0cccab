#pragma once
// Arithmetic on numbers a server sends. Amounts, counts and stamps can be anything their type
// holds, so sums, differences and products stop at the nearer end of the type instead of
// overflowing. The wrapping forms mirror a server rule that itself wraps in two's complement.
//
// Both operands are signed integers of at most 64 bits. The result is 64-bit when either operand
// is wider than 32 bits and 32-bit otherwise, so a 32-bit count plus a 64-bit amount is worked
// out in 64 bits; SaturatingAdd<std::int64_t>(a, b) asks for 64 bits whatever b is.
#include <cstdint>
#include <limits>
#include <type_traits>

namespace satmath {

template <typename T>
constexpr bool kOperand = std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) <= 8;

template <typename A, typename B>
using Width = std::conditional_t<(sizeof(A) > 4 || sizeof(B) > 4), std::int64_t, std::int32_t>;

template <typename A, typename B>
constexpr Width<A, B> SaturatingAdd(A x, B y) {
  static_assert(kOperand<A> && kOperand<B>, "signed integers of at most 64 bits");
  using T = Width<A, B>;
  const T a = x, b = y;
  T r{};
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <typename A, typename B>
constexpr Width<A, B> SaturatingSub(A x, B y) {
  static_assert(kOperand<A> && kOperand<B>, "signed integers of at most 64 bits");
  using T = Width<A, B>;
  const T a = x, b = y;
  T r{};
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <typename A, typename B>
constexpr Width<A, B> SaturatingMul(A x, B y) {
  static_assert(kOperand<A> && kOperand<B>, "signed integers of at most 64 bits");
  using T = Width<A, B>;
  const T a = x, b = y;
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
template <typename A, typename B>
constexpr Width<A, B> WrappingAdd(A x, B y) {
  static_assert(kOperand<A> && kOperand<B>, "signed integers of at most 64 bits");
  using T = Width<A, B>;
  T r{};
  __builtin_add_overflow(static_cast<T>(x), static_cast<T>(y), &r);
  return r;
}

template <typename A, typename B>
constexpr Width<A, B> WrappingMul(A x, B y) {
  static_assert(kOperand<A> && kOperand<B>, "signed integers of at most 64 bits");
  using T = Width<A, B>;
  T r{};
  __builtin_mul_overflow(static_cast<T>(x), static_cast<T>(y), &r);
  return r;
}

}  // namespace satmath

// The names callers use, for both widths.
using satmath::ClampToInt32;
using satmath::ClampToInt64;
using satmath::SaturatingAdd;
using satmath::SaturatingMul;
using satmath::SaturatingSub;
using satmath::WrappingAdd;
using satmath::WrappingMul;
