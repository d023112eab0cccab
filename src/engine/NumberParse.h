#pragma once
// Number parsing with the runtime's invariant rules, reporting failure instead of throwing.
// Integers: optional white space, an optional sign, decimal digits, optional white space.
// Reals additionally take a decimal point, "," group separators in the integral part, an
// exponent, and "NaN", "Infinity", "-Infinity". Out of range is a failure. Trailing NUL
// characters are ignored, as the runtime does.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class NumberParse {
 public:
  static std::optional<std::int32_t> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  static std::optional<std::uint32_t> ParseUInt(std::string_view text);
  static std::optional<std::uint64_t> ParseULong(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace engine
