// The renderer's picture of small scenes, probed at chosen pixels: a sprite's box where its
// widget is, in its colour and alpha; a label's ink inside its rectangle; a clipping panel's
// region; the draw order of overlapping widgets; cameras by depth, culling mask, viewport and
// clear flags; a perspective camera's projection of a point; images from the lookup, tinted.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "render/FrameRenderer.h"
#include "render/WhiteSprite.h"
#include "support/EngineTest.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"

namespace {

using engine::Color;
using engine::GameObject;
using render::Picture;

constexpr int kLayer = 1;  // window layer of the UI scene

class FramePictureTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rendertest::InstallWhiteSprite();
  }

  // A UI camera drawing one window layer, and a window root with a panel on it.
  GameObject& UiRoot(int windowLayer = kLayer, float cameraDepth = 1) {
    GameObject& root = GameObject::Create("WindowLayer" + std::to_string(windowLayer));
    GameObject& camGo = GameObject::Create("Camera", &root);
    engine::Camera& cam = camGo.AddComponent<engine::Camera>();
    cam.SetupForUI();
    cam.mCullingMask = 1u << widgets::EngineLayerOf(windowLayer);
    cam.mDepth = cameraDepth;
    mCameras.push_back(&cam);
    GameObject& wnd = GameObject::Create("Wnd", &root);
    wnd.AddComponent<widgets::UIPanel>();
    root.SetLayerRecursively(widgets::EngineLayerOf(windowLayer));
    return wnd;
  }

  // A sprite of w x h centred at (x, y) in UI units (the origin at the screen's centre).
  widgets::UISprite& Sprite(GameObject& parent, float x, float y, int w, int h, Color c, int depth = 0,
                            const std::string& name = rendertest::kWhite) {
    GameObject& go = GameObject::Create("Sprite", &parent);
    go.SetLayer(parent.GetLayer());
    go.SetLocalPosition({x, y, 0});
    auto& s = go.AddComponent<widgets::UISprite>();
    s.mWidth = w;
    s.mHeight = h;
    s.mColor = c;
    s.mDepth = depth;
    s.mSpriteName = name;
    return s;
  }

  // Picture pixel of a UI point at the design size: y up from the centre.
  static int Px(float x) { return static_cast<int>(std::lround(640 + x)); }
  static int Py(float y) { return static_cast<int>(std::lround(360 - y)); }

  static void ExpectColor(const Picture& p, int x, int y, int r, int g, int b, int tolerance = 3) {
    const Picture::Rgba c = p.At(x, y);
    EXPECT_NEAR(c.r, r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, b, tolerance) << "at " << x << "," << y;
  }

  // Pixels in the rectangle whose colour differs from the background's.
  static int InkIn(const Picture& p, int x0, int y0, int x1, int y1, Picture::Rgba background) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(p.Height(), y1); ++y)
      for (int x = std::max(0, x0); x < std::min(p.Width(), x1); ++x) {
        const Picture::Rgba c = p.At(x, y);
        n += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 60;
      }
    return n;
  }

  std::vector<engine::Camera*> mCameras;
};

TEST_F(FramePictureTest, ASpriteIsABoxInItsColourWhereItsWidgetIs) {
  GameObject& wnd = UiRoot();
  Sprite(wnd, 100, 50, 80, 40, Color(1, 0, 0));
  const Picture p = render::DrawFrame();
  ASSERT_EQ(p.Width(), 1280);
  ASSERT_EQ(p.Height(), 720);
  ExpectColor(p, Px(100), Py(50), 255, 0, 0);
  ExpectColor(p, Px(100 - 36), Py(50 + 16), 255, 0, 0);
  // Outside its rectangle the frame is black.
  ExpectColor(p, Px(100 - 45), Py(50), 0, 0, 0);
  ExpectColor(p, Px(100), Py(50 + 25), 0, 0, 0);
  ExpectColor(p, 5, 5, 0, 0, 0);
}

