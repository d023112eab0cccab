/*
 * Checks the formatter that fills numbered placeholders such as {0,5:D2} with typed arguments.
 * Nearly all tests are tables handed to Check, which formats every row and compares the text. They
 * cover braces and widths, integer and real formats, and malformed placeholders, which come back
 * unchanged instead of failing the call. The last test uses the variadic form and ToString, which
 * reports a format that does not suit the argument by an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/StringFormat.h"

using engine::FormatArg;
using engine::StringFormat;

namespace {

struct Case {
  const char* pattern;
  std::vector<FormatArg> args;
  const char* expected;
};

void Check(const std::vector<Case>& cases) {
  // A failed row does not stop the loop; the pattern in the message tells which row it was.
  for (const Case& c : cases)
    EXPECT_EQ(StringFormat::Format(c.pattern, std::span<const FormatArg>(c.args)), c.expected)
        << "pattern " << c.pattern;
}

}  // namespace

TEST(StringFormatTest, PlaceholdersAndEscapes) {
  // Doubled braces are read from the left: in "{{{0}}}" the first pair gives a brace, {0} gives 5
  // and the last pair closes, making "{5}". A positive width pads on the left, a negative one on
  // the right. The two Myanmar characters are six bytes but two UTF-16 units, so width 3 adds one
  // space. Expected texts are split where a digit follows a hex escape, which would otherwise
  // swallow it.
  Check({
      {"{0}", {5}, "5"},
      {"{0}{1}", {"a", 2}, "a2"},
      {"{1}-{0}-{1}", {"x", "y"}, "y-x-y"},
      {"Ping:{0}", {std::int64_t{-9223372036854775807 - 1}}, "Ping:-9223372036854775808"},
      {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
      {"{0}|{1}", {true, false}, "True|False"},
      {"{{{0}}}", {5}, "{5}"},
      {"{{0}}", {5}, "{0}"},
      {"{{", {}, "{"},
      {"}}", {}, "}"},
      {"{0 }", {5}, "5"},
      {"{0,5}|{0,-5}|", {42}, "   42|42   |"},
      {"{0,3}", {"\xE1\x80\x99\xE1\x80\xBC"}, " \xE1\x80\x99\xE1\x80\xBC"},  // width counts UTF-16 units
      {"{0}\xE3\x80\x82{1}\xE3\x80\x82{2}",
       {3, 7, "hi"},
       "3\xE3\x80\x82"
       "7\xE3\x80\x82hi"},
      {"X{0}", {"text"}, "Xtext"},
  });
}

TEST(StringFormatTest, IntegerFormats) {
  // D pads the digits without counting the sign, so -5 with D3 gives "-005", and it never cuts a
  // longer number. N without a number means two decimals. G2 keeps two digits of 123 and so needs
  // an exponent.
  Check({
      {"{0:D2}", {5}, "05"},
      {"{0:D2}", {123}, "123"},
      {"{0:D3}", {-5}, "-005"},
      {"{0:d4}", {42u}, "0042"},
      {"{0:D0}", {7}, "7"},
      {"{0:D}", {7}, "7"},
      {"{0:D12}", {std::int64_t{1234567}}, "000001234567"},
      {"{0:D2}:{1:D2}:{2:D2}", {1, 2, 30}, "01:02:30"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N0}", {-1234}, "-1,234"},
      {"{0:N0}", {999}, "999"},
      {"{0:N0}", {0}, "0"},
      {"{0:N}", {1000}, "1,000.00"},
      {"{0:F1}", {3}, "3.0"},
      {"{0:G}", {120}, "120"},
      {"{0:G2}", {123}, "1.2E+02"},
      {"{0}", {std::uint8_t{200}}, "200"},
      {"{0:D2}", {"ab"}, "ab"},  // texts and booleans ignore the format
      {"{0:N0}", {true}, "True"},
  });
}

TEST(StringFormatTest, RealNumbersAsTheRuntimePrintsThem) {
  // The argument's type sets the precision: 12345678.0f has eight digits, one too many, and is
  // rounded to 1.234568E+07. 16777217.0f already becomes 16777216 as a float, before any
  // formatting. 2.675 is stored slightly below that value; taking 15 digits first restores 2.675,
  // which then rounds up to 2.68. A result that rounds to zero loses its minus sign.
  Check({
      // single precision: up to 7 significant digits
      {"{0}", {0.1f}, "0.1"},
      {"{0}", {1.0f / 3.0f}, "0.3333333"},
      {"{0}", {12.34567f}, "12.34567"},
      {"{0}", {1234567.0f}, "1234567"},
      {"{0}", {12345678.0f}, "1.234568E+07"},
      {"{0}", {1.5f}, "1.5"},
      {"{0}", {2.0f}, "2"},
      {"{0}", {0.0001f}, "0.0001"},
      {"{0}", {0.00001f}, "1E-05"},
      {"{0}", {-2.5f}, "-2.5"},
      {"{0}", {16.66667f * 1000.0f}, "16666.67"},
      // double precision: up to 15
      {"{0}", {0.1 + 0.2}, "0.3"},
      {"{0}", {1.0 / 3.0}, "0.333333333333333"},
      {"{0}", {123456789012345.0}, "123456789012345"},
      {"{0}", {1e15}, "1E+15"},
      {"{0}", {1e20}, "1E+20"},
      {"{0}", {1.5e-7}, "1.5E-07"},
      {"{0}", {-0.0}, "0"},
      {"{0}", {std::nan("")}, "NaN"},
      {"{0}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
      {"{0}", {1500 / 1000.0}, "1.5"},
      // round-trip and fixed forms
      {"{0:R}", {0.1 + 0.2}, "0.30000000000000004"},
      {"{0:R}", {0.1}, "0.1"},
      {"{0:R}", {16777217.0f}, "16777216"},
      {"{0:N0}", {1234.5}, "1,235"},
      {"{0:N0}", {2.5}, "3"},
      {"{0:N2}", {1234.5}, "1,234.50"},
      {"{0:F2}", {3.14159}, "3.14"},
      {"{0:F0}", {0.5}, "1"},
      {"{0:F2}", {-0.001}, "0.00"},
      {"{0:F2}", {2.675}, "2.68"},  // rounded from 15 digits, half away from zero
      {"{0:N1}", {0.05f}, "0.1"},
  });
}

TEST(StringFormatTest, MalformedPlaceholdersStayAsText) {
  // After a brace that opens no valid placeholder, reading goes on behind it, so later
  // placeholders still work: "{x{0}}" keeps "{x", puts in 5 and keeps the last brace.
  Check({
      {"{", {1}, "{"},
      {"}", {1}, "}"},
      {"{0", {1}, "{0"},
      {"{a}", {1}, "{a}"},
      {"{}", {1}, "{}"},
      {"{-1}", {1}, "{-1}"},
      {"{ 0}", {1}, "{ 0}"},
      {"{5}", {1}, "{5}"},  // no such argument
      {"{1}", {}, "{1}"},
      {"{0:D2", {1}, "{0:D2"},
      {"{0,}", {1}, "{0,}"},
      {"{0,x}", {1}, "{0,x}"},
      {"{0 x}", {1}, "{0 x}"},
      {"{0:D2}", {1.5}, "{0:D2}"},  // D is for integers only
      {"{0:Q}", {1}, "{0:Q}"},
      {"{0:D2x}", {1}, "{0:D2x}"},
      {"{0:D99999}", {1}, "{0:D99999}"},  // beyond the width limit
      {"{0,99999}", {1}, "{0,99999}"},
      {"{99999999999}", {1}, "{99999999999}"},
      {"a{0}b{", {5}, "a5b{"},
      {"{0}}", {5}, "5}"},
      {"{x{0}}", {5}, "{x5}"},
      {"{0}{1", {5, 6}, "5{1"},
  });
}

TEST(StringFormatTest, VariadicAndToString) {
  EXPECT_EQ(StringFormat::Format("{0}+{1}", "com.example", 1200), "com.example+1200");
  EXPECT_EQ(StringFormat::Format("{0}_{1}", std::int64_t{1700000000000}, 25), "1700000000000_25");
  EXPECT_EQ(StringFormat::Format("plain"), "plain");
  EXPECT_EQ(StringFormat::ToString(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(StringFormat::ToString(2.0), "2");
  EXPECT_EQ(StringFormat::ToString(FormatArg(7), "D3"), "007");
  // Format would leave the placeholder standing for this pair; ToString has no pattern to fall
  // back on and gives nothing.
  EXPECT_FALSE(StringFormat::ToString(FormatArg(7.5), "D3").has_value());
}
