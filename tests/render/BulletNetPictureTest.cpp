// The bullets and nets in the table's picture: for every cannon style the cannon table names,
// the built-in bullet model drawn in the bullet camera where the bullet is, its shell along
// its flight, and the net model drawn in the scene-effect camera as a ring where it opens.
// Neither carries a collider, so the fish ray casts stay as they are.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "FieldPicture.h"

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/LineRenderer.h"
#include "engine/Resources.h"
#include "fx/EffectKinds.h"
#include "render/FrameRenderer.h"
#include "room/RoomBattleScene.h"
#include "room/ZR_Bullet.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"

namespace {

using engine::GameObject;

constexpr int kStyles[] = {0, 1, 101, 201, 301, 401, 701};

class BulletNetPictureTest : public FieldPictureTest {
 protected:
  void SetUp() override {
    FieldPictureTest::SetUp();
    RegisterEffectKinds();
  }
};

TEST_F(BulletNetPictureTest, EveryStylesBulletIsDrawnWhereItFliesAlongItsFlight) {
  for (int style : kStyles) {
    SCOPED_TRACE("style " + std::to_string(style));
    RoomBattleScene::Build();
    GameObject* root = engine::SceneManager::FindObject("RoomBattle")->FindChild("BulletRoot");
    ASSERT_TRUE(root);
    GameObject* model = New("Bullet/BulletEffect/" + std::to_string(style));
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->GetComponentsInChildren<engine::BoxCollider>().empty());
    ASSERT_FALSE(model->GetComponentsInChildren<engine::LineRenderer>().empty());
    // As a bullet flies: in the bullet root, at its point, turned to its flight's angle.
    const engine::Vector3 at{30, 20, 0};
    for (float angle : {0.0f, 90.0f}) {
      SCOPED_TRACE("angle " + std::to_string(angle));
      model->SetParent(root, false);
      model->SetLocalPosition(at);
      model->SetLocalEulerAngles({0, 0, angle});
      const render::Picture p = render::DrawFrame();
      int x = 0, y = 0;
      Pixel(at, x, y);
      // Ink around the point, at least twice as long along the flight as across it, and
      // nothing elsewhere.
      EXPECT_GT(Ink(p, x - 20, y - 20, x + 20, y + 20), 30);
      int left = 1280, right = -1, top = 720, bottom = -1;
      for (int py = y - 30; py < y + 30; ++py)
        for (int px = x - 30; px < x + 30; ++px)
          if (Ink(p, px, py, px + 1, py + 1)) {
            left = std::min(left, px), right = std::max(right, px);
            top = std::min(top, py), bottom = std::max(bottom, py);
          }
      const int wide = right - left + 1, high = bottom - top + 1;
      EXPECT_GT(angle == 0 ? wide : high, 2 * (angle == 0 ? high : wide)) << wide << " x " << high;
      EXPECT_EQ(Ink(p, 0, 0, 1280, 720) - Ink(p, x - 30, y - 30, x + 30, y + 30), 0);
    }
    if (GameObject* battle = engine::SceneManager::FindObject("RoomBattle")) engine::DestroyImmediate(battle);
  }
}

TEST_F(BulletNetPictureTest, EveryStylesNetOpensAsARingWhereTheBulletHit) {
  for (int style : kStyles) {
    SCOPED_TRACE("style " + std::to_string(style));
    RoomBattleScene::Build();
    GameObject* root = engine::SceneManager::FindObject("RoomBattle")->FindChild("SceneEffectRoot");
    ASSERT_TRUE(root);
    GameObject* net = New("Bullet/NetEffect/" + std::to_string(style));
    ASSERT_TRUE(net);
    EXPECT_TRUE(net->GetComponentsInChildren<engine::BoxCollider>().empty());
    // As a hit shows it: in the scene-effect root at the bullet's place.
    const engine::Vector3 at{-40, -10, 0};
    net->SetParent(root, true);
    net->SetPosition(at);
    net->SetActive(true);
    const render::Picture p = render::DrawFrame();
    int x = 0, y = 0;
    Pixel(at, x, y);
    // The ring lies about 36 pixels out, on every side; nothing is drawn beyond it.
    EXPECT_GT(Ink(p, x + 30, y - 5, x + 42, y + 5), 4);
    EXPECT_GT(Ink(p, x - 42, y - 5, x - 30, y + 5), 4);
    EXPECT_GT(Ink(p, x - 5, y - 42, x + 5, y - 30), 4);
    EXPECT_GT(Ink(p, x - 5, y + 30, x + 5, y + 42), 4);
    EXPECT_EQ(Ink(p, 0, 0, 1280, 720) - Ink(p, x - 45, y - 45, x + 45, y + 45), 0);
    if (GameObject* battle = engine::SceneManager::FindObject("RoomBattle")) engine::DestroyImmediate(battle);
  }
}

}  // namespace
