/*
 * Checks the parsers that turn a whole text into a number or give nullopt. Most tests are tables
 * of text and expected optional, so a wrong value and a wrongly accepted text fail in the same
 * comparison. The integer parsers take plain decimal digits with a sign, while the real ones also
 * take exponents and commas. At the edges of each type the tests pair the last value that fits
 * with the first that does not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/NumberParse.h"

using engine::NumberParse;

TEST(NumberParseTest, Integers) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> value;
  };
  // The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
  // The row with NULs gives its length, 4, since the view would otherwise end at the first NUL.
  const Case cases[] = {
      {"123", 123},
      {" -45 ", -45},
      {"+7", 7},
      {"007", 7},
      {"\t12\n", 12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {std::string_view("12\0\0", 4), 12},  // trailing NULs are ignored
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"12a", std::nullopt},
      {"1.0", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
      {"1,000", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberParse::ParseInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(NumberParseTest, WideAndUnsignedIntegers) {
  EXPECT_EQ(NumberParse::ParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(NumberParse::ParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // One above the largest value gives nullopt; it neither wraps nor clamps.
  EXPECT_EQ(NumberParse::ParseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(NumberParse::ParseLong("1700000000000"), 1700000000000);
  EXPECT_EQ(NumberParse::ParseUInt("4294967295"), 4294967295u);
  EXPECT_EQ(NumberParse::ParseUInt("4294967296"), std::nullopt);
  // A minus sign is accepted for an unsigned type as long as the value is zero.
  EXPECT_EQ(NumberParse::ParseUInt("-0"), 0u);
  EXPECT_EQ(NumberParse::ParseUInt("-1"), std::nullopt);
  EXPECT_EQ(NumberParse::ParseULong("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(NumberParse::ParseULong("18446744073709551616"), std::nullopt);
}

TEST(NumberParseTest, Reals) {
  struct Case {
    std::string_view text;
    std::optional<double> value;
  };
  // Commas are dropped wherever they follow a digit, without regard to groups of three: "1,2,3"
  // gives 123, but ",5" has no digit before the comma and fails. Too large and too small differ as
  // well: 1e400 is refused, while 1e-400 becomes 0.
  const Case cases[] = {
      {"1.5", 1.5},
      {" -2.25 ", -2.25},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"-1.5E-2", -0.015},
      {"+4", 4.0},
      {"1,000.5", 1000.5},
      {"1,2,3", 123.0},
      {"0", 0.0},
      {"", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {"abc", std::nullopt},
      {",5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.5f", std::nullopt},
      {"1e400", std::nullopt},
      {"1e-400", 0.0},
      {"0x1p3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberParse::ParseDouble(c.text), c.value) << "'" << c.text << "'";
  // NaN is unequal even to itself, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(*NumberParse::ParseDouble("NaN")));
  EXPECT_EQ(NumberParse::ParseDouble(" Infinity"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumberParse::ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
}

TEST(NumberParseTest, SinglePrecision) {
  EXPECT_EQ(NumberParse::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(NumberParse::ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(NumberParse::ParseFloat("3.5e38"), std::nullopt);  // beyond single precision
  EXPECT_EQ(NumberParse::ParseFloat("-1e39"), std::nullopt);
  EXPECT_EQ(NumberParse::ParseFloat("1e-50"), 0.0f);
  EXPECT_EQ(NumberParse::ParseFloat("x"), std::nullopt);
  // A written infinity is a value, whereas -1e39 above is refused for overflowing into one.
  EXPECT_EQ(NumberParse::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
}
