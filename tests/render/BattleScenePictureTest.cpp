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

}  // namespace
