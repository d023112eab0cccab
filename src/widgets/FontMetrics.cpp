#include "widgets/FontMetrics.h"

#include <algorithm>

namespace widgets {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Myanmar signs that draw over or under the letter before them take no advance.
bool IsMyanmarCombining(char32_t c) {
  if (c >= 0x102D && c <= 0x1030) return true;
  if (c >= 0x1032 && c <= 0x1037) return true;
  if (c == 0x1039 || c == 0x103A || c == 0x103D || c == 0x103E) return true;
  if (c >= 0x1058 && c <= 0x1059) return true;
  if (c >= 0x105E && c <= 0x1060) return true;
  if (c >= 0x1071 && c <= 0x1074) return true;
  if (c == 0x1082 || (c >= 0x1085 && c <= 0x1086) || c == 0x108D || c == 0x109D) return true;
  return false;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Each code point of the UTF-8 text in order, U+FFFD for every byte that starts no valid one.
template <class F>
void ForEachCodePoint(std::string_view s, F&& out) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out(char32_t{0xFFFD});
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (cb & 0x3F);
    }
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out(char32_t{0xFFFD});
      ++i;
      continue;
    }
    out(c);
    i += len;
  }
}

}  // namespace

std::vector<char32_t> FontMetrics::DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  ForEachCodePoint(s, [&](char32_t c) { out.push_back(c); });
  return out;
}

void FontMetrics::AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string FontMetrics::EncodeUtf8(const std::vector<char32_t>& codes) {
  std::string out;
  for (char32_t c : codes) AppendUtf8(out, c);
  return out;
}

std::string FontMetrics::EncodeGlyphs(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end && i < glyphs.size(); ++i) AppendUtf8(out, glyphs[i].code);
  return out;
}

std::vector<Glyph> FontMetrics::Parse(std::string_view text, bool encoding) {
  std::vector<Glyph> out;
  ParseInto(text, encoding, out);
  return out;
}

void FontMetrics::ParseInto(std::string_view text, bool encoding, std::vector<Glyph>& out) {
  out.clear();
  // Never more glyphs than bytes. The room is rounded up, so that a label whose number grows
  // by a digit or a separator (a count, a coin total) does not need more room each time.
  out.reserve((text.size() + 15) & ~std::size_t{15});
  int bold = 0, italic = 0, underline = 0, strike = 0;
  // The colours pushed by markup; the stack's room is kept from one text to the next.
  thread_local std::vector<engine::Color> colorStack;
  std::vector<engine::Color>& colors = colorStack;
  colors.clear();
  std::size_t i = 0;
  auto emit = [&](std::string_view chunk) {
    ForEachCodePoint(chunk, [&](char32_t c) {
      Glyph g;
      g.code = c;
      g.bold = bold > 0;
      g.italic = italic > 0;
      g.underline = underline > 0;
      g.strike = strike > 0;
      if (!colors.empty()) {
        g.color = colors.back();
        g.colored = true;
      }
      out.push_back(g);
    });
  };
  std::size_t plainStart = 0;
  while (i < text.size()) {
    if (!encoding || text[i] != '[') {
      ++i;
      continue;
    }
    // A tag has at most six characters: look no further for its end, so a text full of
    // brackets still parses in linear time.
    std::size_t close = text.substr(i + 1, 7).find(']');
    if (close != std::string_view::npos) close += i + 1;
    if (close == std::string_view::npos) {
      ++i;
      continue;
    }
    std::string_view tag = text.substr(i + 1, close - i - 1);
    static constexpr std::string_view kStyles[] = {"b", "/b", "i", "/i", "u", "/u", "s", "/s", "-"};
    bool isColor = tag.size() == 6 && std::all_of(tag.begin(), tag.end(), IsHex);
    if (!isColor && std::find(std::begin(kStyles), std::end(kStyles), tag) == std::end(kStyles)) {
      ++i;
      continue;
    }
    // The text before the tag keeps the styles in force before it.
    emit(text.substr(plainStart, i - plainStart));
    auto down = [](int& n) { n = n > 0 ? n - 1 : 0; };
    if (tag == "b")
      ++bold;
    else if (tag == "/b")
      down(bold);
    else if (tag == "i")
      ++italic;
    else if (tag == "/i")
      down(italic);
    else if (tag == "u")
      ++underline;
    else if (tag == "/u")
      down(underline);
    else if (tag == "s")
      ++strike;
    else if (tag == "/s")
      down(strike);
    else if (tag == "-") {
      if (!colors.empty()) colors.pop_back();
    } else {
      auto channel = [&](int k) {
        return static_cast<float>(HexValue(tag[k]) * 16 + HexValue(tag[k + 1])) / 255.0f;
      };
      colors.push_back(engine::Color(channel(0), channel(2), channel(4), 1));
    }
    i = close + 1;
    plainStart = i;
  }
  emit(text.substr(plainStart));
}

