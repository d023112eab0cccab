#pragma once
// Conversions between UTF-8 (the engine's text form) and UTF-16 (wire texts, some files).
// Invalid input never fails: a broken sequence becomes U+FFFD.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextEncodingKind { Utf8, Utf16LE, Utf16BE };

class TextEncoding {
 public:
  // UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
  static std::string Utf16ToUtf8(std::u16string_view text);
  // UTF-8 to UTF-16 code units; each maximal invalid subsequence becomes U+FFFD.
  static std::u16string Utf8ToUtf16(std::string_view text);
  // Replaces invalid UTF-8 sequences by U+FFFD.
  static std::string SanitizeUtf8(std::string_view text);
  // Number of UTF-16 code units the UTF-8 text would take.
  static std::size_t Utf16Length(std::string_view text);
  // Appends one code point as UTF-8 (the caller passes a valid scalar value).
  static void AppendUtf8(std::string& out, char32_t cp);

  // Bytes in the given encoding to UTF-8 text, without byte-order-mark handling. An odd
  // trailing byte of UTF-16 becomes U+FFFD.
  static std::string Decode(std::span<const std::uint8_t> bytes, TextEncodingKind encoding);
  // UTF-8 text to bytes in the given encoding, optionally preceded by its byte-order mark.
  static std::vector<std::uint8_t> Encode(std::string_view text, TextEncodingKind encoding,
                                          bool withBom = false);

  // The encoding a byte-order mark at the start names (EF BB BF, FF FE, FE FF) and the
  // length of that mark; fallback and 0 when there is none.
  static TextEncodingKind DetectBom(std::span<const std::uint8_t> bytes, TextEncodingKind fallback,
                                    std::size_t* bomLength = nullptr);
  // Decodes with the encoding a byte-order mark names, else with fallback; the mark is not
  // part of the text.
  static std::string DecodeWithBom(std::span<const std::uint8_t> bytes, TextEncodingKind fallback);
};

}  // namespace engine
