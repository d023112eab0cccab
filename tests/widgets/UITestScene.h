#pragma once
// A small UI scene for the toolkit's tests: one layer root per window layer, each with an
// orthographic UI camera at the origin (one world unit = one screen pixel at 1280x720).

#include <map>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "support/EngineTest.h"
#include "widgets/UIButton.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"

namespace widgets::testing {

class UITest : public engine::testing::EngineTest {
 protected:
  engine::GameObject& LayerRoot(int layer) {
    auto it = mLayers.find(layer);
    if (it != mLayers.end()) return *it->second;
    auto& root = engine::GameObject::Create("WindowLayer" + std::to_string(layer));
    auto& camGo = engine::GameObject::Create("Camera", &root);
    auto& cam = camGo.AddComponent<engine::Camera>();
    cam.SetupForUI();
    cam.mCullingMask = 1u << EngineLayerOf(layer);
    cam.mDepth = static_cast<float>(layer);
    root.SetLayerRecursively(EngineLayerOf(layer));
    mLayers[layer] = &root;
    return root;
  }

  // A window root with a panel, attached to its layer.
  engine::GameObject& Window(const std::string& name, int layer, int depth = 0) {
    auto& go = engine::GameObject::Create(name, &LayerRoot(layer));
    go.AddComponent<UIPanel>().mDepth = depth;
    go.SetLayerRecursively(EngineLayerOf(layer));
    return go;
  }

  // A sprite of w x h centred at (x, y) with a collider, in the parent's layer.
  engine::GameObject& Sprite(engine::GameObject& parent, const std::string& name, float x, float y, int w,
                             int h, int depth = 0, const std::string& sprite = "") {
    auto& go = engine::GameObject::Create(name, &parent);
    go.SetLayer(parent.GetLayer());
    go.SetLocalPosition({x, y, 0});
    auto& s = go.AddComponent<UISprite>();
    s.mWidth = w;
    s.mHeight = h;
    s.mDepth = depth;
    s.mSpriteName = sprite;
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize({static_cast<float>(w), static_cast<float>(h), 0});
    return go;
  }

  engine::GameObject& Button(engine::GameObject& parent, const std::string& name, float x, float y,
                             int depth = 1, const std::string& sprite = "btn") {
    auto& go = Sprite(parent, name, x, y, 100, 40, depth, sprite);
    go.AddComponent<UIButton>();
    return go;
  }

  // Screen point of a world point on the UI cameras' plane.
  static engine::Vector2 Screen(float x, float y) { return {x + 640, y + 360}; }

  std::map<int, engine::GameObject*> mLayers;

  void TearDown() override {
    mLayers.clear();
    EngineTest::TearDown();
  }
};

}  // namespace widgets::testing
