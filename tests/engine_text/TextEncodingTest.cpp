/*
 * Checks conversion between UTF-8 text and UTF-8 or UTF-16 bytes, with and without a byte order
 * mark. One sample, with characters of one to four UTF-8 bytes, is encoded, decoded and taken
 * through UTF-16 code units, and must come back the same. The last two tests feed broken input and
 * fix how many replacement characters stand for it.
 */
#include <gtest/gtest.h>

#include "engine/TextEncoding.h"

using engine::TextEncoding;
using engine::TextEncodingKind;
using Bytes = std::vector<std::uint8_t>;

namespace {
// "Aé中😀": one, two, three and four UTF-8 bytes; the last is a surrogate pair in UTF-16.
const std::string SAMPLE = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
// The last character, U+1F600, lies 0xF600 above 0x10000. Its upper ten bits give 0xD83D and its
// lower ten 0xDE00, each stored low byte first.
const Bytes SAMPLE_LE = {0x41, 0x00, 0xE9, 0x00, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE};
// Only the bytes within a unit change places; the high surrogate still comes before the low one.
const Bytes SAMPLE_BE = {0x00, 0x41, 0x00, 0xE9, 0x4E, 0x2D, 0xD8, 0x3D, 0xDE, 0x00};
const std::string FFFD = "\xEF\xBF\xBD";

// a is a copy, so the shared sample constants stay as they are.
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
}  // namespace

TEST(TextEncodingTest, EncodesUtf16BothOrdersWithAndWithoutBom) {
  EXPECT_EQ(TextEncoding::Encode(SAMPLE, TextEncodingKind::Utf16LE), SAMPLE_LE);
  EXPECT_EQ(TextEncoding::Encode(SAMPLE, TextEncodingKind::Utf16BE), SAMPLE_BE);
  EXPECT_EQ(TextEncoding::Encode(SAMPLE, TextEncodingKind::Utf16LE, true), Concat({0xFF, 0xFE}, SAMPLE_LE));
  EXPECT_EQ(TextEncoding::Encode(SAMPLE, TextEncodingKind::Utf16BE, true), Concat({0xFE, 0xFF}, SAMPLE_BE));
  EXPECT_EQ(TextEncoding::Encode("ab", TextEncodingKind::Utf8, true), (Bytes{0xEF, 0xBB, 0xBF, 'a', 'b'}));
}

TEST(TextEncodingTest, DecodesByByteOrderMarkOrFallback) {
  struct Case {
    const char* name;
    Bytes bytes;
    TextEncodingKind fallback;
  };
  // Rows with a mark name a different encoding as fallback, so they pass only if the mark wins. As
  // all rows expect the bare sample, the mark must also be gone from the result.
  const Case cases[] = {
      {"LE without mark", SAMPLE_LE, TextEncodingKind::Utf16LE},
      {"LE mark over BE fallback", Concat({0xFF, 0xFE}, SAMPLE_LE), TextEncodingKind::Utf16BE},
      {"BE mark over LE fallback", Concat({0xFE, 0xFF}, SAMPLE_BE), TextEncodingKind::Utf16LE},
      {"BE without mark", SAMPLE_BE, TextEncodingKind::Utf16BE},
      {"UTF-8 mark over LE fallback", Concat({0xEF, 0xBB, 0xBF}, Bytes(SAMPLE.begin(), SAMPLE.end())),
       TextEncodingKind::Utf16LE},
      {"UTF-8 without mark", Bytes(SAMPLE.begin(), SAMPLE.end()), TextEncodingKind::Utf8},
  };
  for (const Case& c : cases) EXPECT_EQ(TextEncoding::DecodeWithBom(c.bytes, c.fallback), SAMPLE) << c.name;
  // Without a mark nothing is stripped: the same bytes read as the other order differ.
  EXPECT_NE(TextEncoding::DecodeWithBom(SAMPLE_LE, TextEncodingKind::Utf16BE), SAMPLE);
  EXPECT_EQ(TextEncoding::DecodeWithBom({}, TextEncodingKind::Utf16LE), "");
}

TEST(TextEncodingTest, Utf16RoundTripThroughCodeUnits) {
  const std::u16string units = TextEncoding::Utf8ToUtf16(SAMPLE);
  EXPECT_EQ(units, (std::u16string{u'A', u'\u00E9', u'\u4E2D', char16_t(0xD83D), char16_t(0xDE00)}));
  EXPECT_EQ(TextEncoding::Utf16ToUtf8(units), SAMPLE);
  // Three characters of one unit and a surrogate pair make 5, not the 4 characters or 10 UTF-8
  // bytes.
  EXPECT_EQ(TextEncoding::Utf16Length(SAMPLE), 5u);
}

TEST(TextEncodingTest, BrokenUtf16BecomesReplacementCharacters) {
  // Lone high surrogate, lone low surrogate, and an odd trailing byte.
  EXPECT_EQ(TextEncoding::Decode(Bytes{0x00, 0xD8, 0x41, 0x00}, TextEncodingKind::Utf16LE), FFFD + "A");
  EXPECT_EQ(TextEncoding::Decode(Bytes{0x00, 0xDC}, TextEncodingKind::Utf16LE), FFFD);
  // 0x41 0x00 is a whole unit; the single byte left over becomes one mark and is not dropped.
  EXPECT_EQ(TextEncoding::Decode(Bytes{0x41, 0x00, 0x42}, TextEncodingKind::Utf16LE), "A" + FFFD);
  EXPECT_EQ(TextEncoding::Decode(Bytes{0x42}, TextEncodingKind::Utf16BE), FFFD);
}

TEST(TextEncodingTest, BrokenUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string in;
    std::string out;
  };
  // The number of marks depends on where a sequence breaks. E2 82 is a valid beginning and counts
  // once. After ED the byte A0 is not allowed, nor 90 after F4, so the first byte fails alone and
  // each byte behind it fails in turn.
  const Case cases[] = {
      {"\xC3"
       "A",
       FFFD + "A"},                                     // truncated two-byte sequence
      {"\xE2\x82", FFFD},                               // truncated three-byte sequence: one mark
      {"\xF0\x80\x80\x80", FFFD + FFFD + FFFD + FFFD},  // overlong: every byte on its own
      {"\xED\xA0\x80", FFFD + FFFD + FFFD},             // encoded surrogate
      {"\xF4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},  // above U+10FFFF
      {"\xFF"
       "b\x80",
       FFFD + "b" + FFFD},
      {"ok", "ok"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextEncoding::SanitizeUtf8(c.in), c.out);
    // The detour through UTF-16 must repair broken input exactly as SanitizeUtf8 does.
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(TextEncoding::Utf8ToUtf16(c.in)), c.out);
  }
  // Encoding to UTF-16 never emits a surrogate for a broken input.
  EXPECT_EQ(TextEncoding::Encode("\xED\xA0\x80", TextEncodingKind::Utf16LE),
            (Bytes{0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF}));
}
