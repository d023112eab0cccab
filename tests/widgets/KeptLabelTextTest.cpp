// A label whose value changes formats into the text it keeps: the same text, size and layout
// as SetText of the formatted string, nothing laid out again for an unchanged value, and the
// layout's kept key follows every change of what shapes it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/StringFormat.h"
#include "support/EngineTest.h"
#include "widgets/UILabel.h"

using engine::GameObject;
using widgets::Overflow;
using widgets::UILabel;

namespace {

class KeptLabelTextTest : public engine::testing::EngineTest {
 protected:
  UILabel& Label() { return GameObject::Create("Label").AddComponent<UILabel>(); }
};

TEST_F(KeptLabelTextTest, FormattedTextMatchesSetTextOfTheFormattedString) {
  UILabel& kept = Label();
  UILabel& plain = Label();
  for (long long value : {7LL, 1234567LL, 42LL, 9876543210123LL, 0LL}) {
    SCOPED_TRACE(value);
    kept.SetTextFormat("[b]{0:N0}[/b] coins for the seat", value);
    plain.SetText(engine::StringFormat::Format("[b]{0:N0}[/b] coins for the seat", value));
    EXPECT_EQ(kept.GetText(), plain.GetText());
    EXPECT_EQ(kept.GetPrintedText(), plain.GetPrintedText());
    EXPECT_FLOAT_EQ(kept.GetPrintedWidth(), plain.GetPrintedWidth());
    EXPECT_EQ(kept.mWidth, plain.mWidth);  // resized to the text as SetText does
  }
  kept.SetTextCopy("copied text, long enough to live on the heap");
  EXPECT_EQ(kept.GetPrintedText(), "copied text, long enough to live on the heap");
}

TEST_F(KeptLabelTextTest, AnUnchangedValueIsNotLaidOutAgainAndAChangedOneIs) {
  UILabel& l = Label();
  l.SetTextFormat("{0:D2}:{1:D2} left on the clock", 4, 5);
  const int passes = l.GetLayoutPasses();
  l.SetTextFormat("{0:D2}:{1:D2} left on the clock", 4, 5);
  l.SetTextCopy("04:05 left on the clock");
  l.GetPrintedSize();
  EXPECT_EQ(l.GetLayoutPasses(), passes);
  l.SetTextFormat("{0:D2}:{1:D2} left on the clock", 4, 6);
  EXPECT_EQ(l.GetText(), "04:06 left on the clock");
  EXPECT_EQ(l.GetLayoutPasses(), passes + 1);
}

TEST_F(KeptLabelTextTest, TheKeptLayoutFollowsEveryFieldThatShapesIt) {
  UILabel& l = Label();
  l.SetOverflow(Overflow::ClampContent);
  l.SetText("one two three four five six seven eight nine ten");
  l.mWidth = 400;
  l.mHeight = 400;
  const auto lines = [&] { return l.GetPrintedLines().size(); };
  const std::size_t wide = lines();
  // Each field written directly, as templates and tests do; the next query sees it.
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"width", [&] { l.mWidth = 60; }},
      {"height", [&] { l.mHeight = 20; }},
      {"font size", [&] { l.mFontSize = 10; }},
      {"max lines", [&] { l.mMaxLineCount = 1; }},
      {"spacing", [&] { l.mSpacingY = 3; }},
      {"multi line", [&] { l.mMultiLine = false; }},
      {"text", [&] { l.mText = "short"; }},
  };
  std::size_t before = wide;
  int passes = l.GetLayoutPasses();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    const std::size_t now = lines();
    EXPECT_EQ(l.GetLayoutPasses(), passes + 1);
    passes = l.GetLayoutPasses();
    before = now;
  }
  EXPECT_EQ(before, 1u);
  EXPECT_EQ(l.GetPrintedText(), "short");
}

}  // namespace
