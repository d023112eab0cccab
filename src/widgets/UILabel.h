#pragma once
// A text widget with inline markup (see FontMetrics). Its printed size comes from the font
// metrics model: width of the widest line, height of its lines at the font size. The layout
// is kept until something it depends on changes (the text and the fields that shape it, set
// through the setters or directly), so repeated size, line and dump queries reuse it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/StringFormat.h"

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
  // The text the composite formatter makes of pattern and args (engine::StringFormat),
  // formatted into a text the label keeps: a value that changes every frame allocates nothing
  // once the kept room suffices. Unchanged text changes nothing, as with SetText.
  template <typename... Args>
  void SetTextFormat(std::string_view pattern, const Args&... args) {
    const engine::FormatArg list[] = {engine::FormatArg(args)..., engine::FormatArg()};
    SetTextFormatArgs(pattern, std::span<const engine::FormatArg>(list, sizeof...(Args)));
  }
  void SetTextFormatArgs(std::string_view pattern, std::span<const engine::FormatArg> args);
  // A text copied into the label's own (its room reused), for texts made elsewhere.
  void SetTextCopy(std::string_view text);
  // Text a player wrote, its markup escaped (FontMetrics::EscapeMarkup), between two texts
  // whose markup counts; written into the label's own text as SetTextFormat does.
  void SetTextEscaped(std::string_view before, std::string_view text, std::string_view after = {});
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
  // The layout for the label as it stands now; the reference holds until the next change.
  const Layout& ComputeLayout() const;
  // How many times the text was laid out (shrinking through font sizes counts once).
  int GetLayoutPasses() const { return mLayoutPasses; }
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
  // What the layout depends on; width and height only for the overflows that read them.
  struct LayoutKey {
    std::string text;
    bool encoding = true;
    bool multiLine = true;
    int maxLineCount = 0;
    int spacingX = 0;
    int spacingY = 0;
    int fontSize = 0;
    Overflow overflow = Overflow::ResizeFreely;
    int width = 0;
    int height = 0;
    bool operator==(const LayoutKey&) const = default;
  };
  bool KeyIsCurrent() const;
  // Lines and size of parsed glyphs at one font size.
  void LayoutAt(Layout& l, int fontSize, float wrapWidth) const;

  // The next text is formatted here, then swapped with mText: both keep their room.
  std::string mFormatted;
  mutable Layout mLayout;
  mutable LayoutKey mLayoutKey;
  mutable bool mHasLayout = false;
  mutable int mLayoutPasses = 0;
};

}  // namespace widgets
