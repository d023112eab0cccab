/*
 * Converts text between UTF-8, UTF-16 code units and raw bytes, putting U+FFFD in place of what is
 * malformed. UTF-8 input is read through NextUtf8, which moves a byte position forward, and the
 * results are written by the append helpers. Decode builds code units from byte pairs before
 * turning them into UTF-8, and Encode goes the opposite way. No state is kept between calls.
 */
#include "engine/TextEncoding.h"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads one code point at text[pos]. On an invalid sequence returns U+FFFD and consumes
// the maximal subpart (at least one byte), as the Unicode standard recommends.
char32_t NextUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // Reads text[pos] unchecked, so pos must be below text.size(); the loops that call this test it
  // first.
  const std::uint8_t b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int need = 0;
  char32_t cp = 0;
  // These bounds apply to the second byte only. Narrowing them for some lead bytes rejects
  // overlong forms, surrogates and values past U+10FFFF before anything is decoded.
  std::uint8_t lo = 0x80, hi = 0xBF;
  // C0 and C1 could only start overlong forms, so they fall to the last branch along with stray
  // continuation bytes and F5 to FF.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    ++pos;
    return REPLACEMENT;
  }
  std::size_t i = pos + 1;
  for (int k = 0; k < need; ++k, ++i) {
    if (i >= text.size()) {
      pos = i;
      return REPLACEMENT;
    }
    const std::uint8_t b = byte(i);
    const std::uint8_t first = k == 0 ? lo : 0x80;
    const std::uint8_t last = k == 0 ? hi : 0xBF;
    if (b < first || b > last) {
      // The offending byte is not consumed, as it may start a valid character: E2 82 41 gives
      // U+FFFD, and the next call reads 41 as 'A'.
      pos = i;
      return REPLACEMENT;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = i;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // The remaining 20 bits are split in two halves: U+1F600 leaves 0xF600, which gives D83D and
    // DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// The qualified name reaches the free function above; unqualified, the call would find this member
// and recurse without end.
void TextEncoding::AppendUtf8(std::string& out, char32_t cp) { engine::AppendUtf8(out, cp); }

std::string TextEncoding::Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  // Only a starting size: one unit can take up to three bytes, so the string may still grow.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (IsHigh(u) && i + 1 < text.size() && IsLow(text[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The extra step of i then skips
      // the low half, which would otherwise be reported as lone.
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHigh(u) || IsLow(u)) {
      AppendUtf8(out, REPLACEMENT);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input, since no sequence yields more units than it has bytes.
  out.reserve(text.size());
  // The loop has no step of its own: NextUtf8 advances pos by at least one byte, which also
  // guarantees that it ends.
  for (std::size_t pos = 0; pos < text.size();) AppendUtf16(out, NextUtf8(text, pos));
  return out;
}

std::string TextEncoding::SanitizeUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) AppendUtf8(out, NextUtf8(text, pos));
  return out;
}

std::size_t TextEncoding::Utf16Length(std::string_view text) {
  std::size_t n = 0;
  // A replaced sequence counts as one unit, so the result equals the size of Utf8ToUtf16 for the
  // same text.
  for (std::size_t pos = 0; pos < text.size();) n += NextUtf8(text, pos) >= 0x10000 ? 2 : 1;
  return n;
}

std::string TextEncoding::Decode(std::span<const std::uint8_t> bytes, TextEncodingKind encoding) {
  if (encoding == TextEncodingKind::Utf8)
    return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  const bool le = encoding == TextEncodingKind::Utf16LE;
  std::u16string units;
  units.reserve(bytes.size() / 2);
  // Testing i + 1 keeps the pair read inside the span and leaves an odd last byte for the check
  // after the loop.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned a = bytes[i], b = bytes[i + 1];
    units.push_back(static_cast<char16_t>(le ? (a | (b << 8)) : ((a << 8) | b)));
  }
  std::string out = Utf16ToUtf8(units);
  if (bytes.size() % 2 != 0) AppendUtf8(out, REPLACEMENT);
  return out;
}

std::vector<std::uint8_t> TextEncoding::Encode(std::string_view text, TextEncodingKind encoding,
                                               bool withBom) {
  std::vector<std::uint8_t> out;
  if (encoding == TextEncodingKind::Utf8) {
    if (withBom) out = {0xEF, 0xBB, 0xBF};
    const std::string clean = SanitizeUtf8(text);
    out.insert(out.end(), clean.begin(), clean.end());
    return out;
  }
  const bool le = encoding == TextEncodingKind::Utf16LE;
  const std::u16string units = Utf8ToUtf16(text);
  out.reserve(units.size() * 2 + 2);
  const auto put = [&](char16_t u) {
    const auto lo = static_cast<std::uint8_t>(u & 0xFF), hi = static_cast<std::uint8_t>(u >> 8);
    out.push_back(le ? lo : hi);
    out.push_back(le ? hi : lo);
  };
  // The mark takes the same path as the text, so its byte order follows the encoding: FF FE for
  // little endian, FE FF for big endian.
  if (withBom) put(0xFEFF);
  for (char16_t u : units) put(u);
  return out;
}

TextEncodingKind TextEncoding::DetectBom(std::span<const std::uint8_t> bytes, TextEncodingKind fallback,
                                         std::size_t* bomLength) {
  std::size_t len = 0;
  TextEncodingKind kind = fallback;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    kind = TextEncodingKind::Utf8;
    len = 3;
  } else if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
    kind = TextEncodingKind::Utf16LE;
    len = 2;
  } else if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
    kind = TextEncodingKind::Utf16BE;
    len = 2;
  }
  if (bomLength) *bomLength = len;
  return kind;
}

std::string TextEncoding::DecodeWithBom(std::span<const std::uint8_t> bytes, TextEncodingKind fallback) {
  std::size_t len = 0;
  const TextEncodingKind kind = DetectBom(bytes, fallback, &len);
  // DetectBom reports a length only after checking that many bytes exist, so the subspan stays in
  // range; a span holding just a mark gives empty text.
  return Decode(bytes.subspan(len), kind);
}

}  // namespace engine
