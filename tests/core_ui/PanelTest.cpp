/*
 * Exercises a panel over a small object tree: showing and hiding, child lookup, the mask behind
 * it, the control registry and the click wrapper. Init binds a panel to its root object, and the
 * cases then compare the recorded hooks, the active flags and the widget values. Pointer input is
 * simulated by calling the event listener of an object directly. A mask has to be in the tree
 * before Init for the panel to pick it up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "windows/Panel.h"
#include "engine/BoxCollider.h"
#include "support/EngineTest.h"
#include "widgets/TweenScale.h"
#include "widgets/UIButton.h"
#include "widgets/UIEventListener.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

using engine::GameObject;

namespace {

// A sub-panel that records its hooks.
class SubPanel : public Panel {
 public:
  void OnInit() override { mHooks.push_back("OnInit"); }
  void OnDestroy() override { mHooks.push_back("OnDestroy"); }
  void OnShow() override { mHooks.push_back("OnShow"); }
  void OnHide() override { mHooks.push_back("OnHide"); }
  void OnUpdate() override { mHooks.push_back("OnUpdate"); }
  void OnRefresh() override { mHooks.push_back("OnRefresh"); }
  void OnLanChange() override { mHooks.push_back("OnLanChange"); }
  // Hook names in call order, so a case can compare a whole sequence and notice an extra call as
  // well as a missing one.
  std::vector<std::string> mHooks;
};

// Holds the tree and one panel that is not yet bound; each case calls Init itself. Two objects are
// named "A" at different depths, and the lookup case depends on that.
class PanelTest : public engine::testing::EngineTest {
 protected:
  // root
  //   A (label)      B
  //                    A (sprite)   __Mask__ (sprite, button)
  void SetUp() override {
    EngineTest::SetUp();
    root = &GameObject::Create("Frame");
    root->AddComponent<widgets::UIWidget>();
    a = &GameObject::Create("A", root);
    a->AddComponent<widgets::UILabel>();
    b = &GameObject::Create("B", root);
    deepA = &GameObject::Create("A", b);
    deepA->AddComponent<widgets::UISprite>();
  }
  // Call this before Init of the panel that should use the mask. The sprite starts at alpha 1, so
  // the change to 0.005 made by Init can be seen.
  GameObject& AddMask() {
    GameObject& mask = GameObject::Create(Panel::MASK_NAME, b);
    mask.AddComponent<widgets::UISprite>().SetAlpha(1);
    mask.AddComponent<widgets::UIButton>();
    return mask;
  }
  static float Alpha(GameObject& go) { return go.GetComponent<widgets::UISprite>()->GetAlpha(); }

  GameObject* root = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* deepA = nullptr;
  SubPanel panel;
};

TEST_F(PanelTest, StartsHiddenAndRunsHooksOnlyOnRealTransitions) {
  panel.Init(root);
  EXPECT_EQ(panel.panelNode(), root);
  EXPECT_FALSE(root->GetActiveSelf());
  EXPECT_FALSE(panel.mShowState);

  panel.Update();  // hidden: no OnUpdate
  panel.Hide();    // hidden already
  panel.Show();
  EXPECT_TRUE(root->GetActiveSelf());
  panel.Show();
  panel.Update();
  panel.Hide();
  EXPECT_FALSE(root->GetActiveSelf());
  panel.Hide();
  panel.Show();
  // Repeated calls leave no trace: two Show calls in a row give one OnShow, and the Update and
  // Hide before the first Show give nothing. OnLanChange follows OnShow on each real showing.
  EXPECT_EQ(panel.mHooks, (std::vector<std::string>{"OnInit", "OnShow", "OnLanChange", "OnUpdate", "OnHide",
                                                    "OnShow", "OnLanChange"}));

  panel.Destroy();
  EXPECT_EQ(panel.mHooks.back(), "OnDestroy");
  EXPECT_EQ(panel.panelNode(), nullptr);
  EXPECT_EQ(panel.mPanelMask, nullptr);
}

TEST_F(PanelTest, RefreshReachesOnlyAShownPanelAndIsNotKeptWhileHidden) {
  panel.Init(root);
  Message first, second;
  panel.Refresh(&first);
  EXPECT_EQ(panel.refreshMsg(), nullptr);
  panel.Show();
  panel.Refresh(&first);
  EXPECT_EQ(panel.refreshMsg(), &first);
  panel.Hide();
  panel.Refresh(&second);
  // The panel still holds the address of the earlier message, since a refresh while hidden does
  // not replace it.
  EXPECT_EQ(panel.refreshMsg(), &first);
  panel.Show();  // the dropped message is not replayed
  EXPECT_EQ(panel.refreshMsg(), &first);
  EXPECT_EQ(std::count(panel.mHooks.begin(), panel.mHooks.end(), "OnRefresh"), 1);
}

TEST_F(PanelTest, ChildSearchesDirectChildrenFirstAndControlNeedsTheComponent) {
  panel.Init(root);
  EXPECT_EQ(panel.Child("A"), a);  // a direct child wins over a deeper one
  EXPECT_EQ(panel.Child("A", b), deepA);
  EXPECT_EQ(panel.Child("B", nullptr, false), b);
  // Lies under root, B and the inner A. With false as the third argument the search stops at
  // direct children and misses it; by default it goes down the tree.
  GameObject& deeper = GameObject::Create("Deep", deepA);
  EXPECT_EQ(panel.Child("Deep", nullptr, false), nullptr);
  EXPECT_EQ(panel.Child("Deep"), &deeper);

  EXPECT_NE(panel.Control<widgets::UILabel>("A"), nullptr);
  EXPECT_NE(panel.Control<widgets::UISprite>("A", b), nullptr);
  // The name is resolved first and the component is looked up after that. The direct child A has
  // only a label, and the search does not go on to the deeper A that has the sprite.
  EXPECT_EQ(panel.Control<widgets::UISprite>("A"), nullptr);  // the child lacks the component
  EXPECT_EQ(panel.Control<widgets::UILabel>("Missing"), nullptr);
}

TEST_F(PanelTest, StyleSetsTheMaskAndWithoutAMaskDoesNothing) {
  panel.Init(root);
  panel.SetStyle(3);
  EXPECT_FALSE(panel.mTouchHide);

  GameObject& mask = AddMask();
  // A second panel is needed because the first one ran Init before there was a mask.
  SubPanel masked;
  masked.Init(root);
  EXPECT_EQ(masked.mPanelMask, &mask);
  EXPECT_FLOAT_EQ(Alpha(mask), 0.005f);
  EXPECT_EQ(mask.GetComponent<widgets::UIButton>()->mEffect, widgets::ButtonEffect::None);
  // Styles 1 and 3 hide on touch, styles 2 and 3 darken the mask to 0.7, and 4 behaves like 0.
  // Each step also has to undo the previous style, as from 3 back to 4.
  struct Case {
    int style;
    bool touchHide;
    float alpha;
  } cases[] = {{0, false, 0.005f}, {1, true, 0.005f}, {2, false, 0.7f}, {3, true, 0.7f}, {4, false, 0.005f}};
  for (const Case& c : cases) {
    masked.SetStyle(c.style);
    EXPECT_EQ(masked.mTouchHide, c.touchHide) << c.style;
    EXPECT_FLOAT_EQ(Alpha(mask), c.alpha) << c.style;
  }
}

TEST_F(PanelTest, APressOnTheMaskHidesOnlyWhenTheStyleSaysSo) {
  GameObject& mask = AddMask();
  panel.Init(root);
  panel.Show();
  // AddMask does not add a listener itself, so this is fetched only after Init.
  auto& listener = *mask.GetComponent<widgets::UIEventListener>();
  listener.OnPointerPress(true);  // style 0: only blocks
  EXPECT_TRUE(panel.mShowState);
  panel.SetStyle(3);
  listener.OnPointerPress(false);  // a release does nothing
  EXPECT_TRUE(panel.mShowState);
  listener.OnPointerPress(true);
  EXPECT_FALSE(panel.mShowState);
  EXPECT_FALSE(root->GetActiveSelf());

  // Once the panel lets go of its object, the mask no longer calls into it.
  panel.Destroy();
  listener.OnPointerPress(true);
  EXPECT_EQ(panel.mHooks.back(), "OnDestroy");
}

TEST_F(PanelTest, AlphaGoesToTheRootWidget) {
  panel.Init(root);
  panel.SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(root->GetComponent<widgets::UIWidget>()->GetAlpha(), 0.25f);
  SubPanel bare;
  bare.Init(b);  // no widget: nothing happens
  bare.SetAlpha(0.5f);
}

TEST_F(PanelTest, ControlRegistryKeepsTheFirstEntryAndAnswersByIdOnlyWhileShown) {
  panel.Init(root);
  // SetupControl does not create the registry; the first AddControl does.
  panel.SetupControl(1, WndControl{});  // no registry yet: ignored
  EXPECT_EQ(panel.FindControl(1), nullptr);
  panel.AddControl(a, 1);
  // Id 1 is taken, so this is dropped and a stays. The same object is then accepted under id 2,
  // which is why the lookup by b answers 2.
  panel.AddControl(b, 1);
  panel.AddControl(b, 2);
  ASSERT_NE(panel.FindControl(1), nullptr);
  EXPECT_EQ(panel.FindControl(1)->go, a);
  EXPECT_EQ(panel.FindControl(1)->controlId, 1);
  EXPECT_EQ(panel.FindControl(b)->controlId, 2);
  // FindControl has just answered for this id while the panel is hidden, so only this lookup
  // depends on the shown state.
  EXPECT_EQ(panel.FindInNameSpace(1), nullptr);  // hidden
  panel.Show();
  EXPECT_EQ(panel.FindInNameSpace(1), panel.FindControl(1));
  WndControl replacement;
  replacement.go.Reset(deepA);
  replacement.controlId = 1;
  // Unlike AddControl, this overwrites the entry that already has the id.
  panel.SetupControl(1, replacement);
  EXPECT_EQ(panel.FindControl(1)->go, deepA);
  panel.FindControl(1)->Hide();
  EXPECT_FALSE(deepA->GetActiveSelf());
  panel.FindControl(1)->Show();
  EXPECT_TRUE(deepA->GetActiveSelf());

  panel.Destroy();
  EXPECT_EQ(panel.mControlsInNS, nullptr);
}

// Click wrapper: a click fires on release only after a press on the button that did not drag
// out; the press effect grows the button and puts it back.
class ClickButtonTest : public PanelTest {
 protected:
  // With a tween the button can grow to 1.2, but the tween starts disabled, so a case can see the
  // press switch it on.
  GameObject& MakeButton(bool withTween) {
    GameObject& go = GameObject::Create("Btn", root);
    go.AddComponent<engine::BoxCollider>();
    if (withTween) {
      auto& t = go.AddComponent<widgets::TweenScale>();
      t.from = {1, 1, 1};
      t.to = {1.2f, 1.2f, 1.2f};
      t.SetDuration(0.1);
      t.SetEnabled(false);
    }
    return go;
  }
  // Use it only after SetupClickButton; MakeButton adds no listener, and the result is
  // dereferenced unchecked.
  static widgets::UIEventListener& L(GameObject& go) { return *go.GetComponent<widgets::UIEventListener>(); }
  int clicks = 0;
  // The scale seen inside the click callback, which shows whether the click came before or after
  // the scale was put back.
  engine::Vector3 scaleAtClick;
};

TEST_F(ClickButtonTest, PressReleaseClicksBeforeTheScaleReturns) {
  GameObject& go = MakeButton(false);
  auto button = panel.SetupClickButton(
      [&](GameObject& g) {
        ++clicks;
        scaleAtClick = g.GetLocalScale();
        // The scale must still return to 1.0 after the callback has deactivated its own button.
        g.SetActive(false);  // a click that hides its button
      },
      &go, true);
  ASSERT_NE(button, nullptr);
  L(go).OnPointerPress(true);
  // Without a tween on the object the press sets the scale to 1.1 at once.
  EXPECT_FLOAT_EQ(go.GetLocalScale().x, 1.1f);
  L(go).OnPointerPress(false);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scaleAtClick.x, 1.1f);
  EXPECT_FLOAT_EQ(go.GetLocalScale().x, 1.0f);
  // The first release has used up the press, so the count stays at 1.
  L(go).OnPointerPress(false);  // a release without a press
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(panel.SetupClickButton([](GameObject&) {}, nullptr, true), nullptr);
}

TEST_F(ClickButtonTest, DraggingOutCancelsTheClick) {
  GameObject& go = MakeButton(true);
  auto button = panel.SetupClickButton([&](GameObject&) { ++clicks; }, &go, true);
  L(go).OnPointerPress(true);
  auto* tween = go.GetComponent<widgets::TweenScale>();
  EXPECT_TRUE(tween->IsEnabled());  // the tweener plays the press effect
  // Lets the tween run for a while, so the drag-out has to stop it halfway and restore the scale
  // itself.
  Frames(3);
  L(go).OnPointerDragOut();
  EXPECT_FALSE(tween->IsEnabled());
  EXPECT_FLOAT_EQ(go.GetLocalScale().x, 1.0f);
  L(go).OnPointerPress(false);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->mFlag);
}

TEST_F(ClickButtonTest, WithoutTheEffectTheScaleNeverChanges) {
  GameObject& go = MakeButton(false);
  // A start scale other than 1 would reveal code that resets to 1 instead of leaving the scale
  // alone.
  go.SetLocalScale({2, 2, 2});
  auto button = panel.SetupClickButton([&](GameObject&) { ++clicks; }, &go, false);
  L(go).OnPointerPress(true);
  EXPECT_FLOAT_EQ(go.GetLocalScale().x, 2.0f);
  L(go).OnPointerPress(false);
  EXPECT_FLOAT_EQ(go.GetLocalScale().x, 2.0f);
  EXPECT_EQ(clicks, 1);
  button->SetActive(false);
  EXPECT_FALSE(go.GetActiveSelf());
}

}  // namespace
