/*
 * Exercises how a UILabel turns marked-up text into printed text, size and lines, together with
 * the FontMetrics functions for parsing, measuring and wrapping. Text is decoded and parsed into
 * styled glyphs, and the glyphs are wrapped into begin/end ranges whose widths are measured.
 * Expected sizes are mostly relations between labels or multiples of the font size. The caching
 * tests read GetLayoutPasses before and after a group of queries, so the order of changes, queries
 * and counter reads matters in them.
 */
#include <gtest/gtest.h>

#include <functional>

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
  // The default size of 20 is what the literal heights and em widths in the tests below are based
  // on.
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
  // Each piece just misses being a tag: an unknown letter, five digits where a colour has six,
  // letters that are no hex digits, and a bracket left open.
  EXPECT_EQ(FontMetrics::StripMarkup("[x] [12345] [GGGGGG] [b"), "[x] [12345] [GGGGGG] [b");
  auto& l = Label("[b]bold[/b]");
  l.mSupportEncoding = false;
  EXPECT_EQ(l.GetPrintedText(), "[b]bold[/b]");
}

TEST_F(LabelTest, NestedStylesCountTheirTags) {
  auto glyphs = FontMetrics::Parse("[b]a[b]b[/b]c[/b]d[FF0000]e[0000FF]f[-]g[-]h");
  ASSERT_EQ(glyphs.size(), 8u);
  // Bold is a depth, not a switch: it is 1 at a, 2 at b, 1 again at c after the first closer, and
  // 0 from d on.
  const bool bold[] = {true, true, true, false, false, false, false, false};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(glyphs[i].bold, bold[i]) << i;
  EXPECT_FALSE(glyphs[3].colored);
  EXPECT_EQ(glyphs[4].color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(glyphs[5].color, engine::Color(0, 0, 1, 1));
  // Colours nest as a stack: the first [-] drops blue and uncovers red for g, the second leaves h
  // without a colour.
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
  // Exact doubling holds because the digits share one width and nothing is added per text or
  // between letters here.
  EXPECT_FLOAT_EQ(longText, 2 * shortText);
  EXPECT_FLOAT_EQ(Label("12", 40).GetPrintedWidth(), 2 * shortText);
  // Wide scripts take a full em; Burmese marks over a letter take nothing.
  EXPECT_FLOAT_EQ(Label("\xe4\xb8\xad\xe6\x96\x87", 20).GetPrintedWidth(), 40);
  // The second text is the same letter followed by a combining vowel sign, which must add no
  // width.
  EXPECT_FLOAT_EQ(Label("\xe1\x80\x80\xe1\x80\xad").GetPrintedWidth(),
                  Label("\xe1\x80\x80").GetPrintedWidth());
}

TEST_F(LabelTest, ResizingLabelTakesThePrintedSize) {
  auto& l = Label("1234");
  // The widget's width is a whole number, so the printed width is rounded up; rounding down would
  // leave the text wider than its label.
  EXPECT_EQ(l.GetWidth(), static_cast<int>(std::ceil(l.GetPrintedWidth())));
  EXPECT_EQ(l.GetHeight(), 20);
  l.SetText("12345678");
  EXPECT_EQ(l.GetWidth(), static_cast<int>(std::ceil(l.GetPrintedWidth())));
}

TEST_F(LabelTest, MultiLineTextIsAsWideAsItsWidestLine) {
  auto& l = Label("[b]12[/b]\n1234\n1");
  l.mSpacingY = 4;
  EXPECT_FLOAT_EQ(l.GetPrintedWidth(), Label("1234").GetPrintedWidth());
  // Spacing counts between lines and not after the last one: three lines of 20 and two gaps of 4
  // give 68.
  EXPECT_FLOAT_EQ(l.GetPrintedHeight(), 3 * 20 + 2 * 4);
  EXPECT_EQ(l.GetPrintedLines(), (std::vector<std::string>{"12", "1234", "1"}));
  l.mMultiLine = false;
  EXPECT_EQ(l.GetPrintedLines().size(), 1u);
}

TEST_F(LabelTest, WrapsAtTheWidthAndGrowsOrClamps) {
  auto& l = Label("");
  l.SetOverflow(Overflow::ResizeHeight);
  // Rounded up so that "aaaa bbbb" just fits on one line, while a third word does not.
  l.SetWidth(static_cast<int>(std::ceil(Label("aaaa bbbb").GetPrintedWidth())));
  l.SetText("aaaa bbbb cccc dddd");
  EXPECT_EQ(l.GetPrintedLines(), (std::vector<std::string>{"aaaa bbbb", "cccc dddd"}));
  EXPECT_EQ(l.GetHeight(), 40);
  // Text without spaces breaks where the line is full.
  l.SetText("\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad");
  // Two 20-wide characters take 40 of the 45 and a third would need 60, so six characters make
  // three lines.
  l.SetWidth(45);
  EXPECT_EQ(l.GetPrintedLines().size(), 3u);
  l.SetOverflow(Overflow::ClampContent);
  // Three lines need 60, so clamping to 45 keeps two of them. Shrinking must instead lower the
  // font size until the text fits the height.
  l.SetHeight(45);
  EXPECT_EQ(l.GetPrintedLines().size(), 2u);
  l.SetOverflow(Overflow::ShrinkContent);
  EXPECT_LT(l.GetFinalFontSize(), 20);
  EXPECT_LE(l.GetPrintedHeight(), 45);
}

TEST_F(LabelTest, InvalidUtf8IsReadAsReplacementCharacters) {
  auto codes = FontMetrics::DecodeUtf8("a\xff\xc3(b\xe2\x82");
  // Bad bytes are replaced one for one: \xff can start nothing, \xc3 lacks its continuation byte
  // but leaves the "(" after it intact, and the cut-off \xe2\x82 at the end gives two
  // replacements.
  EXPECT_EQ(codes, (std::vector<char32_t>{'a', 0xFFFD, 0xFFFD, '(', 'b', 0xFFFD, 0xFFFD}));
}

// Size, line and dump queries reuse the layout; a change of anything it depends on, made
// through a setter or straight on a field, lays it out again, once.
TEST_F(LabelTest, RepeatedQueriesLayTheTextOutOnce) {
  auto& l = Label("");
  l.mOverflow = Overflow::ShrinkContent;
  l.SetDimensions(300, 60);
  std::string text;
  for (int i = 0; i < 120; ++i) text += "word" + std::to_string(i) + " ";
  l.SetText(text);
  // Read after SetText and before the first query, so the one pass expected below is the one that
  // GetPrintedHeight triggers.
  int passes = l.GetLayoutPasses();
  float height = l.GetPrintedHeight();
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(l.GetPrintedHeight(), height);
    l.GetPrintedWidth();
    l.GetPrintedLines();
    l.DescribeContent();
    l.GetFinalFontSize();
  }
  EXPECT_EQ(l.GetLayoutPasses(), passes + 1);
  passes = l.GetLayoutPasses();
  EXPECT_LT(l.GetFinalFontSize(), 20);
  EXPECT_LE(l.GetPrintedHeight(), 60);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"text", [&] { l.SetText(text + "more"); }},
      {"width", [&] { l.SetWidth(200); }},
      {"height", [&] { l.SetHeight(90); }},
      {"font size", [&] { l.SetFontSize(30); }},
      {"encoding field", [&] { l.mSupportEncoding = false; }},
      {"spacing field", [&] { l.mSpacingY = 3; }},
      {"line limit field", [&] { l.mMaxLineCount = 2; }},
  };
  // The changes pile up on the same label, and each sets a value that differs from the current
  // one. The counter is read again after every step, so each change must cost exactly one pass of
  // its own.
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    l.GetPrintedSize();
    l.GetPrintedText();
    EXPECT_EQ(l.GetLayoutPasses(), passes + 1);
    passes = l.GetLayoutPasses();
  }
  // A font name is no part of the metrics.
  l.SetFont("Zawgyi");
  l.GetPrintedSize();
  EXPECT_EQ(l.GetLayoutPasses(), passes);
  // A label that takes its size from its text lays out once per change, not once more for
  // the size it then took.
  auto& free = Label("Gold 100");
  // SetText changes the label's own width as well as its text. The count shows that this new width
  // does not make the kept layout stale.
  int before = free.GetLayoutPasses();
  free.SetText("Gold 2000");
  free.GetPrintedSize();
  free.DescribeContent();
  EXPECT_EQ(free.GetLayoutPasses(), before + 1);
}

