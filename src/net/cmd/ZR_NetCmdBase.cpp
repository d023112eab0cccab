#include "net/cmd/ZR_NetCmdBase.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Next code point of UTF-8 text at i; a malformed sequence gives U+FFFD and skips one byte.
char32_t NextUtf8(std::span<const std::uint8_t> s, std::size_t& i) {
  const std::uint8_t b0 = s[i];
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  std::size_t len = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  if (s.size() - i < len) {
    ++i;
    return kReplacement;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const std::uint8_t b = s[i + k];
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += len;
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

std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// UTF-8 to UTF-16 code units; malformed input becomes U+FFFD.
std::vector<char16_t> Utf8ToUtf16(const std::string& text) {
  const auto s = AsBytes(text);
  std::vector<char16_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const char32_t cp = NextUtf8(s, i);
    if (cp >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// UTF-16LE bytes (an odd last byte is ignored) to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
  std::string out;
  const std::size_t n = bytes.size() / 2;
  auto unit = [&](std::size_t k) { return static_cast<char16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8)); };
  for (std::size_t k = 0; k < n; ++k) {
    const char16_t u = unit(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < n) {
      const char16_t v = unit(k + 1);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u - 0xD800) << 10) | (v - 0xDC00)));
        ++k;
        continue;
      }
    }
    AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
  }
  return out;
}

// Received UTF-8 with every malformed sequence replaced by U+FFFD.
std::string CleanUtf8(std::span<const std::uint8_t> s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) AppendUtf8(out, NextUtf8(s, i));
  return out;
}

std::string TrimNuls(std::string s) {
  const auto first = s.find_first_not_of('\0');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of('\0');
  return s.substr(first, last - first + 1);
}

void AppendUtf16Le(ZR_NetBytes& out, const std::vector<char16_t>& units) {
  for (char16_t u : units) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
  }
}

}  // namespace

ZR_NetWriter& ZR_NetWriter::FixedText(const std::string& s, std::size_t units) {
  const auto utf16 = Utf8ToUtf16(s);
  if (utf16.size() > units) {
    mOk = false;
    return *this;
  }
  AppendUtf16Le(mBytes, utf16);
  mBytes.insert(mBytes.end(), 2 * (units - utf16.size()), 0);
  return *this;
}

ZR_NetWriter& ZR_NetWriter::FreeText(const std::string& s) {
  AppendUtf16Le(mBytes, Utf8ToUtf16(s));
  return *this;
}

ZR_NetWriter& ZR_NetWriter::FreeTextUtf8(const std::string& s) {
  const auto b = AsBytes(s);
  mBytes.insert(mBytes.end(), b.begin(), b.end());
  return *this;
}

void ZR_NetWriter::Descriptor(std::uint16_t kind, const std::string& text) {
  if (text.empty()) return;
  if (text.size() > 0xFFFF) {
    mOk = false;
    return;
  }
  PutLE(text.size(), 2);
  PutLE(kind, 2);
  const auto b = AsBytes(text);
  mBytes.insert(mBytes.end(), b.begin(), b.end());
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
  for (std::size_t k = 0; k < n; ++k) list[k].mText->clear();
  while (Remaining() >= 4) {
    std::uint64_t size = 0;
    std::uint64_t kind = 0;
    GetLE(size, 2);
    GetLE(kind, 2);
    if (size == 0 || kind == 0) break;
    const bool runsPast = size > Remaining();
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
