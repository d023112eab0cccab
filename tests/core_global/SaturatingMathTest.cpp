/*
 * Checks the saturating, wrapping and clamping integer helpers at and around the limits of 32 and
 * 64 bits. One table holds an operation, a width, two operands and the expected result; Apply
 * narrows the operands to that width and calls the matching helper, and the loop compares. A
 * second test covers operands of different widths and use in constant expressions, partly at
 * compile time.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "foundation/SaturatingMath.h"

namespace {

constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t I64_MIN = std::numeric_limits<std::int64_t>::min();
// The 32-bit limits are held in 64 bits so that the table can write I32_MAX + 1 and I32_MIN - 1
// without overflowing.
constexpr std::int64_t I32_MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t I32_MIN = std::numeric_limits<std::int32_t>::min();
// Wide copies serve the same purpose for the 64-bit limits, as in I64_MAX_WIDE + 1.
constexpr __int128 I64_MAX_WIDE = I64_MAX;
constexpr __int128 I64_MIN_WIDE = I64_MIN;

enum class Op { Add, Sub, Mul, WrapAdd, WrapMul, Clamp32, Clamp64 };

const char* Name(Op op) {
  switch (op) {
    case Op::Add: return "add";
    case Op::Sub: return "sub";
    case Op::Mul: return "mul";
    case Op::WrapAdd: return "wrapping add";
    case Op::WrapMul: return "wrapping mul";
    case Op::Clamp32: return "clamp to 32";
    case Op::Clamp64: return "clamp to 64";
  }
  return "?";
}

// The first operand is 128 bits wide because the Clamp64 rows start from values no 64-bit integer
// holds. Clamps take one operand, so their b is 0 and is not read.
struct Row {
  Op op;
  int width;  // 32 or 64: the operands' type (a clamp's source is wider)
  __int128 a;
  std::int64_t b;
  std::int64_t result;
};

// Both operands share T, so the helper works in exactly that width; the result is widened only on
// return, after any stop or wrap has happened.
template <typename T>
std::int64_t Apply(Op op, T a, T b) {
  switch (op) {
    case Op::Add: return SaturatingAdd(a, b);
    case Op::Sub: return SaturatingSub(a, b);
    case Op::Mul: return SaturatingMul(a, b);
    case Op::WrapAdd: return WrappingAdd(a, b);
    case Op::WrapMul: return WrappingMul(a, b);
    default: return 0;
  }
}

// Clamps are handled first because they take a source wider than their result, which the
// template's shared T can't express. For the rest, width decides the type, and the casts are exact
// because the rows keep their operands within it.
std::int64_t Apply(const Row& r) {
  if (r.op == Op::Clamp32) return ClampToInt32(static_cast<std::int64_t>(r.a));
  if (r.op == Op::Clamp64) return ClampToInt64(r.a);
  if (r.width == 32)
    return Apply<std::int32_t>(r.op, static_cast<std::int32_t>(r.a), static_cast<std::int32_t>(r.b));
  return Apply<std::int64_t>(r.op, static_cast<std::int64_t>(r.a), r.b);
}

TEST(SaturatingMathTest, ExactWhereTheResultFitsAndTheNearerLimitWhereNot) {
  // Two kinds of row are easy to misread. I64_MIN times -1 is 2^63, one above the maximum, so Mul
  // stops at I64_MAX while WrapMul comes back round to I64_MIN. I64_MAX plus itself is 2^64 - 2,
  // which wraps to -2.
  const Row rows[] = {
      // Fitting values are exact.
      {Op::Add, 32, 2, 3, 5},
      {Op::Add, 64, -7, 4, -3},
      {Op::Sub, 32, 2, 3, -1},
      {Op::Sub, 64, 1'000'000'000'000, 1, 999'999'999'999},
      {Op::Mul, 32, -6, 7, -42},
      {Op::Mul, 64, 3'000'000'000, 3, 9'000'000'000},
      {Op::Add, 32, I32_MAX - 1, 1, I32_MAX},
      {Op::Sub, 32, I32_MIN + 1, 1, I32_MIN},
      {Op::Add, 64, I64_MAX - 1, 1, I64_MAX},
      {Op::Sub, 64, I64_MIN + 1, 1, I64_MIN},
      {Op::Add, 64, I64_MAX, I64_MIN, -1},
      {Op::Sub, 64, -1, I64_MAX, I64_MIN},
      // One past a limit stops at it.
      {Op::Add, 32, I32_MAX, 1, I32_MAX},
      {Op::Add, 32, I32_MIN, -1, I32_MIN},
      {Op::Sub, 32, I32_MIN, 1, I32_MIN},
      {Op::Sub, 32, I32_MAX, -1, I32_MAX},
      {Op::Sub, 32, 0, I32_MIN, I32_MAX},
      {Op::Mul, 32, I32_MAX, 2, I32_MAX},
      {Op::Mul, 32, I32_MIN, -1, I32_MAX},
      {Op::Mul, 32, I32_MIN, 2, I32_MIN},
      {Op::Add, 64, I64_MAX, 1, I64_MAX},
      {Op::Add, 64, I64_MIN, -1, I64_MIN},
      {Op::Add, 64, I64_MAX, I64_MAX, I64_MAX},
      {Op::Sub, 64, I64_MIN, 1, I64_MIN},
      {Op::Sub, 64, I64_MAX, -1, I64_MAX},
      {Op::Sub, 64, 0, I64_MIN, I64_MAX},
      {Op::Mul, 64, I64_MAX, 2, I64_MAX},
      {Op::Mul, 64, I64_MIN, -1, I64_MAX},
      {Op::Mul, 64, I64_MIN, 2, I64_MIN},
      {Op::Mul, 64, -I64_MAX, -I64_MAX, I64_MAX},
      {Op::Mul, 64, 0, I64_MIN, 0},
      {Op::Mul, 64, I64_MIN, 0, 0},
      {Op::Mul, 64, I64_MIN, 1, I64_MIN},
      // Clamps.
      {Op::Clamp32, 64, I32_MAX, 0, I32_MAX},
      {Op::Clamp32, 64, I32_MAX + 1, 0, I32_MAX},
      {Op::Clamp32, 64, I32_MIN - 1, 0, I32_MIN},
      {Op::Clamp32, 64, I64_MIN, 0, I32_MIN},
      {Op::Clamp32, 64, -5, 0, -5},
      {Op::Clamp64, 64, I64_MAX_WIDE, 0, I64_MAX},
      {Op::Clamp64, 64, I64_MAX_WIDE + 1, 0, I64_MAX},
      {Op::Clamp64, 64, I64_MIN_WIDE - 1, 0, I64_MIN},
      {Op::Clamp64, 64, I64_MIN_WIDE * 4, 0, I64_MIN},
      {Op::Clamp64, 64, -5, 0, -5},
      // Wrapping forms go round in two's complement, as the server does.
      {Op::WrapAdd, 32, 2, 3, 5},
      {Op::WrapAdd, 32, I32_MAX, 1, I32_MIN},
      {Op::WrapAdd, 32, I32_MIN, -1, I32_MAX},
      {Op::WrapAdd, 64, 2, 3, 5},
      {Op::WrapAdd, 64, I64_MAX, 1, I64_MIN},
      {Op::WrapAdd, 64, I64_MIN, -1, I64_MAX},
      {Op::WrapAdd, 64, I64_MAX, I64_MAX, -2},
      {Op::WrapMul, 64, -6, 7, -42},
      {Op::WrapMul, 64, I64_MAX, 2, -2},
      {Op::WrapMul, 64, I64_MIN, -1, I64_MIN},
      {Op::WrapMul, 64, 0, I64_MIN, 0},
      {Op::WrapMul, 32, I32_MAX, 2, -2},
  };
  for (const Row& r : rows) {
    // std::to_string has no overload for __int128, hence the cast to long double; it affects only
    // the failure message.
    SCOPED_TRACE(std::string(Name(r.op)) + " " + std::to_string(r.width) + ": " +
                 std::to_string(static_cast<long double>(r.a)) + ", " + std::to_string(r.b));
    EXPECT_EQ(Apply(r), r.result);
  }
}

TEST(SaturatingMathTest, MixedWidthsWorkInTheWiderOne) {
  // A 32-bit count with a 64-bit amount is worked out in 64 bits; two 32-bit ones stop at 32.
  const std::int32_t count = std::numeric_limits<std::int32_t>::max();
  // The result type is checked apart from the value, since a later widening could hide a sum that
  // had already stopped at 32 bits.
  static_assert(std::is_same_v<decltype(SaturatingAdd(count, std::int64_t{1})), std::int64_t>);
  static_assert(std::is_same_v<decltype(SaturatingAdd(count, 1)), std::int32_t>);
  EXPECT_EQ(SaturatingAdd(count, std::int64_t{1}), I32_MAX + 1);
  EXPECT_EQ(SaturatingAdd(count, 1), I32_MAX);
  // Naming the type moves the sum of two 32-bit values to 64 bits, so it passes the 32-bit limit
  // instead of stopping there.
  EXPECT_EQ(SaturatingAdd<std::int64_t>(count, 1), I32_MAX + 1);
  // 2^40 times nearly 2^31 is close to 2^71, far above the 64-bit maximum.
  EXPECT_EQ(SaturatingMul(std::int64_t{1} << 40, count), I64_MAX);
  EXPECT_EQ(SaturatingSub(std::int32_t{0}, I64_MIN), I64_MAX);
  // Usable where a constant is needed.
  static_assert(SaturatingAdd(I64_MAX, I64_MAX) == I64_MAX);
  // Signed overflow is not allowed in a constant expression, so this compiles only if the helper
  // wraps without overflowing a signed type.
  static_assert(WrappingAdd(I64_MAX, std::int64_t{1}) == I64_MIN);
}

}  // namespace
