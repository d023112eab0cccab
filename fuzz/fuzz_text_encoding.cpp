// The UTF-8 and UTF-16 conversions that every outside text goes through (wire texts, the
// package-control file, the resource list, JSON texts): each direction on the raw bytes,
// and the promises the callers rely on: cleaned text is valid and stays as it is, lengths
// agree with the conversion, and a round trip through UTF-16 keeps the cleaned text.

#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "engine/TextEncoding.h"

using engine::TextEncoding;
using engine::TextEncodingKind;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string clean = TextEncoding::SanitizeUtf8(text);
  FUZZ_CHECK(TextEncoding::SanitizeUtf8(clean) == clean);
  const std::u16string units = TextEncoding::Utf8ToUtf16(text);
  FUZZ_CHECK(TextEncoding::Utf16Length(text) == units.size());
  FUZZ_CHECK(TextEncoding::Utf16ToUtf8(units) == clean);

  for (TextEncodingKind kind :
       {TextEncodingKind::Utf8, TextEncodingKind::Utf16LE, TextEncodingKind::Utf16BE}) {
    const std::string decoded = TextEncoding::Decode(bytes, kind);
    FUZZ_CHECK(TextEncoding::SanitizeUtf8(decoded) == decoded);
    const std::vector<std::uint8_t> encoded = TextEncoding::Encode(decoded, kind, true);
    FUZZ_CHECK(TextEncoding::DecodeWithBom(encoded, TextEncodingKind::Utf8) == decoded);
  }
  const std::string withBom = TextEncoding::DecodeWithBom(bytes, TextEncodingKind::Utf16LE);
  FUZZ_CHECK(TextEncoding::SanitizeUtf8(withBom) == withBom);

  // The input as UTF-16 code units (wire texts arrive so).
  std::u16string raw;
  for (std::size_t i = 0; i + 1 < size; i += 2)
    raw.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  const std::string fromUnits = TextEncoding::Utf16ToUtf8(raw);
  FUZZ_CHECK(TextEncoding::SanitizeUtf8(fromUnits) == fromUnits);
  FUZZ_CHECK(TextEncoding::Utf16ToUtf8(TextEncoding::Utf8ToUtf16(fromUnits)) == fromUnits);
  return 0;
}