// Parsing and wrapping into kept lists give what the plain calls give, whatever the lists held.
TEST_F(LabelTest, KeptListsParseAndWrapAsNewOnes) {
  const std::string texts[] = {
      "[FF0000]Gold [b]12,345[/b][-] and more words to wrap at the width", "", "plain", "[u]a\nb[/u] [00FF00]c",
      "[b]" + std::string(80, 'y') + "[/b] tail"};
  // Both lists start longer than any result and filled with leftovers, and then carry over from
  // one combination to the next. Entries that were not cleared or overwritten would show up as a
  // wrong size or wrong values.
  std::vector<widgets::Glyph> glyphs(500);
  std::vector<FontMetrics::Line> lines(50, FontMetrics::Line{3, 4});
  for (const std::string& text : texts)
    for (bool encoding : {true, false})
      for (float width : {0.0f, 60.0f, 200.0f}) {
        SCOPED_TRACE(testing::Message() << text << " " << encoding << " " << width);
        auto fresh = FontMetrics::Parse(text, encoding);
        FontMetrics::ParseInto(text, encoding, glyphs);
        ASSERT_EQ(glyphs.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) {
          EXPECT_EQ(glyphs[i].code, fresh[i].code);
          EXPECT_EQ(glyphs[i].bold, fresh[i].bold);
          EXPECT_EQ(glyphs[i].underline, fresh[i].underline);
          EXPECT_EQ(glyphs[i].colored, fresh[i].colored);
          EXPECT_EQ(glyphs[i].color, fresh[i].color);
        }
        auto freshLines = FontMetrics::Wrap(fresh, 20, 1, width, true);
        FontMetrics::WrapInto(glyphs, 20, 1, width, true, lines);
        ASSERT_EQ(lines.size(), freshLines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
          EXPECT_EQ(lines[i].begin, freshLines[i].begin);
          EXPECT_EQ(lines[i].end, freshLines[i].end);
        }
      }
}

