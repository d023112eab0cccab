// A window layout travels in a bundle, is built by the toolkit's loader and animates.

#include <gtest/gtest.h>

#include "engine/AssetBundle.h"
#include "engine/LayoutTemplate.h"
#include "engine_files/ZipBuilder.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"
#include "widgets/TweenAlpha.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

namespace {

// The tween ignores nothing of the time scale and runs from 1 to 0 in one second, so the sprite's
// alpha at any frame is one minus the elapsed seconds.
const char* kLayout = R"({
  "name": "FadeWnd",
  "components": [{"kind": "UIPanel", "depth": 3}],
  "children": [{
    "name": "Bg",
    "components": [
      {"kind": "UISprite", "atlas": "Common", "sprite": "bg", "width": 200, "height": 100},
      {"kind": "TweenAlpha", "from": 1, "to": 0, "duration": 1, "ignoreTimeScale": false}
    ]
  }]
})";

class ToolkitTest : public engine::testing::EngineTest {};

}  // namespace

TEST_F(ToolkitTest, BundledLayoutBuildsThroughTheToolkitAndItsTweenDrivesTheWidget) {
  // Has to come before the asset is loaded, since the layout is built with the component kinds the
  // toolkit brings along.
  widgets::InstallToolkit();
  auto bundle =
      engine::AssetBundle::LoadFromMemory(engine::testing::BuildStoredZip({{"ui/FadeWnd.prefab", kLayout}}));
  ASSERT_TRUE(bundle);
  // The asset is requested by its bare name, although the archive stores it under a folder and
  // with an extension.
  auto layout = bundle->LoadAsset<engine::LayoutTemplate>("FadeWnd");
  ASSERT_TRUE(layout);
  const engine::GameObject* tpl = layout->GetTemplate();
  ASSERT_NE(tpl, nullptr) << layout->GetError();

  engine::GameObject& wnd = engine::Instantiate(*tpl);
  auto* panel = wnd.GetComponent<widgets::UIPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetDepth(), 3);
  auto* sprite = wnd.Find("Bg")->GetComponent<widgets::UISprite>();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(wnd.Find("Bg")->GetComponent<widgets::TweenAlpha>(), nullptr);
  // Two frames of 0.25 s are half the duration, so alpha is 0.5.
  Frames(2, 0.25);
  EXPECT_NEAR(sprite->GetAlpha(), 0.5f, 1e-4f) << "the alpha tween reaches the widget";
  // Now 1.25 s have passed, more than the duration: alpha must stop at 0 and not run on below it.
  Frames(3, 0.25);
  EXPECT_FLOAT_EQ(sprite->GetAlpha(), 0.0f);
}

TEST_F(ToolkitTest, AnUnknownKindInABundledLayoutIsAFailedBuildNamingTheNode) {
  widgets::InstallToolkit();
  auto bundle = engine::AssetBundle::LoadFromMemory(engine::testing::BuildStoredZip(
      {{"Bad.prefab", R"({"children": [{"name": "Knob", "components": [{"kind": "NoSuchKind"}]}]})"}}));
  ASSERT_TRUE(bundle);
  auto layout = bundle->LoadAsset<engine::LayoutTemplate>("Bad");
  // The asset object itself loads even though its layout is bad. The failure shows in the null
  // template and in GetError.
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->GetTemplate(), nullptr);
  EXPECT_NE(layout->GetError().find("Knob"), std::string::npos) << layout->GetError();
}
