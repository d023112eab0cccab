/*
 * Implements the text and descriptor parts of the payload writer and reader. Writing turns UTF-8
 * strings into UTF-16LE or keeps their bytes, and appends them at the writer's position; reading
 * takes a slice of the payload, decodes it, trims NULs and moves the position on. Both sides keep
 * an ok flag that stays false once cleared. A failed writer still accepts later fields, so its
 * bytes count only after the flag has been checked at the end.
 */
#include "net/cmd/ZR_NetCmdBase.h"

#include <cstring>

#include "engine/TextEncoding.h"

namespace {

std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// UTF-16LE bytes to UTF-8; an odd last byte is ignored, a lone surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
  return engine::TextEncoding::Decode(bytes.first(bytes.size() & ~std::size_t{1}),
                                      engine::TextEncodingKind::Utf16LE);
}

// Received UTF-8 with every malformed sequence replaced by U+FFFD.
std::string CleanUtf8(std::span<const std::uint8_t> s) {
  return engine::TextEncoding::SanitizeUtf8(
      std::string_view(reinterpret_cast<const char*>(s.data()), s.size()));
}

std::string TrimNuls(std::string s) {
  // Only the ends are trimmed; a NUL between two other characters stays in the text.
  const auto first = s.find_first_not_of('\0');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of('\0');
  return s.substr(first, last - first + 1);
}

void PutUtf16Le(std::uint8_t* out, const std::u16string& units) {
  for (char16_t u : units) {
    *out++ = static_cast<std::uint8_t>(u & 0xFF);
    *out++ = static_cast<std::uint8_t>(u >> 8);
  }
}

}  // namespace

ZR_NetWriter& ZR_NetWriter::FixedText(const std::string& s, std::size_t units) {
  const auto utf16 = engine::TextEncoding::Utf8ToUtf16(s);
  if (utf16.size() > units) {
    mOk = false;
    return *this;
  }
  if (units == 0) return *this;
  // Room may move the buffer, so this pointer holds only until the next call that makes room.
  std::uint8_t* at = Room(2 * units);
  PutUtf16Le(at, utf16);
  // With 33 units and a text of 5, 10 bytes of text are followed by 56 zero bytes; a text that
  // fills the field gets no terminator.
  if (utf16.size() < units) std::memset(at + 2 * utf16.size(), 0, 2 * (units - utf16.size()));
  return *this;
}

ZR_NetWriter& ZR_NetWriter::FreeText(const std::string& s) {
  const auto utf16 = engine::TextEncoding::Utf8ToUtf16(s);
  PutUtf16Le(Room(2 * utf16.size()), utf16);
  return *this;
}

ZR_NetWriter& ZR_NetWriter::FreeTextUtf8(const std::string& s) {
  const auto b = AsBytes(s);
  Raw(b.data(), b.size());
  return *this;
}

void ZR_NetWriter::Descriptor(std::uint16_t kind, const std::string& text) {
  // A size of 0 ends the list for the reader, so writing an empty text would hide the descriptors
  // after it.
  if (text.empty()) return;
  if (text.size() > 0xFFFF) {
    mOk = false;
    return;
  }
  PutLE(static_cast<std::uint16_t>(text.size()));
  PutLE(kind);
  const auto b = AsBytes(text);
  Raw(b.data(), b.size());
}

ZR_NetReader& ZR_NetReader::FixedText(std::string& s, std::size_t units) {
  if (!mOk || Remaining() < 2 * units) {
    mOk = false;
    return *this;
  }
  s = TrimNuls(Utf16LeToUtf8(mBytes.subspan(mPos, 2 * units)));
  mPos += 2 * units;
  return *this;
}

std::span<const std::uint8_t> ZR_NetReader::TakeRest() {
  auto rest = mBytes.subspan(mPos);
  mPos = mBytes.size();
  return rest;
}

ZR_NetReader& ZR_NetReader::FreeText(std::string& s) {
  if (mOk) s = TrimNuls(Utf16LeToUtf8(TakeRest()));
  return *this;
}

ZR_NetReader& ZR_NetReader::FreeTextUtf8(std::string& s) {
  if (mOk) s = TrimNuls(CleanUtf8(TakeRest()));
  return *this;
}

void ZR_NetReader::ReadDescriptors(const ZR_NetDescriptor<std::string>* list, std::size_t n) {
  if (!mOk) return;
  // A payload may lack some kinds, so old texts are cleared first; a record read in place would
  // otherwise keep them from the previous message.
  for (std::size_t k = 0; k < n; ++k) list[k].mText->clear();
  while (Remaining() >= 4) {
    std::uint16_t size = 0;
    std::uint16_t kind = 0;
    GetLE(size);
    GetLE(kind);
    if (size == 0 || kind == 0) break;
    const bool runsPast = size > Remaining();
    // With size 20 but 12 bytes remaining, the text gets those 12 and the loop then stops, without
    // failing the reader.
    const auto data = mBytes.subspan(mPos, runsPast ? Remaining() : size);
    mPos += data.size();
    for (std::size_t k = 0; k < n; ++k) {
      if (list[k].mKind == kind) *list[k].mText = TrimNuls(CleanUtf8(data));
    }
    if (runsPast) break;
  }
  // Whatever follows the list (fewer than 4 bytes, or after an end marker) is not read.
  mPos = mBytes.size();
}
