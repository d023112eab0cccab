// Burmese labels as drawn: a label in the Zawgyi system font hands Pango ICU's "Zawgyi-my"
// transform of its text, which Noto Sans Myanmar shapes without a broken cluster (no dotted
// circle); the same text in a label of the Unicode system font is drawn as it is.

#include <hb.h>
#include <pango/pangocairo.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "render/FrameRenderer.h"
#include "support/EngineTest.h"
#include "update/ZR_VersionManager.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/WindowLayers.h"

namespace {

constexpr const char* kUnicodeFont = "Unicode_New";
const std::string kNetworkError = ZR_VersionManager::TIPS_NETWORK_ERROR;

// ICU's own transform of a Zawgyi text.
std::string IcuZawgyiToUnicode(const std::string& zawgyi) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Transliterator> t(
      icu::Transliterator::createInstance("Zawgyi-my", UTRANS_FORWARD, status));
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  if (!t) return {};
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(zawgyi);
  t->transliterate(text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

// How many glyphs of the dotted circle (U+25CC, which HarfBuzz puts into a broken cluster)
// the text's shaped runs hold, laid out as the renderer lays out Burmese.
int DottedCircles(const std::string& text) {
  PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
  PangoLayout* layout = pango_layout_new(ctx);
  PangoFontDescription* font = pango_font_description_from_string(render::MYANMAR_FONT_FAMILY);
  pango_font_description_set_absolute_size(font, 30 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.c_str(), -1);
  int circles = 0;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    if (!run) continue;
    hb_codepoint_t circle = 0;
    if (!hb_font_get_nominal_glyph(pango_font_get_hb_font(run->item->analysis.font), 0x25CC, &circle))
      continue;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) circles += run->glyphs->glyphs[i].glyph == circle;
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  g_object_unref(layout);
  g_object_unref(ctx);
  return circles;
}

class ZawgyiTextTest : public engine::testing::EngineTest {
 protected:
  // A frame with one label in the font showing the text, on the lowest window layer.
  render::Picture Draw(const std::string& text, const std::string& font) {
    engine::GameObject& root = engine::GameObject::Create("WindowLayer1");
    engine::Camera& cam = engine::GameObject::Create("Camera", &root).AddComponent<engine::Camera>();
    cam.SetupForUI();
    cam.mCullingMask = 1u << widgets::EngineLayerOf(1);
    engine::GameObject& go = engine::GameObject::Create("Label", &root);
    go.AddComponent<widgets::UIPanel>();
    auto& label = go.AddComponent<widgets::UILabel>();
    label.SetFontSize(30);
    label.SetFont(font);
    label.SetText(text);
    root.SetLayerRecursively(widgets::EngineLayerOf(1));
    render::Picture picture = render::DrawFrame();
    EXPECT_EQ(label.GetText(), text);  // drawing never changes the label's own text
    engine::DestroyImmediate(&root);
    return picture;
  }
  static bool Same(const render::Picture& a, const render::Picture& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        const auto p = a.At(x, y), q = b.At(x, y);
        if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
      }
    return true;
  }
  static int Ink(const render::Picture& p) {
    int ink = 0;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) ink += p.At(x, y).r > 100;
    return ink;
  }
};

TEST_F(ZawgyiTextTest, AZawgyiLabelHandsPangoIcusTransformAndShapesWithoutDottedCircles) {
  const std::string unicode = IcuZawgyiToUnicode(kNetworkError);
  ASSERT_FALSE(unicode.empty());
  ASSERT_NE(unicode, kNetworkError);
  // The Zawgyi system font and no font (the system's own texts) are both Zawgyi.
  EXPECT_EQ(render::TextAsDrawn(kNetworkError, render::ZAWGYI_FONT), unicode);
  EXPECT_EQ(render::TextAsDrawn(kNetworkError, ""), unicode);
  // Converted once and kept: the same text again gives the same answer.
  EXPECT_EQ(render::TextAsDrawn(kNetworkError, render::ZAWGYI_FONT), unicode);
  // Text without Burmese, markup included, is handed over as it is.
  EXPECT_EQ(render::TextAsDrawn("[b]Gold[/b] 12 & <3", render::ZAWGYI_FONT), "[b]Gold[/b] 12 & <3");

  // The converted text shapes into whole clusters; the Zawgyi bytes read as Unicode do not.
  EXPECT_EQ(DottedCircles(unicode), 0);
  EXPECT_GT(DottedCircles(kNetworkError), 0);

  // The drawn Zawgyi label is the picture of the converted text drawn as Unicode.
  const render::Picture zawgyi = Draw(kNetworkError, render::ZAWGYI_FONT);
  EXPECT_GT(Ink(zawgyi), 200);
  EXPECT_TRUE(Same(zawgyi, Draw(unicode, kUnicodeFont)));
  EXPECT_TRUE(Same(zawgyi, Draw(kNetworkError, "")));
}

TEST_F(ZawgyiTextTest, TheSameTextTaggedAsUnicodeIsDrawnUnconverted) {
  EXPECT_EQ(render::TextAsDrawn(kNetworkError, kUnicodeFont), kNetworkError);
  const render::Picture asIs = Draw(kNetworkError, kUnicodeFont);
  EXPECT_GT(Ink(asIs), 200);
  EXPECT_FALSE(Same(asIs, Draw(kNetworkError, render::ZAWGYI_FONT)));
}

}  // namespace