TEST_F(FramePictureTest, AlphaAndThePanelsAlphaBlendOverWhatIsBelow) {
  GameObject& wnd = UiRoot();
  Sprite(wnd, 0, 0, 200, 200, Color(0, 0, 1), 0);
  Sprite(wnd, 0, 0, 100, 100, Color(1, 1, 1, 0.5f), 1);
  Picture p = render::DrawFrame();
  ExpectColor(p, Px(0), Py(0), 128, 128, 255, 4);
  ExpectColor(p, Px(80), Py(0), 0, 0, 255);
  wnd.GetComponent<widgets::UIPanel>()->SetAlpha(0.5f);
  p = render::DrawFrame();
  ExpectColor(p, Px(80), Py(0), 0, 0, 128, 4);
}

TEST_F(FramePictureTest, OverlappingWidgetsDrawByPanelDepthThenWidgetDepth) {
  GameObject& wnd = UiRoot();
  // The later sibling has the lower depth: depth, not the order of the children, decides.
  Sprite(wnd, 0, 0, 100, 100, Color(0, 1, 0), 5);
  Sprite(wnd, 20, 0, 100, 100, Color(1, 0, 0), 2);
  Picture p = render::DrawFrame();
  ExpectColor(p, Px(10), Py(0), 0, 255, 0);
  ExpectColor(p, Px(60), Py(0), 255, 0, 0);

  // A panel of a higher depth draws over the first one whatever its widgets' depths.
  GameObject& over = GameObject::Create("Over", &wnd);
  over.SetLayer(wnd.GetLayer());
  over.AddComponent<widgets::UIPanel>().mDepth = 3;
  Sprite(over, 0, 0, 40, 40, Color(1, 1, 0), 0);
  p = render::DrawFrame();
  ExpectColor(p, Px(0), Py(0), 255, 255, 0);
}

TEST_F(FramePictureTest, AClippingPanelShowsOnlyItsRegion) {
  GameObject& wnd = UiRoot();
  GameObject& clip = GameObject::Create("Clip", &wnd);
  clip.SetLayer(wnd.GetLayer());
  auto& panel = clip.AddComponent<widgets::UIPanel>();
  panel.mClipping = true;
  panel.mClipCenter = {0, 0};
  panel.mClipSize = {100, 60};
  Sprite(clip, 0, 0, 300, 300, Color(1, 0, 1));
  Picture p = render::DrawFrame();
  ExpectColor(p, Px(0), Py(0), 255, 0, 255);
  ExpectColor(p, Px(45), Py(25), 255, 0, 255);
  ExpectColor(p, Px(60), Py(0), 0, 0, 0);
  ExpectColor(p, Px(0), Py(40), 0, 0, 0);
  // The clip offset moves the region with the scroll.
  panel.SetClipOffset({100, 0});
  p = render::DrawFrame();
  ExpectColor(p, Px(0), Py(0), 0, 0, 0);
  ExpectColor(p, Px(100), Py(0), 255, 0, 255);
}

TEST_F(FramePictureTest, ALabelsInkLiesInsideItsRectangleAndFollowsItsPivot) {
  GameObject& wnd = UiRoot();
  Sprite(wnd, 0, 0, 600, 300, Color(0.2f, 0.2f, 0.2f));
  GameObject& go = GameObject::Create("Label", &wnd);
  go.SetLayer(wnd.GetLayer());
  auto& label = go.AddComponent<widgets::UILabel>();
  label.mDepth = 1;
  label.SetFontSize(40);
  label.SetOverflow(widgets::Overflow::ClampContent);
  label.SetWidth(400);
  label.mHeight = 60;
  label.mPivot = widgets::Pivot::Left;
  label.mColor = Color(1, 1, 0);
  label.SetText("Gold 123,456");
  const Picture::Rgba grey = {51, 51, 51, 255};
  // Left pivot: the rectangle runs from x = 0 to 400, y = -30 to 30.
  const Picture p = render::DrawFrame();
  EXPECT_GT(InkIn(p, Px(0), Py(30), Px(200), Py(-30), grey), 200);
  EXPECT_EQ(InkIn(p, Px(-300), Py(150), Px(0), Py(-150), grey), 0);
  EXPECT_EQ(InkIn(p, Px(0), Py(150), Px(300), Py(31), grey), 0);
  EXPECT_EQ(InkIn(p, Px(0), Py(-31), Px(300), Py(-150), grey), 0);
  // The ink is the label's colour.
  int yellow = 0;
  for (int y = Py(30); y < Py(-30); ++y)
    for (int x = Px(0); x < Px(300); ++x) {
      const Picture::Rgba c = p.At(x, y);
      yellow += c.r > 240 && c.g > 240 && c.b < 20;
    }
  EXPECT_GT(yellow, 50);
}