std::string FontMetrics::StripMarkup(std::string_view text) {
  auto glyphs = Parse(text, true);
  return EncodeGlyphs(glyphs, 0, glyphs.size());
}

std::string FontMetrics::EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscapedMarkup(out, text);
  return out;
}

void FontMetrics::AppendEscapedMarkup(std::string& out, std::string_view text) {
  // Each "[" is followed by an empty bold pair. The parser then sees "[[b" after the bracket,
  // which no tag is (no tag holds a "["), prints the bracket, and takes the pair, which opens
  // and closes bold and so changes no style. No bracket of the text can open a tag.
  static constexpr std::string_view kBreak = "[b][/b]";
  for (char c : text) {
    out += c;
    if (c == '[') out += kBreak;
  }
}

float FontMetrics::Advance(char32_t c, bool bold) {
  float a;
  if (c == '\n' || c == '\r' || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF)
    a = 0;
  else if (c == ' ')
    a = 0.28f;
  else if (c == '\t')
    a = 1.12f;
  else if (c < 0x80) {
    if (c >= '0' && c <= '9')
      a = 0.55f;
    else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
      a = 0.82f;
    else if (c == 'i' || c == 'l' || c == 'j' || c == 'I' || c == '!' || c == '.' || c == ',' || c == ':' ||
             c == ';' || c == '\'' || c == '|')
      a = 0.28f;
    else if (c >= 'A' && c <= 'Z')
      a = 0.64f;
    else if (c >= 'a' && c <= 'z')
      a = 0.52f;
    else
      a = 0.5f;
  } else if (c >= 0x1000 && c <= 0x109F) {
    a = IsMyanmarCombining(c) ? 0 : 0.62f;
  } else if (IsWide(c)) {
    a = 1.0f;
  } else if (c >= 0x0300 && c <= 0x036F) {
    a = 0;  // combining diacritics
  } else {
    a = 0.6f;
  }
  return bold ? a * 1.1f : a;
}

float FontMetrics::Width(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end, int fontSize,
                         float spacingX) {
  float w = 0;
  std::size_t n = 0;
  for (std::size_t i = begin; i < end && i < glyphs.size(); ++i) {
    float a = Advance(glyphs[i].code, glyphs[i].bold);
    if (a <= 0) continue;
    w += a * static_cast<float>(fontSize);
    ++n;
  }
  if (n > 1) w += spacingX * static_cast<float>(n - 1);
  return w;
}

std::vector<FontMetrics::Line> FontMetrics::Wrap(const std::vector<Glyph>& glyphs, int fontSize,
                                                 float spacingX, float maxWidth, bool multiLine) {
  std::vector<Line> lines;
  WrapInto(glyphs, fontSize, spacingX, maxWidth, multiLine, lines);
  return lines;
}

void FontMetrics::WrapInto(const std::vector<Glyph>& glyphs, int fontSize, float spacingX, float maxWidth,
                           bool multiLine, std::vector<Line>& lines) {
  lines.clear();
  std::size_t start = 0;
  auto wrapParagraph = [&](std::size_t begin, std::size_t end) {
    if (maxWidth <= 0) {
      lines.push_back({begin, end});
      return;
    }
    const float size = static_cast<float>(fontSize);
    std::size_t lineStart = begin;
    while (true) {
      // The longest prefix that fits, measured as it grows (the sums run as in Width).
      std::size_t fit = lineStart;
      float sum = 0;
      std::size_t drawn = 0;
      while (fit < end) {
        float a = Advance(glyphs[fit].code, glyphs[fit].bold);
        float nextSum = a > 0 ? sum + a * size : sum;
        std::size_t nextDrawn = a > 0 ? drawn + 1 : drawn;
        float width = nextDrawn > 1 ? nextSum + spacingX * static_cast<float>(nextDrawn - 1) : nextSum;
        if (width > maxWidth) break;
        sum = nextSum;
        drawn = nextDrawn;
        ++fit;
      }
      if (fit == end) {
        lines.push_back({lineStart, end});
        return;
      }
      // Cut after the last space when there is one.
      if (fit == lineStart) fit = lineStart + 1;  // one character wider than the line
      std::size_t cut = fit;
      for (std::size_t k = fit; k > lineStart; --k)
        if (glyphs[k - 1].code == ' ' || (k < end && glyphs[k].code == ' ')) {
          cut = glyphs[k - 1].code == ' ' ? k - 1 : k;
          break;
        }
      if (cut == lineStart) cut = fit;
      lines.push_back({lineStart, cut});
      lineStart = cut;
      while (lineStart < end && glyphs[lineStart].code == ' ') ++lineStart;
      if (lineStart >= end) return;
    }
  };
  for (std::size_t i = 0; i <= glyphs.size(); ++i) {
    if (i == glyphs.size() || (multiLine && glyphs[i].code == '\n')) {
      wrapParagraph(start, i);
      start = i + 1;
    }
  }
}

}  // namespace widgets
