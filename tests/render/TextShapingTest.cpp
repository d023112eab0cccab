// Text through Pango and fontconfig: a Myanmar string finds its glyphs (no empty boxes) and
// is shaped to the width Pango reports, which a label's ink spans on the picture; Latin text
// with the toolkit's bold markup is wider than without it.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "render/FrameRenderer.h"
#include "support/EngineTest.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/WindowLayers.h"

namespace {

// "Myanmar" in Burmese: consonants with stacked and reordered vowel signs and medials.
const std::string kMyanmar = "\xe1\x80\x99\xe1\x80\xbc\xe1\x80\x94\xe1\x80\xba\xe1\x80\x99\xe1\x80\xac";

class TextShapingTest : public engine::testing::EngineTest {};

TEST_F(TextShapingTest, MyanmarFindsItsGlyphsAndIsShapedNarrowerThanItsCodePoints) {
  const render::TextMeasure m = render::MeasureText(kMyanmar, 40);
  EXPECT_EQ(m.unknownGlyphs, 0) << "no font for Myanmar: is fonts-noto-core installed?";
  EXPECT_GT(m.width, 20);
  // Six code points, of which the medial, the vowel signs and the killer combine with their
  // consonants: the shaped run is far narrower than six separate full-width glyphs.
  EXPECT_LT(m.width, 6 * 40 * 0.9);
}

TEST_F(TextShapingTest, BoldMarkupWidensTheSameText) {
  const double plain = render::MeasureText("Gold 12345", 30).width;
  const double bold = render::MeasureText("[b]Gold 12345[/b]", 30).width;
  EXPECT_GT(plain, 50);
  EXPECT_GT(bold, plain);
  // Markup read as text when encoding is off is wider still: the tags are printed.
  EXPECT_GT(render::MeasureText("[b]Gold 12345[/b]", 30, false).width, bold);
}

TEST_F(TextShapingTest, ALabelsInkSpansTheWidthPangoReports) {
  engine::GameObject& root = engine::GameObject::Create("WindowLayer1");
  engine::Camera& cam = engine::GameObject::Create("Camera", &root).AddComponent<engine::Camera>();
  cam.SetupForUI();
  cam.mCullingMask = 1u << widgets::EngineLayerOf(1);
  engine::GameObject& go = engine::GameObject::Create("Label", &root);
  go.AddComponent<widgets::UIPanel>();
  auto& label = go.AddComponent<widgets::UILabel>();
  label.SetFontSize(40);
  label.mPivot = widgets::Pivot::Left;
  label.SetFont("Unicode_New");  // the text is Unicode Burmese, not Zawgyi
  label.SetText(kMyanmar);
  root.SetLayerRecursively(widgets::EngineLayerOf(1));
  const render::Picture p = render::DrawFrame();
  int left = p.Width(), right = -1;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.At(x, y).r > 100) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(right, left);
  const double width = render::MeasureText(kMyanmar, 40).width;
  // The ink starts at the label's left edge (x = 640) and spans the logical width, less the
  // side bearings.
  EXPECT_NEAR(left, 640, 6);
  EXPECT_NEAR(right - left + 1, width, width * 0.15 + 4);
}

}  // namespace