TEST_F(FramePictureTest, MarkupColoursTheirRunsAndAClampedLabelIsCutAtItsHeight) {
  GameObject& wnd = UiRoot();
  GameObject& go = GameObject::Create("Label", &wnd);
  go.SetLayer(wnd.GetLayer());
  auto& label = go.AddComponent<widgets::UILabel>();
  label.SetFontSize(30);
  label.SetOverflow(widgets::Overflow::ClampContent);
  label.SetWidth(300);
  label.mHeight = 36;
  label.mPivot = widgets::Pivot::TopLeft;
  // Two lines; the clamp keeps the first only. Its words are red and blue.
  label.SetText("[ff0000]RRRR[-] [0000ff]BBBB[-]\nGGGG");
  label.mColor = Color::White();
  const Picture p = render::DrawFrame();
  int red = 0, blue = 0;
  for (int y = Py(0); y < Py(-36); ++y)
    for (int x = Px(0); x < Px(300); ++x) {
      const Picture::Rgba c = p.At(x, y);
      red += c.r > 200 && c.g < 40 && c.b < 40;
      blue += c.b > 200 && c.r < 40 && c.g < 40;
    }
  EXPECT_GT(red, 30);
  EXPECT_GT(blue, 30);
  EXPECT_EQ(InkIn(p, Px(0), Py(-37), Px(300), Py(-120), {0, 0, 0, 255}), 0);
}

TEST_F(FramePictureTest, CamerasDrawByDepthOnlyTheLayersTheySee) {
  // Layer 2's camera draws above layer 1's whatever the order they were made in.
  GameObject& top = UiRoot(2, 5);
  GameObject& bottom = UiRoot(1, 1);
  Sprite(bottom, 0, 0, 100, 100, Color(1, 0, 0), 50);
  Sprite(top, 0, 0, 50, 50, Color(0, 1, 0), 0);
  Picture p = render::DrawFrame();
  ExpectColor(p, Px(0), Py(0), 0, 255, 0);
  ExpectColor(p, Px(40), Py(0), 255, 0, 0);
  // A camera that does not see layer 2 leaves its sprite out.
  mCameras[0]->mCullingMask = 1u << widgets::EngineLayerOf(3);
  p = render::DrawFrame();
  ExpectColor(p, Px(0), Py(0), 255, 0, 0);
}

TEST_F(FramePictureTest, ClearFlagsAndTheViewportBoundWhatACameraDraws) {
  GameObject& wnd = UiRoot();
  Sprite(wnd, 0, 0, 1280, 720, Color(1, 1, 1));
  engine::Camera& cam = *mCameras[0];
  // The left half of the screen: the design height still fills it, squeezed.
  cam.mRect = {0, 0, 0.5f, 1};
  cam.mClearFlags = engine::CameraClearFlags::SolidColor;
  cam.mBackgroundColor = Color(0, 0, 1);
  // A second camera above, drawing nothing, clears only its viewport: the right quarter.
  GameObject& other = GameObject::Create("Other");
  engine::Camera& clearer = other.AddComponent<engine::Camera>();
  clearer.mCullingMask = 0;
  clearer.mDepth = 9;
  clearer.mClearFlags = engine::CameraClearFlags::SolidColor;
  clearer.mBackgroundColor = Color(0, 1, 0);
  clearer.mRect = {0.75f, 0, 0.25f, 1};
  const Picture p = render::DrawFrame();
  ExpectColor(p, 100, 360, 255, 255, 255);
  ExpectColor(p, 700, 360, 0, 0, 0);
  ExpectColor(p, 1200, 360, 0, 255, 0);
}

