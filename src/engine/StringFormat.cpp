/*
 * Turns a pattern with numbered placeholders into text. FormatInto copies literal characters and
 * hands each opening brace to Placeholder, which reads index, width and format, asks ToString for
 * the text and pads it. For numbers, ToString parses the format into a Spec; most numeric forms
 * then pass through a Decimal, a digit string with a scale, which is rounded and written in fixed
 * or general form. Failure travels back as an empty optional, and nothing is appended to the
 * output until a placeholder has fully succeeded.
 */
#include "engine/StringFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/TextEncoding.h"

namespace engine {

namespace {

// Seventeen significant digits tell any two doubles apart and nine any two floats. The shorter 15
// and 7 are the normal display lengths, and the R format tries them first.
constexpr int DOUBLE_PRECISION = 15;
constexpr int DOUBLE_ROUND_TRIP = 17;
constexpr int FLOAT_PRECISION = 7;
constexpr int FLOAT_ROUND_TRIP = 9;
constexpr int DEFAULT_DECIMALS = 2;  // invariant culture's number decimal digits

// A decimal value 0.digits x 10^scale; digits hold no leading or trailing zeros; zero has
// no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int scale = 0;
};

// Zero has one form only: no digits, scale 0, no sign. This is why -0.001 with two decimals comes
// out as "0.00" and not "-0.00".
void TrimTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.scale = 0;
    d.negative = false;
  }
}

Decimal FromUnsigned(std::uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  if (magnitude == 0) d.digits.clear();
  // The scale is taken before trimming, so dropped zeros still count: 1200 becomes digits "12"
  // with scale 4, that is 0.12 x 10^4.
  d.scale = static_cast<int>(d.digits.size());
  TrimTrailingZeros(d);
  return d;
}

// Keeps the first `pos` significant digits, rounding half away from zero on the next one.
void Round(Decimal& d, int pos) {
  // No digit is kept here, but at exactly 0 the first digit can still carry into a new one: 0.5
  // with no decimals has scale 0 and becomes "1" with scale 1. Below 0 the value is too small to
  // carry and becomes zero.
  if (pos <= 0) {
    if (pos == 0 && !d.digits.empty() && d.digits[0] >= '5') {
      d.digits = "1";
      d.scale += 1;
    } else {
      d.digits.clear();
    }
    TrimTrailingZeros(d);
    return;
  }
  if (static_cast<std::size_t>(pos) >= d.digits.size()) return;
  const bool up = d.digits[pos] >= '5';
  d.digits.resize(pos);
  if (up) {
    // The carry drops trailing nines and raises the digit before them: "1299" cut to 3 becomes
    // "129", then "13". If all are nines, as with "999" cut to 2, the result is "1" and the scale
    // grows from 3 to 4.
    int i = pos;
    while (i > 0 && d.digits[i - 1] == '9') --i;
    if (i == 0) {
      d.digits = "1";
      d.scale += 1;
    } else {
      d.digits.resize(i);
      d.digits[i - 1] = static_cast<char>(d.digits[i - 1] + 1);
    }
  }
  TrimTrailingZeros(d);
}

// The exact binary value's decimal digits, rounded to `precision` significant digits.
Decimal FromDouble(double v, int precision) {
  Decimal d;
  if (v == 0) return d;
  d.negative = std::signbit(v);
  char buf[96];
  // This prints 71 significant digits, so that Round decides on digits far beyond any precision
  // used here. The sign was taken above, so buf starts with a digit.
  std::snprintf(buf, sizeof buf, "%.70e", std::fabs(v));
  // buf: D.DDDD...e+XX
  const char* p = buf;
  d.digits.push_back(*p++);
  if (*p == '.') ++p;
  while (*p >= '0' && *p <= '9') d.digits.push_back(*p++);
  int exp10 = 0;
  if (*p == 'e') exp10 = std::atoi(p + 1);
  // The printed form has one digit before the point, while Decimal has none, so the scale is one
  // more than the exponent: 2.5 prints exponent 0 and gets scale 1.
  d.scale = exp10 + 1;
  Round(d, precision);
  TrimTrailingZeros(d);
  return d;
}

