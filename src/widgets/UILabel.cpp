/*
 * Breaks a label's text into lines, measures them and sizes the widget to the result. The setters
 * change a field and then reach ProcessText, which asks ComputeLayout for the printed size only in
 * the two overflow modes that resize; in the others the layout is made when something queries it.
 * ComputeLayout parses the markup into glyphs, lets LayoutAt wrap and measure them, and keeps the
 * result with a key of the fields it was made from. When one of those fields is written directly,
 * the next query sees that the key differs and lays out again.
 */
#include "widgets/UILabel.h"

#include <algorithm>
#include <cmath>

#include "widgets/TextMeasure.h"

namespace widgets {

void UILabel::SetText(std::string text) {
  if (text == mText) return;
  mText = std::move(text);
  ProcessText();
}

void UILabel::SetTextFormatArgs(std::string_view pattern, std::span<const engine::FormatArg> args) {
  engine::StringFormat::FormatInto(mFormatted, pattern, args);
  if (mFormatted == mText) return;
  mText.swap(mFormatted);
  ProcessText();
}

void UILabel::SetTextCopy(std::string_view text) {
  if (text == mText) return;
  mText.assign(text);
  ProcessText();
}

void UILabel::SetTextEscaped(std::string_view before, std::string_view text, std::string_view after) {
  // Built apart from mText, which the comparison below still needs unchanged.
  mFormatted.assign(before);
  FontMetrics::AppendEscapedMarkup(mFormatted, text);
  mFormatted.append(after);
  if (mFormatted == mText) return;
  mText.swap(mFormatted);
  ProcessText();
}

void UILabel::SetFont(std::string font) {
  // The font-metrics model ignores the font; the renderer's measure reads it (Zawgyi labels
  // are converted): with it, a new font lays the text out again.
  if (font != mFont && GetLayoutMeasure()) mHasLayout = false;
  mFont = std::move(font);
  ProcessText();
}

void UILabel::SetFontSize(int size) {
  mFontSize = std::max(1, size);
  ProcessText();
}

void UILabel::SetOverflow(Overflow o) {
  mOverflow = o;
  ProcessText();
}

void UILabel::SetWidth(int w) {
  UIWidget::SetWidth(w);
  // In ResizeFreely the width comes from the text, so a width set here does not change the layout
  // and stands only until ProcessText next overwrites it.
  if (mOverflow != Overflow::ResizeFreely) ProcessText();
}

namespace {

// The layout by the text engine that draws the labels. It wraps only where the picture does:
// a one-line label keeps one line.
void LayoutMeasured(const UILabel& label, UILabel::Layout& l, LayoutMeasure measure, int fontSize,
                    float wrapWidth) {
  // Kept per thread, so its room is reused over the repeated passes of shrinking.
  thread_local std::vector<MeasuredLine> measured;
  measure(l.glyphs, label.GetFont(), fontSize, label.mSpacingX, label.mMultiLine ? wrapWidth : 0, label.mMultiLine,
          measured);
  std::size_t n = measured.size();
  if (label.mMaxLineCount > 0) n = std::min(n, static_cast<std::size_t>(label.mMaxLineCount));
  // Spacing counts between lines only: three lines of height 20 with mSpacingY 4 make 68.
  auto heightOf = [&](std::size_t count) {
    float h = 0;
    for (std::size_t i = 0; i < count; ++i) h += measured[i].height;
    return count == 0 ? 0.0f : h + static_cast<float>(count - 1) * label.mSpacingY;
  };
  // Lines are dropped from the end, but the first one stays even when it is taller than the
  // widget.
  if (label.mOverflow == Overflow::ClampContent)
    while (n > 1 && heightOf(n) > static_cast<float>(label.GetHeight())) --n;
  for (std::size_t i = 0; i < n; ++i) {
    l.lines.push_back({measured[i].begin, measured[i].end});
    l.width = std::max(l.width, measured[i].width);
  }
  l.height = heightOf(n);
}

}  // namespace

// Rebuilds the lines and the size but leaves the glyphs alone, so ShrinkContent can call it for
// one font size after another on a single parse. An empty text ends with no lines and a size of 0
// by 0.
void UILabel::LayoutAt(Layout& l, int fontSize, float wrapWidth) const {
  l.fontSize = fontSize;
  l.lines.clear();
  l.width = l.height = 0;
  if (l.glyphs.empty()) return;
  if (const LayoutMeasure measure = GetLayoutMeasure()) {
    LayoutMeasured(*this, l, measure, fontSize, wrapWidth);
    return;
  }
  FontMetrics::WrapInto(l.glyphs, fontSize, static_cast<float>(mSpacingX), wrapWidth, mMultiLine, l.lines);
  // Lines are cut here and by the clamp before the width is taken, so a long line that is dropped
  // does not widen the label.
  if (mMaxLineCount > 0 && static_cast<int>(l.lines.size()) > mMaxLineCount) l.lines.resize(mMaxLineCount);
  auto heightOf = [&](std::size_t n) {
    return n == 0 ? 0.0f : static_cast<float>(n) * fontSize + static_cast<float>(n - 1) * mSpacingY;
  };
  if (mOverflow == Overflow::ClampContent) {
    while (l.lines.size() > 1 && heightOf(l.lines.size()) > static_cast<float>(mHeight)) l.lines.pop_back();
  }
  for (auto& line : l.lines)
    l.width = std::max(
        l.width, FontMetrics::Width(l.glyphs, line.begin, line.end, fontSize, static_cast<float>(mSpacingX)));
  l.height = heightOf(l.lines.size());
}

// Has to mirror the key that ComputeLayout stores: a new field that shapes the layout belongs in
// both places, or an outdated layout would be reused. Width and height count as 0 in the modes
// that do not read them. That way the height ProcessText sets in ResizeHeight does not invalidate
// the layout it was just taken from.
bool UILabel::KeyIsCurrent() const {
  const LayoutKey& k = mLayoutKey;
  const int width = mOverflow != Overflow::ResizeFreely ? mWidth : 0;
  const int height = mOverflow == Overflow::ClampContent || mOverflow == Overflow::ShrinkContent ? mHeight : 0;
  return k.text == mText && k.encoding == mSupportEncoding && k.multiLine == mMultiLine &&
         k.maxLineCount == mMaxLineCount && k.spacingX == mSpacingX && k.spacingY == mSpacingY &&
         k.fontSize == std::max(1, mFontSize) && k.overflow == mOverflow && k.width == width && k.height == height;
}

const UILabel::Layout& UILabel::ComputeLayout() const {
  // Compared in place: a copy of the text for every query would allocate for long texts.
  if (mHasLayout && KeyIsCurrent()) return mLayout;
  ++mLayoutPasses;
  Layout& l = mLayout;
  FontMetrics::ParseInto(mText, mSupportEncoding, l.glyphs);
  int size = std::max(1, mFontSize);
  if (mOverflow == Overflow::ResizeFreely) {
    LayoutAt(l, size, 0);
  } else {
    // Kept at 1 or more, because a wrap width of 0 is what ResizeFreely passes for no wrapping.
    float wrap = static_cast<float>(std::max(1, mWidth));
    LayoutAt(l, size, wrap);
    if (mOverflow == Overflow::ShrinkContent) {
      // Goes down one size at a time and stops at the first that fits, or at 1, where the text may
      // still be too large. From 20, a text that first fits at 17 takes four LayoutAt calls (20,
      // 19, 18, 17) and still counts as one pass.
      while (size > 1 && (l.height > static_cast<float>(mHeight) || l.width > wrap)) {
        --size;
        LayoutAt(l, size, wrap);
      }
    }
  }
  // Filled in place, so that the kept text's room is reused.
  LayoutKey& k = mLayoutKey;
  k.text.assign(mText);
  k.encoding = mSupportEncoding;
  k.multiLine = mMultiLine;
  k.maxLineCount = mMaxLineCount;
  k.spacingX = mSpacingX;
  k.spacingY = mSpacingY;
  k.fontSize = std::max(1, mFontSize);
  k.overflow = mOverflow;
  k.width = mOverflow != Overflow::ResizeFreely ? mWidth : 0;
  k.height = mOverflow == Overflow::ClampContent || mOverflow == Overflow::ShrinkContent ? mHeight : 0;
  mHasLayout = true;
  return mLayout;
}

engine::Vector2 UILabel::GetPrintedSize() const {
  const Layout& l = ComputeLayout();
  return {l.width, l.height};
}

std::vector<std::string> UILabel::GetPrintedLines() const {
  const Layout& l = ComputeLayout();
  std::vector<std::string> out;
  for (auto& line : l.lines) out.push_back(FontMetrics::EncodeGlyphs(l.glyphs, line.begin, line.end));
  return out;
}

std::string UILabel::GetPrintedText() const {
  std::string out;
  auto lines = GetPrintedLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

void UILabel::ProcessText() {
  // The other two modes fit the text to the widget, so its size is left alone.
  if (mOverflow != Overflow::ResizeFreely && mOverflow != Overflow::ResizeHeight) return;
  engine::Vector2 s = GetPrintedSize();
  // Rounded up so that the widget still holds the text: a printed width of 80.2 gives 81.
  if (mOverflow == Overflow::ResizeFreely) UIWidget::SetWidth(static_cast<int>(std::ceil(s.x)));
  UIWidget::SetHeight(static_cast<int>(std::ceil(s.y)));
}

void UILabel::Awake() {
  ProcessText();
  UIWidget::Awake();
}

std::string UILabel::DescribeContent() const { return GetPrintedText(); }

}  // namespace widgets
