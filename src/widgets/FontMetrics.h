#pragma once
// The toolkit's text model: inline markup and a font-metrics model that gives every
// character an advance proportional to the font size. Good enough for layout arithmetic
// (label widths, wrapping, row heights); nothing is rasterised.
//
// Markup: [b] [/b] bold, [i] [/i] italic, [u] [/u] underline, [s] [/s] strike-through,
// [RRGGBB] colour (pushed), [-] back to the previous colour. Styles nest: each opening tag
// counts, its closing tag uncounts. Any other bracketed text is printed as it stands.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace widgets {

struct Glyph {
  char32_t code = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  engine::Color color = engine::Color::White();
  bool colored = false;  // colour set by markup
};

class FontMetrics {
 public:
  // Characters with their styles; markup tags are consumed when encoding is on.
  static std::vector<Glyph> Parse(std::string_view text, bool encoding = true);
  // The same into a list of the caller's, whose room is kept (labels lay out again and again).
  static void ParseInto(std::string_view text, bool encoding, std::vector<Glyph>& out);
  // The text without its markup.
  static std::string StripMarkup(std::string_view text);
  // Text that, placed anywhere in text with markup on, prints exactly as given and leaves
  // the styles around it as they were: for what players write (names, chat, mail).
  static std::string EscapeMarkup(std::string_view text);
  // The same, appended to out (its room reused).
  static void AppendEscapedMarkup(std::string& out, std::string_view text);
  // Advance of one character, in units of the font size (bold is wider).
  static float Advance(char32_t code, bool bold);
  // Width in pixels of glyphs [begin, end) at a font size, with extra spacing after each.
  static float Width(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end, int fontSize,
                     float spacingX = 0);
  // Lines as [begin, end) ranges of glyphs (newlines excluded). With maxWidth > 0 lines
  // wrap at spaces, or anywhere when a word alone is too wide (scripts without spaces).
  // Each line is measured once as it grows, so the time is linear in the glyphs.
  struct Line {
    std::size_t begin, end;
  };
  static std::vector<Line> Wrap(const std::vector<Glyph>& glyphs, int fontSize, float spacingX,
                                float maxWidth, bool multiLine);
  // The same into a list of the caller's, whose room is kept.
  static void WrapInto(const std::vector<Glyph>& glyphs, int fontSize, float spacingX, float maxWidth,
                       bool multiLine, std::vector<Line>& lines);

  // UTF-8 helpers; invalid bytes read as U+FFFD.
  static std::vector<char32_t> DecodeUtf8(std::string_view text);
  static void AppendUtf8(std::string& out, char32_t code);
  static std::string EncodeUtf8(const std::vector<char32_t>& codes);
  static std::string EncodeGlyphs(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end);
};

}  // namespace widgets
