#include "widgets/UILabel.h"

#include <algorithm>
#include <cmath>

namespace widgets {

void UILabel::SetText(std::string text) {
  if (text == mText) return;
  mText = std::move(text);
  ProcessText();
}

void UILabel::SetFont(std::string font) {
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
  if (mOverflow != Overflow::ResizeFreely) ProcessText();
}

UILabel::Layout UILabel::LayoutAt(int fontSize, float wrapWidth) const {
  Layout l;
  l.fontSize = fontSize;
  l.glyphs = FontMetrics::Parse(mText, mSupportEncoding);
  if (l.glyphs.empty()) return l;
  l.lines = FontMetrics::Wrap(l.glyphs, fontSize, static_cast<float>(mSpacingX), wrapWidth, mMultiLine);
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
  return l;
}

UILabel::Layout UILabel::ComputeLayout() const {
  int size = std::max(1, mFontSize);
  if (mOverflow == Overflow::ResizeFreely) return LayoutAt(size, 0);
  float wrap = static_cast<float>(std::max(1, mWidth));
  Layout l = LayoutAt(size, wrap);
  if (mOverflow == Overflow::ShrinkContent) {
    while (size > 1 && (l.height > static_cast<float>(mHeight) || l.width > wrap)) {
      --size;
      l = LayoutAt(size, wrap);
    }
  }
  return l;
}

engine::Vector2 UILabel::GetPrintedSize() const {
  Layout l = ComputeLayout();
  return {l.width, l.height};
}

std::vector<std::string> UILabel::GetPrintedLines() const {
  Layout l = ComputeLayout();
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
  if (mOverflow != Overflow::ResizeFreely && mOverflow != Overflow::ResizeHeight) return;
  engine::Vector2 s = GetPrintedSize();
  if (mOverflow == Overflow::ResizeFreely) UIWidget::SetWidth(static_cast<int>(std::ceil(s.x)));
  UIWidget::SetHeight(static_cast<int>(std::ceil(s.y)));
}

void UILabel::Awake() {
  ProcessText();
  UIWidget::Awake();
}

std::string UILabel::DescribeContent() const { return GetPrintedText(); }

}  // namespace widgets
