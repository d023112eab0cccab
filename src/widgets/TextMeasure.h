#pragma once
// The text engine labels are measured by. The renderer fills it where it is linked, so that
// labels wrap, shrink, clamp and size themselves as the picture shows them; without it the
// font-metrics model (FontMetrics) measures.

#include <cstddef>
#include <string>
#include <vector>

#include "widgets/FontMetrics.h"

namespace widgets {

// A laid-out line: a range of glyphs (newlines excluded), its width and height in pixels.
struct MeasuredLine {
  std::size_t begin, end;
  float width, height;
};
// The lines of the glyphs of a label in `font` at a font size with letter spacing, wrapped at
// maxWidth when it is > 0, one paragraph when multiLine is off. The font says how the text is
// drawn (Zawgyi Burmese is converted first), so it is measured the same way. Labels are laid out
// on the main thread only, and the measure is called there only (it keeps its results).
using LayoutMeasure = void (*)(const std::vector<Glyph>& glyphs, const std::string& font, int fontSize,
                               int spacingX, float maxWidth, bool multiLine, std::vector<MeasuredLine>& lines);

// Set once when the program loads, before any label lays out; not reset between tests.
void SetLayoutMeasure(LayoutMeasure measure);
LayoutMeasure GetLayoutMeasure();

}  // namespace widgets
