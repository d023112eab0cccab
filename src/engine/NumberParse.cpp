#include "engine/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && t.back() == '\0') t.remove_suffix(1);
  while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
  return t;
}

// Sign and magnitude of an integer text; nullopt when malformed or above `limit`.
std::optional<std::uint64_t> Magnitude(std::string_view text, bool& negative, std::uint64_t limit) {
  std::string_view t = Trim(text);
  negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : t) {
    if (!IsDigit(c)) return std::nullopt;
    const auto d = static_cast<std::uint64_t>(c - '0');
    if (v > (limit - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return v;
}

template <typename T>
std::optional<T> ParseSigned(std::string_view text) {
  bool negative = false;
  const auto maxPos = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  const auto mag = Magnitude(text, negative, maxPos + 1);
  if (!mag) return std::nullopt;
  if (!negative) {
    if (*mag > maxPos) return std::nullopt;
    return static_cast<T>(*mag);
  }
  if (*mag == maxPos + 1) return std::numeric_limits<T>::min();
  return static_cast<T>(-static_cast<T>(*mag));
}

template <typename T>
std::optional<T> ParseUnsigned(std::string_view text) {
  bool negative = false;
  const auto mag = Magnitude(text, negative, std::numeric_limits<T>::max());
  if (!mag) return std::nullopt;
  if (negative && *mag != 0) return std::nullopt;
  return static_cast<T>(*mag);
}

std::optional<double> ParseReal(std::string_view text) {
  std::string_view t = Trim(text);
  if (t == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (t == "Infinity" || t == "+Infinity") return std::numeric_limits<double>::infinity();
  if (t == "-Infinity") return -std::numeric_limits<double>::infinity();
  std::string clean;
  clean.reserve(t.size());
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') clean.push_back('-');
    ++i;
  }
  bool digits = false;
  for (; i < t.size(); ++i) {
    if (IsDigit(t[i])) {
      clean.push_back(t[i]);
      digits = true;
    } else if (t[i] == ',' && digits) {
      continue;  // group separator in the integral part
    } else {
      break;
    }
  }
  if (i < t.size() && t[i] == '.') {
    clean.push_back('.');
    for (++i; i < t.size() && IsDigit(t[i]); ++i) {
      clean.push_back(t[i]);
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    clean.push_back('e');
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean.push_back(t[i++]);
    bool expDigits = false;
    for (; i < t.size() && IsDigit(t[i]); ++i) {
      clean.push_back(t[i]);
      expDigits = true;
    }
    if (!expDigits) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (end != clean.data() + clean.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is an overflow.
    const auto e = clean.find('e');
    if (e == std::string::npos || clean[e + 1] != '-') return std::nullopt;
    return clean[0] == '-' ? -0.0 : 0.0;
  }
  if (ec != std::errc()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::int32_t> NumberParse::ParseInt(std::string_view text) {
  return ParseSigned<std::int32_t>(text);
}
std::optional<std::int64_t> NumberParse::ParseLong(std::string_view text) {
  return ParseSigned<std::int64_t>(text);
}
std::optional<std::uint32_t> NumberParse::ParseUInt(std::string_view text) {
  return ParseUnsigned<std::uint32_t>(text);
}
std::optional<std::uint64_t> NumberParse::ParseULong(std::string_view text) {
  return ParseUnsigned<std::uint64_t>(text);
}

std::optional<double> NumberParse::ParseDouble(std::string_view text) { return ParseReal(text); }

std::optional<float> NumberParse::ParseFloat(std::string_view text) {
  const auto v = ParseReal(text);
  if (!v) return std::nullopt;
  if (std::isnan(*v) || std::isinf(*v)) return static_cast<float>(*v);
  constexpr double maxFloat = std::numeric_limits<float>::max();
  const double halfUlp = std::ldexp(1.0, 103);  // values below max + half an ulp round to max
  if (std::fabs(*v) > maxFloat) {
    if (std::fabs(*v) >= maxFloat + halfUlp) return std::nullopt;  // beyond single precision
    return *v < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  }
  return static_cast<float>(*v);
}

}  // namespace engine