void AppendGrouped(std::string& out, const std::string& intDigits, bool grouped) {
  for (std::size_t i = 0; i < intDigits.size(); ++i) {
    // A comma goes in wherever the number of digits left is a multiple of three: "1234567" gets
    // one with 6 left and one with 3 left, giving "1,234,567".
    if (grouped && i > 0 && (intDigits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(intDigits[i]);
  }
}

// Fixed-point form with `decimals` digits after the point (F and N formats).
std::string FormatFixed(Decimal d, int decimals, bool grouped) {
  // The scale is the number of integer digits, so adding the decimals gives the significant digits
  // to keep. For 0.05 with two decimals that is -1 + 2 = 1. The sign must be read after this,
  // since rounding to zero clears it.
  Round(d, d.scale + decimals);
  std::string out;
  if (d.negative) out.push_back('-');
  std::string intDigits;
  std::size_t next = 0;
  if (d.scale > 0) {
    // Trimmed zeros are put back here: digits "12" with scale 4 give "1200".
    for (int i = 0; i < d.scale; ++i) intDigits.push_back(next < d.digits.size() ? d.digits[next++] : '0');
  } else {
    intDigits = "0";
  }
  AppendGrouped(out, intDigits, grouped);
  if (decimals > 0) {
    out.push_back('.');
    int written = 0;
    // A negative scale stands for zeros between the point and the first digit: 0.05 has scale -1,
    // so one '0' is written before the '5'. The limit keeps tiny values within the requested
    // decimals.
    for (int z = d.scale; z < 0 && written < decimals; ++z, ++written) out.push_back('0');
    while (written < decimals) {
      out.push_back(next < d.digits.size() ? d.digits[next++] : '0');
      ++written;
    }
  }
  return out;
}

// General form: plain digits, or scientific when the exponent is at least the precision or
// below -4 ("1E+20", "1.5E-05").
std::string FormatGeneral(Decimal d, int precision) {
  // Rounding comes before the choice of form because a carry can raise the scale: 999999 at
  // precision 3 becomes "1" with scale 7 and is written "1E+06".
  Round(d, precision);
  std::string out;
  if (d.negative) out.push_back('-');
  int digPos = d.scale;
  bool scientific = false;
  // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05".
  if (digPos > precision || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t next = 0;
  if (digPos > 0) {
    do {
      out.push_back(next < d.digits.size() ? d.digits[next++] : '0');
    } while (--digPos > 0);
  } else {
    out.push_back('0');
  }
  // The point appears only when digits remain after it or leading zeros are needed, so whole
  // numbers and zero end without one.
  if (next < d.digits.size() || digPos < 0) {
    out.push_back('.');
    for (; digPos < 0; ++digPos) out.push_back('0');
    while (next < d.digits.size()) out.push_back(d.digits[next++]);
  }
  if (scientific) {
    const int e = d.digits.empty() ? 0 : d.scale - 1;
    out.push_back('E');
    out.push_back(e < 0 ? '-' : '+');
    std::string ed = std::to_string(std::abs(e));
    // The exponent has at least two digits: 5 is written "05", while 100 stays as it is.
    if (ed.size() < 2) ed.insert(ed.begin(), '0');
    out += ed;
  }
  return out;
}

struct Spec {
  char kind = 0;  // 0 = general without a letter
  int precision = -1;
};

// Splits "D2" into letter and precision, folding the letter to upper case. An empty format gives
// the default Spec. Which letters a value supports is decided later, in FormatInteger and
// FormatReal.
std::optional<Spec> ParseSpec(std::string_view format) {
  Spec s;
  if (format.empty()) return s;
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  s.kind = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
  if (format.size() > 1) {
    int n = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
      const char ch = format[i];
      if (ch < '0' || ch > '9') return std::nullopt;
      n = n * 10 + (ch - '0');
      // Checking after each digit also keeps n from overflowing on a long run of digits.
      if (n > StringFormat::MAX_WIDTH) return std::nullopt;
    }
    s.precision = n;
  }
  return s;
}

std::optional<std::string> FormatInteger(std::uint64_t magnitude, bool negative, const Spec& s) {
  const Decimal d = FromUnsigned(magnitude, negative);
  switch (s.kind) {
    case 0:
    case 'D': {
      std::string digits = std::to_string(magnitude);
      // The precision counts digits without the sign, so -5 with D3 gives "-005".
      if (s.precision > 0 && digits.size() < static_cast<std::size_t>(s.precision))
        digits.insert(digits.begin(), s.precision - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case 'G':
      // G without a precision, or with 0, writes every digit of an integer and never turns
      // scientific.
      if (s.precision <= 0) return FormatInteger(magnitude, negative, Spec{});
      return FormatGeneral(d, s.precision);
    case 'R':
      if (s.precision >= 0) return std::nullopt;
      return FormatInteger(magnitude, negative, Spec{});
    case 'N':
    case 'F':
      return FormatFixed(d, s.precision < 0 ? DEFAULT_DECIMALS : s.precision, s.kind == 'N');
    default:
      return std::nullopt;
  }
}

std::optional<std::string> FormatReal(double v, bool single, const Spec& s) {
  // These values have no digits, so they are answered before the format letter is looked at.
  if (std::isnan(v)) return std::string("NaN");
  if (std::isinf(v)) return std::string(v < 0 ? "-Infinity" : "Infinity");
  const int basic = single ? FLOAT_PRECISION : DOUBLE_PRECISION;
  const int full = single ? FLOAT_ROUND_TRIP : DOUBLE_ROUND_TRIP;
  switch (s.kind) {
    case 0:
      return FormatGeneral(FromDouble(v, basic), basic);
    case 'G': {
      const int p = s.precision <= 0 ? basic : s.precision;
      // A precision above the normal one needs the longer digit string; FormatGeneral then cuts it
      // to p. G20 on a double therefore shows at most 17 digits.
      return FormatGeneral(FromDouble(v, p > basic ? full : basic), p);
    }
    case 'R': {
      if (s.precision >= 0) return std::nullopt;
      std::string text = FormatGeneral(FromDouble(v, basic), basic);
      // Reads the short text back and keeps it if it gives the same value. 0.1 passes as "0.1";
      // the double sum 0.1 + 0.2 reads back as 0.3, which differs, so it is written as
      // 0.30000000000000004.
      const bool same = single ? std::strtof(text.c_str(), nullptr) == static_cast<float>(v)
                               : std::strtod(text.c_str(), nullptr) == v;
      if (same) return text;
      return FormatGeneral(FromDouble(v, full), full);
    }
    case 'N':
    case 'F':
      // The value is first rounded to its normal digits, then to the decimals. The double 2.675
      // lies slightly below that number, but 15 digits restore 2.675, so F2 gives "2.68".
      return FormatFixed(FromDouble(v, basic), s.precision < 0 ? DEFAULT_DECIMALS : s.precision,
                         s.kind == 'N');
    default:
      return std::nullopt;
  }
}

// Parses a placeholder at pattern[start] == '{'. On success appends the formatted argument
// and returns the index just past the closing '}'.
std::optional<std::size_t> Placeholder(std::string_view pattern, std::size_t start,
                                       std::span<const FormatArg> args, std::string& out) {
  std::size_t i = start + 1;
  // Reading past the end yields '\0', which matches no expected character, so an unfinished
  // placeholder fails without separate length checks.
  const auto at = [&](std::size_t k) { return k < pattern.size() ? pattern[k] : '\0'; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (!isDigit(at(i))) return std::nullopt;
  std::size_t index = 0;
  while (isDigit(at(i))) {
    index = index * 10 + static_cast<std::size_t>(at(i) - '0');
    // The limit is checked after each digit, so index cannot overflow.
    if (index >= 1000000) return std::nullopt;
    ++i;
  }
  while (at(i) == ' ') ++i;
  int width = 0;
  bool leftAlign = false;
  if (at(i) == ',') {
    ++i;
    while (at(i) == ' ') ++i;
    if (at(i) == '-') {
      leftAlign = true;
      ++i;
    }
    if (!isDigit(at(i))) return std::nullopt;
    while (isDigit(at(i))) {
      width = width * 10 + (at(i) - '0');
      if (width > StringFormat::MAX_WIDTH) return std::nullopt;
      ++i;
    }
    while (at(i) == ' ') ++i;
  }
  std::string format;
  if (at(i) == ':') {
    ++i;
    for (;;) {
      if (i >= pattern.size()) return std::nullopt;
      const char c = pattern[i];
      // Inside the format a brace must be doubled to stand for itself. In "{0:D2}}}" the first two
      // closing braces therefore belong to the format and only the third ends the placeholder.
      if (c == '{') {
        if (at(i + 1) != '{') return std::nullopt;
        format.push_back('{');
        i += 2;
      } else if (c == '}') {
        if (at(i + 1) != '}') break;
        format.push_back('}');
        i += 2;
      } else {
        format.push_back(c);
        ++i;
      }
    }
  }
  if (at(i) != '}') return std::nullopt;
  if (index >= args.size()) return std::nullopt;
  const std::optional<std::string> text = StringFormat::ToString(args[index], format);
  if (!text) return std::nullopt;
  const std::size_t len = TextEncoding::Utf16Length(*text);
  // Text longer than the width is not cut. The comparison comes first because the unsigned
  // subtraction would wrap: width 5 with "42" gives 3 spaces, width 1 gives none.
  const std::size_t pad = static_cast<std::size_t>(width) > len ? width - len : 0;
  if (!leftAlign) out.append(pad, ' ');
  out += *text;
  if (leftAlign) out.append(pad, ' ');
  return i + 1;
}

}  // namespace

std::optional<std::string> StringFormat::ToString(const FormatArg& arg, std::string_view format) {
  using Kind = FormatArg::Kind;
  if (arg.kind() == Kind::String) return arg.AsString();  // texts ignore the format
  if (arg.kind() == Kind::Bool) return std::string(arg.AsBool() ? "True" : "False");
  const std::optional<Spec> spec = ParseSpec(format);
  if (!spec) return std::nullopt;
  switch (arg.kind()) {
    case Kind::Int64: {
      const std::int64_t i = arg.AsInt64();
      // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude 2^63
      // does not fit the signed type.
      const std::uint64_t mag = i < 0 ? ~static_cast<std::uint64_t>(i) + 1 : static_cast<std::uint64_t>(i);
      return FormatInteger(mag, i < 0, *spec);
    }
    case Kind::UInt64:
      return FormatInteger(arg.AsUInt64(), false, *spec);
    case Kind::Float:
      return FormatReal(arg.AsFloat(), true, *spec);
    default:
      return FormatReal(arg.AsDouble(), false, *spec);
  }
}

std::string StringFormat::Format(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  FormatInto(out, pattern, args);
  return out;
}

void StringFormat::FormatInto(std::string& out, std::string_view pattern, std::span<const FormatArg> args) {
  out.clear();
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '{') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
        out.push_back('{');
        i += 2;
        continue;
      }
      // Placeholder leaves out untouched when it fails, so the fallback below can add the brace.
      // Only that brace is consumed: "{x{0}" still has its inner placeholder filled in.
      if (const auto next = Placeholder(pattern, i, args, out)) {
        i = *next;
        continue;
      }
      out.push_back('{');  // malformed: keep it as text and read on
      ++i;
    } else if (c == '}') {
      out.push_back('}');
      // A pair of closing braces gives one, and a single one stands for itself.
      i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
    } else {
      out.push_back(c);
      ++i;
    }
  }
}

}  // namespace engine