// Greedy wrapping: every line fits and the next word would not have fitted on it.
TEST_F(LabelTest, EveryWrappedLineIsAsFullAsItCanBe) {
  std::string text;
  for (int i = 0; i < 400; ++i) {
    if (i) text += ' ';
    // Word lengths run through 1 to 9 in a mixed order: i = 0, 1, 2, 3 gives 1, 8, 6, 4.
    text += std::string(static_cast<std::size_t>(1 + i * 7 % 9), static_cast<char>('a' + i % 26));
  }
  auto glyphs = FontMetrics::Parse(text);
  for (float width : {80.0f, 150.0f, 333.0f}) {
    SCOPED_TRACE(width);
    auto lines = FontMetrics::Wrap(glyphs, 20, 1, width, true);
    ASSERT_GT(lines.size(), 5u);
    std::size_t covered = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const auto& line = lines[k];
      EXPECT_LE(FontMetrics::Width(glyphs, line.begin, line.end, 20, 1), width);
      EXPECT_NE(glyphs[line.begin].code, U' ');
      EXPECT_NE(glyphs[line.end - 1].code, U' ');
      // Only spaces are dropped between lines.
      for (std::size_t i = covered; i < line.begin; ++i) EXPECT_EQ(glyphs[i].code, U' ');
      // Ranges are half-open, so end is the first glyph not yet accounted for; the next line's
      // check starts there and accepts nothing but spaces up to its begin.
      covered = line.end;
      if (k + 1 == lines.size()) continue;
      // Finds the end of the next line's first word. Measured from this line's begin, the stretch
      // up to there must be too wide, or the word should have stayed on this line. The last line
      // has no successor and is skipped above.
      std::size_t nextWordEnd = lines[k + 1].begin;
      while (nextWordEnd < glyphs.size() && glyphs[nextWordEnd].code != U' ') ++nextWordEnd;
      EXPECT_GT(FontMetrics::Width(glyphs, line.begin, nextWordEnd, 20, 1), width);
    }
    EXPECT_EQ(lines.back().end, glyphs.size());
  }
  // Letters without spaces break where the line is full: each line one letter short of too wide.
  auto letters = FontMetrics::Parse(std::string(300, 'x'));
  auto lines = FontMetrics::Wrap(letters, 20, 0, 100, true);
  ASSERT_GT(lines.size(), 10u);
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    EXPECT_EQ(lines[k].end, lines[k + 1].begin);
    EXPECT_LE(FontMetrics::Width(letters, lines[k].begin, lines[k].end, 20), 100);
    // Reading one glyph past the end stays in range because the loop stops before the last line.
    EXPECT_GT(FontMetrics::Width(letters, lines[k].begin, lines[k].end + 1, 20), 100);
  }
}

// A text full of brackets parses as text.
TEST_F(LabelTest, UnclosedBracketsStayText) {
  std::string text(5000, '[');
  text += "[b]x";
  auto glyphs = FontMetrics::Parse(text);
  // The 5000 brackets stay as glyphs, [b] becomes a style and x is the last glyph. The bracket
  // directly before [b] must not keep that tag from being recognised.
  ASSERT_EQ(glyphs.size(), 5001u);
  EXPECT_TRUE(glyphs.back().bold);
  EXPECT_FALSE(glyphs.front().bold);
}

}  // namespace