TEST_F(FramePictureTest, APerspectiveCameraProjectsAPointAsTheEngineDoes) {
  // The fish camera of a table: 60 degrees, looking down +z from z = -100.
  GameObject& camGo = GameObject::Create("FishCamera");
  camGo.SetLocalPosition({0, 0, -100});
  engine::Camera& cam = camGo.AddComponent<engine::Camera>();
  cam.mOrthographic = false;
  cam.mFieldOfView = 60;
  // A small box at (20, 10, 50): 150 in front of the camera.
  GameObject& fish = GameObject::Create("Fish");
  fish.SetTag("Fish");
  fish.SetLocalPosition({20, 10, 50});
  fish.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
  const engine::Vector3 screen = cam.WorldToScreenPoint({20, 10, 50});
  const int x = static_cast<int>(std::lround(screen.x)), y = static_cast<int>(std::lround(720 - screen.y));
  // Worked by hand: half height 150 tan 30 = 86.6, so y = 360 + 360 * 10 / 86.6 from the
  // bottom; x = 640 + 640 * 20 / (86.6 * 16 / 9).
  EXPECT_NEAR(screen.y, 360 + 360 * 10 / 86.6025, 0.5);
  EXPECT_NEAR(screen.x, 640 + 640 * 20 / (86.6025 * 16.0 / 9.0), 0.5);
  const Picture p = render::DrawFrame();
  EXPECT_GT(InkIn(p, x - 8, y - 8, x + 9, y + 9, {0, 0, 0, 255}), 4);
  EXPECT_EQ(InkIn(p, 0, 0, x - 20, 720, {0, 0, 0, 255}), 0);
  // Behind the camera nothing is drawn.
  fish.SetLocalPosition({20, 10, -150});
  EXPECT_EQ(InkIn(render::DrawFrame(), 0, 0, 1280, 720, {0, 0, 0, 255}), 0);
}

TEST_F(FramePictureTest, AWindowLayerBoxIsATouchAreaAndALineRendererIsItsPolyline) {
  GameObject& wnd = UiRoot();
  GameObject& touch = GameObject::Create("FireBox", &wnd);
  touch.SetLayer(wnd.GetLayer());
  touch.AddComponent<engine::BoxCollider>().SetSize({1280, 720, 0});
  EXPECT_EQ(InkIn(render::DrawFrame(), 0, 0, 1280, 720, {0, 0, 0, 255}), 0);

  GameObject& camGo = GameObject::Create("FieldCamera");
  camGo.SetLocalPosition({0, 0, -10});
  engine::Camera& field = camGo.AddComponent<engine::Camera>();
  field.mOrthographic = true;
  field.mOrthographicSize = 360;
  field.mCullingMask = 1u;
  GameObject& lineGo = GameObject::Create("Line");
  auto& line = lineGo.AddComponent<engine::LineRenderer>();
  line.SetPositions({{-200, 0, 0}, {200, 0, 0}});
  auto material = std::make_shared<engine::Material>();
  material->color = Color(0, 1, 1);
  line.SetSharedMaterial(material);
  const Picture p = render::DrawFrame();
  ExpectColor(p, 640, 360, 0, 255, 255, 40);
  ExpectColor(p, 640, 340, 0, 0, 0);
}

