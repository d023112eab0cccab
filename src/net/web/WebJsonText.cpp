/*
 * Appends JSON text to the end of a caller's string, from single strings and numbers up to whole
 * kept trees. AppendJson walks a tree depth first and hands strings and keys to AppendText and
 * numbers to the number printers, so the pieces land in out in document order. The only failure
 * handled is text that is not well-formed UTF-8, and it travels up as false through each level of
 * the recursion. Nothing here takes back bytes already appended; WebWriteJson cuts the buffer back
 * to its old size.
 */
#include "net/web/WebJsonText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace webjsontext {

namespace {

// The length of the well-formed UTF-8 sequence that starts at s[i] with a byte of 0x80 or
// more (overlong forms, surrogates and code points past U+10FFFF are not well formed); 0 when
// there is none.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  // Reads past the end give 0, which is no continuation byte, so a sequence cut off by the end of
  // s fails the tests below without a separate length check.
  const auto at = [&](std::size_t k) -> unsigned {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
  };
  const auto tail = [&](std::size_t k) { return (at(k) & 0xC0u) == 0x80u; };
  const unsigned c = at(0);
  const unsigned c1 = at(1);
  if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // The second byte's range depends on the first: E0 80 80 would be an overlong form, and ED A0
    // 80 would be the surrogate U+D800.
    const unsigned lo = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned hi = c == 0xED ? 0x9F : 0xBF;
    return c1 >= lo && c1 <= hi && tail(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const unsigned lo = c == 0xF0 ? 0x90 : 0x80;
    const unsigned hi = c == 0xF4 ? 0x8F : 0xBF;
    return c1 >= lo && c1 <= hi && tail(2) && tail(3) ? 4 : 0;
  }
  // Stray continuation bytes (80 to BF), C0, C1 and F5 upwards cannot start a sequence.
  return 0;
}

}  // namespace

bool AppendText(std::string& out, std::string_view s) {
  static constexpr char HEX[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t run = 0;  // start of the bytes not yet copied
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      const std::size_t n = Utf8Length(s, i);
      if (n == 0) return false;
      i += n;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    // Bytes that need no escape are copied in one piece when an escape or the end is reached. For
    // a"b the quote at index 1 first flushes a, then run becomes 2 and the final append copies b.
    out.append(s.data() + run, i - run);
    out.push_back('\\');
    switch (c) {
      case '"':
        out.push_back('"');
        break;
      case '\\':
        out.push_back('\\');
        break;
      case '\b':
        out.push_back('b');
        break;
      case '\f':
        out.push_back('f');
        break;
      case '\n':
        out.push_back('n');
        break;
      case '\r':
        out.push_back('r');
        break;
      case '\t':
        out.push_back('t');
        break;
      default: {
        const char u[] = {'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
        out.append(u, sizeof u);
        break;
      }
    }
    run = ++i;
  }
  out.append(s.data() + run, s.size() - run);
  out.push_back('"');
  return true;
}

void AppendSigned(std::string& out, long long v) {
  // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
  // of room.
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void AppendUnsigned(std::string& out, unsigned long long v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void AppendDouble(std::string& out, double v) {
  // This test must come first, as the printer below accepts finite numbers only.
  if (!std::isfinite(v)) {
    out.append("null");
    return;
  }
  // The JSON library's own shortest round-trip printer (3.0 is "3.0", 1e21 is "1e+21").
  std::array<char, 64> buf{};
  const char* end = nlohmann::detail::to_chars(buf.data(), buf.data() + buf.size(), v);
  out.append(buf.data(), static_cast<std::size_t>(end - buf.data()));
}

bool AppendJson(std::string& out, const WebJson& v) {
  switch (v.type()) {
    case WebJson::value_t::null:
      out.append("null");
      return true;
    case WebJson::value_t::boolean:
      out.append(v.get<bool>() ? "true" : "false");
      return true;
    case WebJson::value_t::number_integer:
      AppendSigned(out, v.get<std::int64_t>());
      return true;
    case WebJson::value_t::number_unsigned:
      AppendUnsigned(out, v.get<std::uint64_t>());
      return true;
    case WebJson::value_t::number_float:
      AppendDouble(out, v.get<double>());
      return true;
    case WebJson::value_t::string:
      return AppendText(out, v.get_ref<const std::string&>());
    case WebJson::value_t::array: {
      out.push_back('[');
      bool first = true;
      for (const WebJson& e : v) {
        if (!first) out.push_back(',');
        first = false;
        if (!AppendJson(out, e)) return false;
      }
      out.push_back(']');
      return true;
    }
    case WebJson::value_t::object: {
      out.push_back('{');
      bool first = true;
      // An explicit iterator is used because a range-for would give the values without their keys.
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out.push_back(',');
        first = false;
        if (!AppendText(out, it.key())) return false;
        out.push_back(':');
        if (!AppendJson(out, it.value())) return false;
      }
      out.push_back('}');
      return true;
    }
    default: {
      // Binary and discarded values, which no reply holds: the library's own dump.
      std::optional<std::string> text = WebDumpJson(v);
      if (!text) return false;
      out.append(*text);
      return true;
    }
  }
}

}  // namespace webjsontext
