// The table's battle scene in a picture: its cameras draw the fish plane, where a fish lands
// on the screen where the bullets' field puts it, and leave the windows over the table to the
// window layers' own cameras (a window is drawn at its design size, not magnified).

#include <cmath>

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "render/FrameRenderer.h"
#include "render/WhiteSprite.h"
#include "room/RoomBattleScene.h"
#include "room/ZR_Bullet.h"
#include "support/EngineTest.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"
#include "windows/WindowManager.h"

namespace {

using engine::GameObject;

class BattleScenePictureTest : public engine::testing::EngineTest {};

bool Dark(const render::Picture& p, int x, int y) {
  const auto c = p.At(x, y);
  return c.r < 10 && c.g < 10 && c.b < 10;
}

TEST_F(BattleScenePictureTest, TheTablesCamerasDrawTheFishPlaneAndLeaveTheWindowsToTheirCameras) {
  rendertest::InstallWhiteSprite();
  RoomBattleScene::Build();
  for (engine::Camera* cam : engine::Camera::AllCameras())
    for (int layer = 1; layer <= widgets::WINDOW_LAYER_COUNT; ++layer)
      EXPECT_FALSE(cam->CullsLayer(widgets::EngineLayerOf(layer))) << cam->GetGameObject().GetPath();

  // A window of the lowest layer: 100 x 100 at the centre.
  GameObject& layerRoot = GameObject::Create("WindowLayer1");
  engine::Camera& ui = GameObject::Create("Camera", &layerRoot).AddComponent<engine::Camera>();
  ui.SetupForUI();
  ui.mCullingMask = 1u << widgets::EngineLayerOf(1);
  ui.mDepth = 10;
  GameObject& wnd = GameObject::Create("Wnd", &layerRoot);
  // Above the warhead marker the scene keeps on that layer.
  wnd.AddComponent<widgets::UIPanel>().mDepth = 10;
  auto& sprite = GameObject::Create("Bg", &wnd).AddComponent<widgets::UISprite>();
  sprite.mWidth = 100;
  sprite.mHeight = 100;
  sprite.mColor = engine::Color(1, 0, 0);
  sprite.mSpriteName = rendertest::kWhite;
  layerRoot.SetLayerRecursively(widgets::EngineLayerOf(1));

  // A fish halfway to the right wall of the field, under the fish root.
  GameObject* fishRoot = engine::SceneManager::FindObject("RoomBattle/FishRoot");
  ASSERT_TRUE(fishRoot);
  GameObject& fish = GameObject::Create("Fish", fishRoot);
  fish.SetTag("Fish");
  fish.SetLocalPosition({ZR_Bullet::MAX_WEIGHT / 2, 0, 0});
  fish.AddComponent<engine::BoxCollider>().SetSize({8, 8, 8});

  const render::Picture p = render::DrawFrame();
  EXPECT_EQ(p.At(640, 360).r, 255);
  EXPECT_TRUE(Dark(p, 640 + 70, 360));
  EXPECT_TRUE(Dark(p, 640, 360 - 70));
  // The fish's outline around x = 640 + 320 (half the screen's half width).
  int ink = 0;
  for (int y = 330; y < 390; ++y)
    for (int x = 930; x < 990; ++x) ink += !Dark(p, x, y);
  EXPECT_GT(ink, 20);
  EXPECT_TRUE(Dark(p, 800, 360));
}

// A window of one colour, size x size design pixels centred at (x, y) from the screen's
// centre, shown on a window layer by the window manager.
void ShowWindow(int layer, float x, float y, float size, engine::Color colour) {
  GameObject& wnd = GameObject::Create("Wnd" + std::to_string(layer));
  wnd.AddComponent<widgets::UIPanel>().mDepth = 10;
  GameObject& bg = GameObject::Create("Bg", &wnd);
  bg.SetLocalPosition({x, y, 0});
  auto& sprite = bg.AddComponent<widgets::UISprite>();
  sprite.mWidth = static_cast<int>(size);
  sprite.mHeight = static_cast<int>(size);
  sprite.mColor = colour;
  sprite.mSpriteName = rendertest::kWhite;
  WindowManager::Instance().AttachWindow(layer, &wnd);
}

GameObject& Box(const char* root, const char* name, float x, float y) {
  GameObject* parent = engine::SceneManager::FindObject(std::string("RoomBattle/") + root);
  EXPECT_TRUE(parent) << root;
  GameObject& go = GameObject::Create(name, parent);
  go.SetLocalPosition({x, y, 0});
  go.AddComponent<engine::BoxCollider>().SetSize({8, 8, 8});
  return go;
}

bool Same(const render::Picture& a, const render::Picture& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const auto p = a.At(x, y), q = b.At(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
    }
  return true;
}

// The table's objects under the windows of layers 3 and 4 are hidden by them; each root's
// objects are drawn once, by their root's camera.
TEST_F(BattleScenePictureTest, EachRootIsDrawnByItsOwnCameraUnderTheUpperWindowLayers) {
  rendertest::InstallWhiteSprite();
  WindowManager::Instance().Initialize();
  RoomBattleScene::Build();
  const float fx = ZR_Bullet::MAX_WEIGHT / 2, fy = ZR_Bullet::MAX_HEIGHT / 2;
  // Pixels (320, 180), (960, 180) and (320, 540) of the 1280 x 720 picture.
  GameObject& underBox = Box("FishRoot", "FishUnderLayer3", -fx, fy);
  Box("FishRoot", "FishUnderLayer4", fx, fy);
  Box("CannonRoot", "CannonUnderLayer4", fx + 6, fy);
  Box("FishRoot", "FishInTheOpen", -fx, -fy);
  Box("BulletRoot", "Bullet", 0, -fy);
  // Objects put under a root, at any depth, are on its layer.
  GameObject& child = GameObject::Create("Part", &underBox);
  EXPECT_EQ(child.GetLayer(), RoomBattleScene::FISH_LAYER);

  const render::Picture open = render::DrawFrame();
  int ink = 0;
  for (int y = 150; y < 210; ++y)
    for (int x = 290; x < 350; ++x) ink += !Dark(open, x, y);
  ASSERT_GT(ink, 20) << "the fish under the layer-3 window is drawn where it is";

  ShowWindow(1, 320, -180, 100, engine::Color(1, 0, 0));
  ShowWindow(3, -320, 180, 120, engine::Color(0, 1, 0));
  ShowWindow(4, 320, 180, 120, engine::Color(0, 0, 1));
  const render::Picture p = render::DrawFrame();
  // Every pixel of the layer-3 and layer-4 windows is the window's colour: no camera of the
  // table drew a fish or cannon outline over them.
  for (int y = 125; y < 235; ++y)
    for (int x = 265; x < 375; ++x) {
      const auto c = p.At(x, y);
      ASSERT_TRUE(c.r == 0 && c.g == 255 && c.b == 0) << x << "," << y;
      const auto d = p.At(x + 640, y);
      ASSERT_TRUE(d.r == 0 && d.g == 0 && d.b == 255) << x + 640 << "," << y;
    }
  EXPECT_EQ(p.At(960, 540).r, 255);

  // The fish in the open and the bullet are drawn by their cameras alone: with the other
  // table cameras off the picture stays the same.
  int tableCameras = 0;
  for (engine::Camera* cam : engine::Camera::AllCameras()) {
    const std::string path = cam->GetGameObject().GetPath();
    if (path.rfind("RoomBattle/", 0) != 0) continue;
    ++tableCameras;
    EXPECT_LT(cam->mDepth, WindowManager::Instance().WndCamera(2)->mDepth) << path;
  }
  EXPECT_EQ(tableCameras, 5);
  ink = 0;
  for (int y = 510; y < 570; ++y)
    for (int x = 290; x < 350; ++x) ink += !Dark(p, x, y);
  EXPECT_GT(ink, 20);
  for (const char* keep : {"FishRoot", "BulletRoot"}) {
    std::vector<engine::Camera*> off;
    for (engine::Camera* cam : engine::Camera::AllCameras()) {
      const std::string path = cam->GetGameObject().GetPath();
      if (path.rfind("RoomBattle/", 0) == 0 && path != std::string("RoomBattle/") + keep + "/Camera") off.push_back(cam);
    }
    for (engine::Camera* cam : off) cam->SetEnabled(false);
    const render::Picture alone = render::DrawFrame();
    for (engine::Camera* cam : off) cam->SetEnabled(true);
    if (std::string(keep) == "FishRoot") {
      // The bullet is gone without its camera; the fish are all there.
      int bulletInk = 0;
      for (int y = 510; y < 570; ++y)
        for (int x = 610; x < 670; ++x) bulletInk += !Dark(alone, x, y);
      EXPECT_EQ(bulletInk, 0);
      // Elsewhere nothing changes: no other camera drew a fish.
      for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
          if (x >= 600 && x < 680 && y >= 500 && y < 580) continue;
          const auto a = alone.At(x, y), b = p.At(x, y);
          ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y;
        }
    } else {
      EXPECT_FALSE(Same(alone, p));
    }
  }
}

}  // namespace
