#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "widgets/FontMetrics.h"
#include "widgets/UILabel.h"

using engine::GameObject;
using widgets::FontMetrics;
using widgets::Overflow;
using widgets::UILabel;

namespace {

class LabelTest : public engine::testing::EngineTest {
 protected:
  UILabel& Label(const std::string& text, int fontSize = 20) {
    auto& l = GameObject::Create("Label").AddComponent<UILabel>();
    l.SetFontSize(fontSize);
    l.SetText(text);
    return l;
  }
};

TEST_F(LabelTest, MarkupIsStrippedFromThePrintedWidth) {
  struct Case {
    const char* marked;
    const char* plain;
  };
  const Case cases[] = {
      {"[i]Hello[/i] world", "Hello world"},
      {"[u]under[/u][s]strike[/s]", "understrike"},
      {"[FF0000]red[-] and [00ff00]green[-]", "red and green"},
      {"[FF0000]a[00FF00]b[-]c[-]d", "abcd"},
      {"[i][u]nested[/u][/i]", "nested"},
      {"[-][/i]stray closers", "stray closers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked);
    EXPECT_EQ(FontMetrics::StripMarkup(c.marked), c.plain);
    EXPECT_FLOAT_EQ(Label(c.marked).GetPrintedWidth(), Label(c.plain).GetPrintedWidth());
    EXPECT_EQ(Label(c.marked).GetPrintedText(), c.plain);
  }
}

TEST_F(LabelTest, BracketsThatAreNoTagsStayText) {
  EXPECT_EQ(FontMetrics::StripMarkup("[x] [12345] [GGGGGG] [b"), "[x] [12345] [GGGGGG] [b");
  auto& l = Label("[b]bold[/b]");
  l.mSupportEncoding = false;
  EXPECT_EQ(l.GetPrintedText(), "[b]bold[/b]");
}

TEST_F(LabelTest, NestedStylesCountTheirTags) {
  auto glyphs = FontMetrics::Parse("[b]a[b]b[/b]c[/b]d[FF0000]e[0000FF]f[-]g[-]h");
  ASSERT_EQ(glyphs.size(), 8u);
  const bool bold[] = {true, true, true, false, false, false, false, false};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(glyphs[i].bold, bold[i]) << i;
  EXPECT_FALSE(glyphs[3].colored);
  EXPECT_EQ(glyphs[4].color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(glyphs[5].color, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(glyphs[6].color, engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(glyphs[7].colored);
}

TEST_F(LabelTest, BoldPrintsWider) {
  EXPECT_GT(Label("[b]Gold 100[/b]").GetPrintedWidth(), Label("Gold 100").GetPrintedWidth());
  EXPECT_GT(Label("[b][i]x[/i][/b]").GetPrintedWidth(), Label("[i]x[/i]").GetPrintedWidth());
}

TEST_F(LabelTest, PrintedWidthGrowsWithTextAndFontSize) {
  float shortText = Label("12").GetPrintedWidth();
  float longText = Label("1234").GetPrintedWidth();
  EXPECT_GT(shortText, 0);
  EXPECT_FLOAT_EQ(longText, 2 * shortText);
  EXPECT_FLOAT_EQ(Label("12", 40).GetPrintedWidth(), 2 * shortText);
  // Wide scripts take a full em; Burmese marks over a letter take nothing.
  EXPECT_FLOAT_EQ(Label("\xe4\xb8\xad\xe6\x96\x87", 20).GetPrintedWidth(), 40);
  EXPECT_FLOAT_EQ(Label("\xe1\x80\x80\xe1\x80\xad").GetPrintedWidth(),
                  Label("\xe1\x80\x80").GetPrintedWidth());
}

TEST_F(LabelTest, ResizingLabelTakesThePrintedSize) {
  auto& l = Label("1234");
  EXPECT_EQ(l.GetWidth(), static_cast<int>(std::ceil(l.GetPrintedWidth())));
  EXPECT_EQ(l.GetHeight(), 20);
  l.SetText("12345678");
  EXPECT_EQ(l.GetWidth(), static_cast<int>(std::ceil(l.GetPrintedWidth())));
}

TEST_F(LabelTest, MultiLineTextIsAsWideAsItsWidestLine) {
  auto& l = Label("[b]12[/b]\n1234\n1");
  l.mSpacingY = 4;
  EXPECT_FLOAT_EQ(l.GetPrintedWidth(), Label("1234").GetPrintedWidth());
  EXPECT_FLOAT_EQ(l.GetPrintedHeight(), 3 * 20 + 2 * 4);
  EXPECT_EQ(l.GetPrintedLines(), (std::vector<std::string>{"12", "1234", "1"}));
  l.mMultiLine = false;
  EXPECT_EQ(l.GetPrintedLines().size(), 1u);
}

TEST_F(LabelTest, WrapsAtTheWidthAndGrowsOrClamps) {
  auto& l = Label("");
  l.SetOverflow(Overflow::ResizeHeight);
  l.SetWidth(static_cast<int>(std::ceil(Label("aaaa bbbb").GetPrintedWidth())));
  l.SetText("aaaa bbbb cccc dddd");
  EXPECT_EQ(l.GetPrintedLines(), (std::vector<std::string>{"aaaa bbbb", "cccc dddd"}));
  EXPECT_EQ(l.GetHeight(), 40);
  // Text without spaces breaks where the line is full.
  l.SetText("\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad");
  l.SetWidth(45);
  EXPECT_EQ(l.GetPrintedLines().size(), 3u);
  l.SetOverflow(Overflow::ClampContent);
  l.SetHeight(45);
  EXPECT_EQ(l.GetPrintedLines().size(), 2u);
  l.SetOverflow(Overflow::ShrinkContent);
  EXPECT_LT(l.GetFinalFontSize(), 20);
  EXPECT_LE(l.GetPrintedHeight(), 45);
}

TEST_F(LabelTest, InvalidUtf8IsReadAsReplacementCharacters) {
  auto codes = FontMetrics::DecodeUtf8("a\xff\xc3(b\xe2\x82");
  EXPECT_EQ(codes, (std::vector<char32_t>{'a', 0xFFFD, 0xFFFD, '(', 'b', 0xFFFD, 0xFFFD}));
}

}  // namespace