// A 2 x 2 PNG: red, green / blue, white, all opaque.
std::shared_ptr<const std::vector<std::uint8_t>> FourPixels() {
  return rendertest::MakePng(2, 2, [](std::uint32_t* d, int stride) {
    d[0] = 0xFFFF0000u;
    d[1] = 0xFF00FF00u;
    d[stride] = 0xFF0000FFu;
    d[stride + 1] = 0xFFFFFFFFu;
  });
}

TEST_F(FramePictureTest, ASpriteTheLookupHasIsItsImageScaledAndTinted) {
  GameObject& wnd = UiRoot();
  widgets::UISprite& s = Sprite(wnd, 0, 0, 200, 200, Color::White(), 0, "four");
  s.mAtlas = "common";
  render::SetImageLookup([bytes = FourPixels()](const std::string& atlas, const std::string& name) {
    return atlas == "common" && name == "four" ? bytes : nullptr;
  });
  Picture p = render::DrawFrame();
  ExpectColor(p, Px(-50), Py(50), 255, 0, 0, 10);
  ExpectColor(p, Px(50), Py(50), 0, 255, 0, 10);
  ExpectColor(p, Px(-50), Py(-50), 0, 0, 255, 10);
  ExpectColor(p, Px(50), Py(-50), 255, 255, 255, 10);
  s.mColor = Color(1, 0.5f, 0);
  p = render::DrawFrame();
  ExpectColor(p, Px(50), Py(-50), 255, 128, 0, 10);
  ExpectColor(p, Px(50), Py(50), 0, 128, 0, 10);
  // A sprite without a name draws nothing.
  s.mSpriteName.clear();
  p = render::DrawFrame();
  ExpectColor(p, Px(0), Py(0), 0, 0, 0);
  // A sprite the lookup lacks is a flat box again: its name's stand-in colour, tinted (no
  // blue under this tint), the same all over and in every picture.
  s.mSpriteName = "other";
  p = render::DrawFrame();
  const Picture::Rgba corner = p.At(Px(-90), Py(90));
  EXPECT_EQ(corner.b, 0);
  EXPECT_GT(corner.r, 60);
  ExpectColor(p, Px(90), Py(-90), corner.r, corner.g, corner.b, 1);
  ExpectColor(render::DrawFrame(), Px(-90), Py(90), corner.r, corner.g, corner.b, 0);
}

TEST_F(FramePictureTest, AFilledSpriteShowsItsFillAmount) {
  GameObject& wnd = UiRoot();
  widgets::UISprite& s = Sprite(wnd, 0, 0, 200, 100, Color(0, 1, 0));
  s.mType = widgets::SpriteType::Filled;
  s.mFillDirection = widgets::FillDirection::Horizontal;
  s.SetFillAmount(0.25f);
  const Picture p = render::DrawFrame();
  ExpectColor(p, Px(-80), Py(0), 0, 255, 0);
  ExpectColor(p, Px(0), Py(0), 0, 0, 0);
}

TEST_F(FramePictureTest, APictureIsWrittenAsPngAndAFolderThatIsMissingIsAnError) {
  GameObject& wnd = UiRoot();
  Sprite(wnd, 0, 0, 100, 100, Color(1, 0, 0));
  const Picture p = render::DrawFrame(320, 180);
  // The screen is scaled to the picture.
  ExpectColor(p, 160, 90, 255, 0, 0);
  ExpectColor(p, 160 + 20, 90, 0, 0, 0);
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string file = (dir / "fish_render_picture_test.png").string();
  std::string error;
  ASSERT_TRUE(p.WritePng(file, error)) << error;
  cairo_surface_t* back = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(back), 320);
  EXPECT_EQ(cairo_image_surface_get_height(back), 180);
  cairo_surface_destroy(back);
  std::filesystem::remove(file);
  EXPECT_FALSE(p.WritePng((dir / "no-such-folder-here" / "x.png").string(), error));
  EXPECT_NE(error.find("no-such-folder-here"), std::string::npos);
}

}  // namespace
