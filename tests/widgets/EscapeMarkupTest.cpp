/*
 * Checks that text passed through FontMetrics::EscapeMarkup prints as typed even where it reads
 * like label markup. The escaped string takes two paths, through StripMarkup and Parse directly
 * and through a UILabel that gets it as its text, and both must give the input back. One test also
 * sets an escaped name between real tags, so that the glyph styles inside and around it show
 * whether the name leaked into the markup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "widgets/FontMetrics.h"
#include "widgets/UILabel.h"

using engine::GameObject;
using widgets::FontMetrics;
using widgets::Glyph;
using widgets::UILabel;

namespace {

class EscapeMarkupTest : public engine::testing::EngineTest {
 protected:
  UILabel& Label(const std::string& text) {
    auto& l = GameObject::Create("Label").AddComponent<UILabel>();
    l.SetText(text);
    return l;
  }
};

// Compares styling alone and leaves the character code out, so a parsed glyph can be held against
// a bare Glyph{} that stands for plain text.
bool SameStyle(const Glyph& a, const Glyph& b) {
  return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.strike == b.strike &&
         a.colored == b.colored && a.color == b.color;
}

// Texts players may type that look like markup, or nearly.
const std::vector<std::string> kTyped = {"[ff0000]x",
                                         "[-]",
                                         "[b]bold[/b]",
                                         "[/b][/i][/u][/s]",
                                         "[",
                                         "]",
                                         "[[",
                                         "[[b]]",
                                         "[]",
                                         "a[b",
                                         "[FF0000][-][-]",
                                         "[i][u]",
                                         "[s]x[/s]",
                                         "x[0000FF",
                                         "[[-]]",
                                         "[b][b][b]",
                                         "\\[b]",
                                         "plain name",
                                         "",
                                         "[\xE1\x80\x80]"};

TEST_F(EscapeMarkupTest, AnEscapedTextPrintsExactlyAsTypedAndUnstyled) {
  for (const std::string& typed : kTyped) {
    SCOPED_TRACE(typed);
    const std::string escaped = FontMetrics::EscapeMarkup(typed);
    EXPECT_EQ(FontMetrics::StripMarkup(escaped), typed);
    EXPECT_EQ(Label(escaped).GetPrintedText(), typed);
    // An empty text yields no glyphs, so for it the two comparisons above do the checking.
    for (const Glyph& g : FontMetrics::Parse(escaped)) EXPECT_TRUE(SameStyle(g, Glyph{})) << char(g.code);
  }
}

// A nickname in bold inside a coloured span: the name prints as typed, every one of its
// characters in the styles of the span around it, and the styles after it are those the
// markup around it gives.
TEST_F(EscapeMarkupTest, TheStylesAroundAnEscapedNameStayAsTheyWere) {
  // Unescaped, the leading [-] would end the green and the [/b] would end the bold of the span
  // around the name.
  const std::string name = "[-]Ko[b] [FF0000]Aung[/b][i]";
  const std::string text = "[00FF00]<[b]" + FontMetrics::EscapeMarkup(name) + "[/b]>[-]!";
  UILabel& label = Label(text);
  EXPECT_EQ(label.GetPrintedText(), "<" + name + ">!");

  const std::vector<Glyph> glyphs = FontMetrics::Parse(text);
  // The name is ASCII, so its 28 bytes are 28 glyphs; "<", ">" and "!" make 31. The name therefore
  // fills indices 1 to 28.
  ASSERT_EQ(glyphs.size(), name.size() + 3);
  Glyph green;
  green.colored = true;
  green.color = engine::Color(0, 1, 0, 1);
  Glyph greenBold = green;
  greenBold.bold = true;
  EXPECT_TRUE(SameStyle(glyphs.front(), green));
  for (std::size_t i = 1; i <= name.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(SameStyle(glyphs[i], greenBold));
  }
  EXPECT_TRUE(SameStyle(glyphs[name.size() + 1], green));  // ">" after "[/b]": still green, not bold
  EXPECT_TRUE(SameStyle(glyphs.back(), Glyph{}));          // "!" after "[-]": plain
}

TEST_F(EscapeMarkupTest, EscapingTwiceShowsTheEscapedTextAndTextWithoutBracketsIsUnchanged) {
  EXPECT_EQ(FontMetrics::EscapeMarkup("no brackets ]"), "no brackets ]");
  const std::string once = FontMetrics::EscapeMarkup("[b]");
  // Stripping undoes one level of escaping, so after two the first escaped form is what shows.
  EXPECT_EQ(FontMetrics::StripMarkup(FontMetrics::EscapeMarkup(once)), once);
}

}  // namespace
