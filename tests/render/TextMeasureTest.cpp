// Where the renderer is linked, the toolkit measures labels as the picture draws them: the
// printed size of a label is the size of its drawn ink's layout, its lines are the lines the
// picture shows, and a shrinking label has every line whole inside its rectangle. Numbers
// read from the measure's kept results measure as their own text.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "render/FrameRenderer.h"
#include "support/EngineTest.h"
#include "widgets/TextMeasure.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/WindowLayers.h"

namespace {

const std::string kMyanmar = "\xe1\x80\x99\xe1\x80\xbc\xe1\x80\x94\xe1\x80\xba\xe1\x80\x99\xe1\x80\xac";
// The same word in Zawgyi: the medial first, the virama for the killer.
const std::string kZawgyi = "\xe1\x80\xbb\xe1\x80\x99\xe1\x80\x94\xe1\x80\xb9\xe1\x80\x99\xe1\x80\xac";

class TextMeasureTest : public engine::testing::EngineTest {
 protected:
  // A white label with its top-left corner at picture pixel (100, 100).
  widgets::UILabel& Place(const std::string& text, int fontSize, widgets::Overflow overflow, int width,
                          int height, const std::string& font) {
    engine::GameObject& root = engine::GameObject::Create("WindowLayer1");
    engine::Camera& cam = engine::GameObject::Create("Camera", &root).AddComponent<engine::Camera>();
    cam.SetupForUI();
    cam.mCullingMask = 1u << widgets::EngineLayerOf(1);
    engine::GameObject& go = engine::GameObject::Create("Label", &root);
    go.SetLocalPosition({-540, 260, 0});
    go.AddComponent<widgets::UIPanel>();
    auto& label = go.AddComponent<widgets::UILabel>();
    label.SetFont(font);
    label.mPivot = widgets::Pivot::TopLeft;
    label.SetDimensions(width, height);
    label.SetOverflow(overflow);
    label.SetFontSize(fontSize);
    label.SetText(text);
    root.SetLayerRecursively(widgets::EngineLayerOf(1));
    return label;
  }
};

// The white ink on the black frame: its bounds and its rows into bands split by empty rows.
struct Ink {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  std::vector<std::pair<int, int>> bands;
};
Ink InkOf(const render::Picture& p) {
  Ink ink;
  int bandStart = -1;
  for (int y = 0; y < p.Height(); ++y) {
    bool any = false;
    for (int x = 0; x < p.Width(); ++x)
      if (p.At(x, y).r > 90) {
        any = true;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
    if (any) {
      ink.top = std::min(ink.top, y);
      ink.bottom = y;
      if (bandStart < 0) bandStart = y;
    } else if (bandStart >= 0) {
      ink.bands.push_back({bandStart, y - 1});
      bandStart = -1;
    }
  }
  return ink;
}

struct Case {
  const char* name;
  std::string text;
  int fontSize;
  widgets::Overflow overflow;
  int width, height;
  std::size_t lines;  // as drawn
  // The Unicode system font draws its Burmese as written; the Zawgyi font's is converted.
  std::string font = "Unicode_New";
};

TEST_F(TextMeasureTest, PrintedSizeIsTheDrawnLayoutAndShrinkingKeepsEveryLineWhole) {
  using widgets::Overflow;
  const Case cases[] = {
      {"latin one line", "I have read and agree to the", 22, Overflow::ResizeFreely, 10, 10, 1},
      {"digits", "1,234,567,890", 30, Overflow::ResizeFreely, 10, 10, 1},
      {"bold", "[b]Free auto-fire for 3 days[/b]", 22, Overflow::ResizeFreely, 10, 10, 1},
      {"myanmar", kMyanmar + " " + kMyanmar, 28, Overflow::ResizeFreely, 10, 10, 1},
      {"zawgyi", kZawgyi + " " + kZawgyi, 28, Overflow::ResizeFreely, 10, 10, 1, render::ZAWGYI_FONT},
      {"zawgyi wrapped", kZawgyi + " " + kZawgyi + " " + kZawgyi + " " + kZawgyi, 24, Overflow::ResizeHeight,
       150, 10, 2, render::ZAWGYI_FONT},
      {"zawgyi shrunk", kZawgyi + " " + kZawgyi + " " + kZawgyi, 30, Overflow::ShrinkContent, 160, 45, 1,
       render::ZAWGYI_FONT},
      {"wrapped to a width", "Free auto-fire for 3 days and a bronze warhead", 20, Overflow::ResizeHeight,
       170, 10, 3},
      {"clamped to two lines", "Free auto-fire for 3 days and a bronze warhead", 20, Overflow::ClampContent,
       170, 60, 2},
      {"shrunk into its box", "Free auto-fire for 3 days", 22, Overflow::ShrinkContent, 170, 40, 1},
      {"shrunk, short", "Bronze warheadX1", 22, Overflow::ShrinkContent, 170, 40, 1},
      {"shrunk, long", "Collect the gold of every fish you catch in the next hour", 26,
       Overflow::ShrinkContent, 200, 50, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEverything();
    widgets::UILabel& label = Place(c.text, c.fontSize, c.overflow, c.width, c.height, c.font);
    const engine::Vector2 printed = label.GetPrintedSize();
    const Ink ink = InkOf(render::DrawFrame());
    ASSERT_GE(ink.right, ink.left);
    EXPECT_EQ(label.GetPrintedLines().size(), c.lines) << label.GetPrintedText();
    // Lines of Latin text are apart: one band of ink each.
    const bool burmese = c.text.find('\xe1') != std::string::npos;
    if (!burmese) EXPECT_EQ(ink.bands.size(), c.lines) << label.GetPrintedText();
    if (c.lines == 1 && c.overflow == Overflow::ResizeFreely) {
      const double drawn = render::MeasureText(render::TextAsDrawn(c.text, c.font), c.fontSize).width;
      EXPECT_NEAR(printed.x, drawn, 1.0);
    }
    // The printed width is the ink's but for the glyphs' side bearings.
    if (c.lines == 1) EXPECT_LE(100 + printed.x, ink.right + 6) << label.GetPrintedText();
    // The ink lies inside the printed rectangle (glyphs stay inside their advances but for a
    // pixel of antialiasing), and the printed height is the lines' height, not the font size.
    EXPECT_GE(ink.left, 100 - 1);
    EXPECT_LE(ink.right, 100 + printed.x + 1);
    EXPECT_GE(ink.top, 100 - 1);
    EXPECT_LE(ink.bottom, 100 + printed.y + 1);
    EXPECT_GT(printed.y, c.lines * label.GetFinalFontSize() * 1.2);
    if (c.overflow == Overflow::ShrinkContent) {
      EXPECT_LE(printed.y, c.height);
      EXPECT_LE(printed.x, c.width);
    }
  }
}

// A counter shows number after number: numbers whose digits measure alike share the measure's
// kept result, and each number read back is what Pango lays out for that number's own text.
// Characters that only look like digits, and digits beside other styles, are their own.
TEST_F(TextMeasureTest, NumbersReadFromKeptResultsMeasureAsTheirOwnText) {
  const widgets::LayoutMeasure measure = widgets::GetLayoutMeasure();
  ASSERT_NE(measure, nullptr);
  auto lines = [&](const std::string& text, int fontSize, float maxWidth, bool multiLine) {
    std::vector<widgets::MeasuredLine> out;
    measure(widgets::FontMetrics::Parse(text), "Unicode_New", fontSize, 0, maxWidth, multiLine, out);
    return out;
  };
  struct Numbers {
    const char* name;
    std::string first, then;  // measured in this order
  };
  const Numbers oneLine[] = {
      {"counter", "1,234,567", "9,876,543"},
      {"signs", "+100", "-999"},
      {"colour runs", "[ff0000]12[-]34", "[ff0000]98[-]76"},
      {"colour between digits", "1[ff0000]2[-]3", "9[ff0000]8[-]7"},
      {"bold", "[b]4,096[/b]", "[b]8,192[/b]"},
      {"bold beside plain", "[b]1[/b]11", "[b]7[/b]11"},
      {"beside letters", "Lv 10 x3", "Lv 99 x7"},
      {"fraction slash", "1\u20442", "7\u20449"},
      {"combining mark", "1\u0301 2", "8\u0301 3"},
      {"full-width digits", "\uff11\uff12\uff13", "\uff19\uff18\uff17"},
      {"Myanmar digits", "\u1041\u1042", "\u1049\u1048"},
      {"newline on one line", "12\n34", "56\n78"},
      {"ten thousands", "1\u4e072,345", "9\u4e078,765"},
  };
  int fontSize = 20;
  for (const Numbers& c : oneLine) {
    SCOPED_TRACE(c.name);
    ++fontSize;  // a size of its own: no case reads another's results
    lines(c.first, fontSize, 0, false);
    const std::vector<widgets::MeasuredLine> then = lines(c.then, fontSize, 0, false);
    ASSERT_EQ(then.size(), 1u);
    EXPECT_EQ(then[0].begin, 0u);
    EXPECT_EQ(then[0].end, widgets::FontMetrics::Parse(c.then).size());
    EXPECT_EQ(then[0].width, render::MeasureText(c.then, fontSize).width);
  }
  // Wrapped: the reference is the same text laid out fresh at a width one Pango unit wider
  // (no line of these texts ends that close to the width).
  const Numbers wrapped[] = {
      {"numbers in words", "11 22 333 4,444 55 6", "98 76 543 2,109 87 6"},
      {"long number", "12345678901234567890", "98765432109876543210"},
      {"lines of their own", "1\n22\n333", "9\n88\n777"},
  };
  for (const Numbers& c : wrapped) {
    SCOPED_TRACE(c.name);
    ++fontSize;
    const float width = 61.0f;
    const std::vector<widgets::MeasuredLine> fresh = lines(c.then, fontSize, width + 1.0f / 1024, true);
    ASSERT_GT(fresh.size(), 1u);
    lines(c.first, fontSize, width, true);
    const std::vector<widgets::MeasuredLine> then = lines(c.then, fontSize, width, true);
    ASSERT_EQ(then.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_EQ(then[i].begin, fresh[i].begin) << i;
      EXPECT_EQ(then[i].end, fresh[i].end) << i;
      EXPECT_EQ(then[i].width, fresh[i].width) << i;
      EXPECT_EQ(then[i].height, fresh[i].height) << i;
    }
    // The same number on one line is a result of its own.
    EXPECT_EQ(lines(c.then, fontSize, 0, false).size(), 1u);
  }
}

}  // namespace
