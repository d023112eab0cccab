#pragma once
// A fixture for pictures of the table's field: the built-in models of the source tree, the
// toolkit, and the field-plane point to picture pixel mapping at the design size.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "render/FrameRenderer.h"
#include "room/ZR_Bullet.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"

class FieldPictureTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mOldBuiltin = engine::Files::GetBuiltinDir();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    widgets::InstallToolkit();
  }
  void TearDown() override {
    engine::Files::SetBuiltinDir(mOldBuiltin);
    EngineTest::TearDown();
  }

  static engine::GameObject* New(const std::string& name) {
    auto asset = engine::Resources::Load<engine::LayoutTemplate>(name);
    const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
    return source ? &engine::Instantiate(*source) : nullptr;
  }

  // The picture pixel of a point of the field plane at the design size.
  static void Pixel(engine::Vector3 world, int& x, int& y) {
    x = static_cast<int>(std::lround(640 + world.x / ZR_Bullet::MAX_WEIGHT * 640));
    y = static_cast<int>(std::lround(360 - world.y / ZR_Bullet::MAX_HEIGHT * 360));
  }

  // The pixels of the box [x0, x1) x [y0, y1) brighter than the background.
  static int Ink(const render::Picture& p, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = std::max(0, y0); y < std::min(720, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(1280, x1); ++x) {
        const auto c = p.At(x, y);
        ink += c.r > 40 || c.g > 40 || c.b > 40;
      }
    return ink;
  }

  std::string mOldBuiltin;
};
