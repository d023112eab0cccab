#pragma once
// A text widget with inline markup (see FontMetrics). Its printed size comes from the font
// metrics model: width of the widest line, height of its lines at the font size.

#include <string>
#include <vector>

#include "widgets/FontMetrics.h"
#include "widgets/UIWidget.h"

namespace widgets {

// How the text fits the widget: ResizeFreely sizes the widget to the text on one line per
// paragraph; ResizeHeight wraps at the widget's width and grows its height; ClampContent
// wraps and drops the lines that do not fit the height; ShrinkContent wraps and lowers the
// font size until the text fits.
enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

class UILabel : public engine::Cloneable<UILabel, UIWidget> {
 public:
  std::string mText;
  std::string mFont;
  int mFontSize = 20;
  bool mSupportEncoding = true;
  bool mMultiLine = true;
  int mMaxLineCount = 0;  // 0: no limit
  int mSpacingX = 0;
  int mSpacingY = 0;
  Overflow mOverflow = Overflow::ResizeFreely;

  const std::string& GetText() const { return mText; }
  void SetText(std::string text);
  const std::string& GetFont() const { return mFont; }
  void SetFont(std::string font);
  int GetFontSize() const { return mFontSize; }
  void SetFontSize(int size);
  void SetOverflow(Overflow o);
  void SetWidth(int w) override;

  struct Layout {
    std::vector<Glyph> glyphs;
    std::vector<FontMetrics::Line> lines;
    int fontSize = 0;
    float width = 0;
    float height = 0;
  };
  Layout ComputeLayout() const;
  // Size of the text as printed, markup excluded.
  engine::Vector2 GetPrintedSize() const;
  float GetPrintedWidth() const { return GetPrintedSize().x; }
  float GetPrintedHeight() const { return GetPrintedSize().y; }
  // The printed lines, markup stripped.
  std::vector<std::string> GetPrintedLines() const;
  std::string GetPrintedText() const;
  // The font size after shrinking to fit.
  int GetFinalFontSize() const { return ComputeLayout().fontSize; }

  // Brings the widget's size in line with the text (for the resizing overflows).
  void ProcessText();
  void Awake() override;

  std::string GetKindName() const override { return "UILabel"; }
  std::string DescribeContent() const override;

 private:
  Layout LayoutAt(int fontSize, float wrapWidth) const;
};

}  // namespace widgets
