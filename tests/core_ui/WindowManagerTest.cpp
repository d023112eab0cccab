#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestKit.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "widgets/UIPointer.h"
#include "widgets/WindowLayers.h"

using engine::GameObject;

namespace uitest {
namespace {

using Names = std::vector<std::string>;

class WindowManagerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    a = &MakeWindow("AWnd", EWindowId::TaskWnd, 3);
    b = &MakeWindow("BWnd", EWindowId::SysMessageWnd, 4);
    c = &MakeWindow("CWnd", EWindowId::MailWnd, 3);
  }
  GameObject* Root(int layer) { return WM().WndLayer(layer); }
  RecWnd* a = nullptr;
  RecWnd* b = nullptr;
  RecWnd* c = nullptr;
};

TEST_F(WindowManagerTest, EachShownWindowGetsTheNextDepthAcrossLayers) {
  a->Show();
  b->Show();
  c->Show();
  EXPECT_EQ(Stack(), (Names{"CWnd", "BWnd", "AWnd"}));
  EXPECT_EQ(WM().mCurDepth, 3);
  EXPECT_EQ(Depths(*a), (std::vector<int>{105, 112, 150}));
  EXPECT_EQ(Depths(*b), (std::vector<int>{205, 212, 250}));
  EXPECT_EQ(Depths(*c), (std::vector<int>{305, 312, 350}));
  // Attached to their layers, in the layers' engine layers.
  EXPECT_EQ(a->wndNode()->GetParent(), Root(3));
  EXPECT_EQ(b->wndNode()->GetParent(), Root(4));
  EXPECT_EQ(b->wndNode()->Find("Sub/Inner")->GetLayer(), widgets::EngineLayerOf(4));
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 2);
  EXPECT_TRUE(Root(4)->GetActiveSelf());
  EXPECT_FALSE(Root(1)->GetActiveSelf());

  b->Hide();  // not the top: leaves the list, the depth counter stays
  EXPECT_EQ(Stack(), (Names{"CWnd", "AWnd"}));
  EXPECT_EQ(WM().mCurDepth, 3);
  EXPECT_FALSE(Root(4)->GetActiveSelf());
  EXPECT_EQ(b->wndNode()->GetParent(), WM().mGoWndCache.Get());

  c->Hide();  // the top: the most recently covered one comes back on top
  EXPECT_EQ(Stack(), (Names{"AWnd"}));
  EXPECT_EQ(WM().mCurrentWnd, a);
  EXPECT_EQ(WM().mCurDepth, 2);
  EXPECT_TRUE(Root(3)->GetActiveSelf());
  a->Hide();
  EXPECT_FALSE(Root(3)->GetActiveSelf());
  EXPECT_EQ(WM().mCurDepth, 1);

  b->Show();  // depths are counted on, not recomputed
  EXPECT_EQ(b->depth(), 2);
}

TEST_F(WindowManagerTest, HigherLayersTakeTheTouchFirst) {
  a->Show();  // layer 3, shown last but below layer 4
  b->Show();
  c->Show();
  EXPECT_FALSE(widgets::Click("CWnd/BtnOk"));
  EXPECT_TRUE(widgets::Click("BWnd/BtnOk"));
  b->Hide();
  EXPECT_TRUE(widgets::Click("CWnd/BtnOk"));  // C was shown after A: drawn and hit above it
  EXPECT_FALSE(widgets::Click("AWnd/BtnOk"));
}

TEST_F(WindowManagerTest, LayerNumbersOutsideOneToFourMeanLayerFourForAttachingOnly) {
  GameObject& x = GameObject::Create("FlyEffect");
  GameObject& y = GameObject::Create("Other");
  x.SetLocalScale({3, 3, 3});
  WM().AttachWindow(0, &x);
  WM().AttachWindow(7, &y);
  EXPECT_EQ(x.GetParent(), Root(4));
  EXPECT_EQ(y.GetParent(), Root(4));
  EXPECT_FLOAT_EQ(x.GetLocalScale().x, 1.0f);
  EXPECT_EQ(x.GetLayer(), widgets::EngineLayerOf(4));
  EXPECT_EQ(WM().mWindowLayers[4]->mChildCount, 2);
  WM().DetachWindow(-1, &x);
  EXPECT_TRUE(Root(4)->GetActiveSelf());
  WM().DetachWindow(5, &y);
  EXPECT_FALSE(Root(4)->GetActiveSelf());
  WM().DetachWindow(4, &y);  // nothing attached: nothing happens
  EXPECT_EQ(WM().mWindowLayers[4]->mChildCount, 0);

  for (int layer : {0, 5, -1}) {
    EXPECT_EQ(WM().WndCamera(layer), nullptr) << layer;
    EXPECT_EQ(WM().WndLayer(layer), nullptr) << layer;
  }
  for (int layer = 1; layer <= 4; ++layer) {
    ASSERT_NE(WM().WndCamera(layer), nullptr) << layer;
    EXPECT_TRUE(WM().WndCamera(layer)->CullsLayer(widgets::EngineLayerOf(layer)));
    EXPECT_EQ(Root(layer)->GetName(), "WindowLayer" + std::to_string(layer));
  }
}

TEST_F(WindowManagerTest, AHiddenLayerStaysDarkUntilUnhiddenWithSomethingAttached) {
  WindowLayer& layer = *WM().mWindowLayers[2];
  layer.Hide(true);
  GameObject& bar = GameObject::Create("Bar");
  layer.AttachChild(&bar, false);
  EXPECT_FALSE(Root(2)->GetActiveSelf());
  layer.Hide(false);
  EXPECT_TRUE(Root(2)->GetActiveSelf());
  layer.DetachChild(&bar);
  layer.Hide(true);
  layer.Hide(false);  // nothing attached
  EXPECT_FALSE(Root(2)->GetActiveSelf());
  layer.AttachChild(nullptr, true);
  EXPECT_EQ(layer.mChildCount, 0);
}

// Every window that was on the stack ends hidden: an opening one at once, a fading one when
// its fade ends. The stack is empty at once, and the layers count exactly what is left on
// them, so a root is active only while something is attached.
TEST_F(WindowManagerTest, HideActiveWndsLeavesNothingShownThatIsHidden) {
  WM().mCurDepth = 5;
  WM().HideActiveWnds();  // no window: only the depth counter restarts
  EXPECT_EQ(WM().mCurDepth, 0);

  RecWnd& opening = MakeWindow("OpeningWnd", EWindowId::BoxOpenWnd, 3, R"({"kind": "UIShowAnimation"})");
  RecWnd& fading =
      MakeWindow("FadingWnd", EWindowId::ToplistWnd, 4,
                 R"({"kind": "TweenAlpha", "from": 1, "to": 1, "duration": 0.2, "enabled": false})");
  a->Show();
  fading.Show();
  Frames(15, 0.02);  // faded in
  opening.Show();
  b->Show();
  ASSERT_EQ(opening.mStatus, Window::WND_OPENING);
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 2);
  EXPECT_EQ(WM().mWindowLayers[4]->mChildCount, 2);

  WM().HideActiveWnds();
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(WM().mCurrentWnd, nullptr);
  EXPECT_EQ(WM().mCurDepth, 0);
  for (RecWnd* w : {a, b, &opening}) {
    EXPECT_EQ(w->mStatus, Window::WND_HIDE) << w->Name();
    EXPECT_FALSE(w->wndNode()->GetActiveSelf()) << w->Name();
    EXPECT_EQ(w->wndNode()->GetParent(), WM().mGoWndCache.Get()) << w->Name();
  }
  // The fading window is still on screen, fading out, and its layer still counts it.
  EXPECT_TRUE(fading.IsFadingOut());
  EXPECT_TRUE(fading.wndNode()->GetActiveInHierarchy());
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 0);
  EXPECT_FALSE(Root(3)->GetActiveSelf());
  EXPECT_EQ(WM().mWindowLayers[4]->mChildCount, 1);
  EXPECT_TRUE(Root(4)->GetActiveSelf());

  Frames(15, 0.02);  // the fade and the stopped animation have run out
  EXPECT_EQ(fading.mStatus, Window::WND_HIDE);
  EXPECT_EQ(opening.mStatus, Window::WND_HIDE);
  EXPECT_FALSE(fading.wndNode()->GetActiveSelf());
  EXPECT_EQ(WM().mWindowLayers[4]->mChildCount, 0);
  EXPECT_FALSE(Root(4)->GetActiveSelf());
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(WM().mCurDepth, 0);

  // Shown again, each stands on the stack once.
  opening.Show();
  fading.Show();
  EXPECT_EQ(Stack(), (Names{"FadingWnd", "OpeningWnd"}));
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 1);
  EXPECT_EQ(WM().mWindowLayers[4]->mChildCount, 1);
}

// The hide of a fading window that HideActiveWnds took off the stack may be called off by a
// show before the fade ends: the window is on top again and its layer counts it once.
TEST_F(WindowManagerTest, AWindowFadingOutOffTheStackCanBeShownAgain) {
  RecWnd& fading =
      MakeWindow("FadingWnd", EWindowId::ToplistWnd, 3,
                 R"({"kind": "TweenAlpha", "from": 1, "to": 1, "duration": 0.2, "enabled": false})");
  fading.Show();
  Frames(15, 0.02);
  WM().HideActiveWnds();
  Frames(3, 0.02);
  fading.Show();
  EXPECT_EQ(Stack(), (Names{"FadingWnd"}));
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 1);
  Frames(20, 0.02);
  EXPECT_EQ(fading.mStatus, Window::WND_SHOW);
  fading.Hide();
  Frames(15, 0.02);
  EXPECT_EQ(fading.mStatus, Window::WND_HIDE);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 0);
  EXPECT_FALSE(Root(3)->GetActiveSelf());
}

TEST_F(WindowManagerTest, UpdateRunsTheTopThenTheCoveredWindowsThatAreShown) {
  RecWnd& opening = MakeWindow("OpeningWnd", EWindowId::BoxOpenWnd, 3, R"({"kind": "UIShowAnimation"})");
  a->Show();
  b->Show();
  opening.Show();
  WM().Update();
  EXPECT_EQ(a->mUpdates, 1);
  EXPECT_EQ(b->mUpdates, 1);
  EXPECT_EQ(opening.mUpdates, 0);  // opening: no update
  b->Hide();
  WM().Update();
  EXPECT_EQ(a->mUpdates, 2);
  EXPECT_EQ(b->mUpdates, 1);
}

// Showing a window that is on the stack takes it out of its place and pushes it once: it
// gets the next depth, draws above the windows shown since, and hides once.
TEST_F(WindowManagerTest, ShowingAWindowAgainPutsItOnTopOnceWithTheNextDepth) {
  a->Show();
  a->Show();
  EXPECT_EQ(Stack(), (Names{"AWnd"}));
  EXPECT_EQ(WM().mCurDepth, 2);
  EXPECT_EQ(a->depth(), 2);
  WM().Update();
  EXPECT_EQ(a->mUpdates, 1);

  c->Show();
  b->Show();
  a->Show();  // covered by C and B: back on top, above both
  EXPECT_EQ(Stack(), (Names{"AWnd", "BWnd", "CWnd"}));
  EXPECT_EQ(a->depth(), 5);
  EXPECT_EQ(Depths(*a), (std::vector<int>{505, 512, 550}));
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 2);
  EXPECT_EQ(WM().mWindowLayers[4]->mChildCount, 1);
  EXPECT_TRUE(widgets::Click("BWnd/BtnOk"));  // layer 4 still above layer 3
  b->Hide();
  EXPECT_TRUE(widgets::Click("AWnd/BtnOk"));  // A now above C within layer 3

  a->Hide();
  EXPECT_EQ(Stack(), (Names{"CWnd"}));
  EXPECT_EQ(a->mStatus, Window::WND_HIDE);
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 1);
  c->Hide();
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(Root(3)->GetActiveSelf());
}

TEST_F(WindowManagerTest, LayoutsAreInstantiatedOncePerIdAndKept) {
  WM().PreLoadWindow("AWnd", EWindowId::TaskWnd);
  ASSERT_TRUE(WM().mCachedObjMap.count(EWindowId::TaskWnd));
  GameObject* preloaded = WM().mCachedObjMap[EWindowId::TaskWnd].Get();
  EXPECT_FALSE(preloaded->GetActiveSelf());
  EXPECT_EQ(preloaded->GetParent(), WM().mGoWndCache.Get());
  EXPECT_EQ(a->mInits, 0);  // the layout only: no panels yet
  EXPECT_FALSE(WM().mCachedWndMap.count(EWindowId::TaskWnd));

  a->Show();
  EXPECT_EQ(a->wndNode(), preloaded);
  EXPECT_EQ(WM().mCachedWndMap[EWindowId::TaskWnd], a);
  a->Hide();
  a->Show();
  EXPECT_EQ(a->wndNode(), preloaded);
  EXPECT_EQ(a->mInits, 1);
  EXPECT_EQ(WM().LoadWindow("AWnd", EWindowId::TaskWnd), preloaded);
  EXPECT_EQ(WM().mCachedObjMap.size(), 1u);
}

TEST_F(WindowManagerTest, UIAssetsComeBeforeTheBuiltInWindowFolder) {
  // The resource manager's UI lookup falls back on the built-in root; the window folder is
  // the last resort.
  BuiltinFile("AWnd.prefab", R"({"name": "AWnd", "components": [{"kind": "UIPanel", "depth": 40}]})");
  a->Show();
  EXPECT_EQ(Depths(*a), (std::vector<int>{140}));
}

TEST_F(WindowManagerTest, AWindowThatGoesAwayLeavesTheStack) {
  auto gone = std::make_unique<RecWnd>("AWnd", EWindowId::TaskWnd, 3, EGameMsg::None);
  gone->Show();
  b->Show();
  gone.reset();
  EXPECT_EQ(Stack(), (Names{"BWnd"}));
  EXPECT_FALSE(WM().mCachedWndMap.count(EWindowId::TaskWnd));
  WM().Update();
  WM().HideActiveWnds();
  EXPECT_TRUE(Stack().empty());
}

class WindowManagerSceneTest : public WindowTest {};

TEST_F(WindowManagerSceneTest, InitializeTakesTheSceneObjectsAndTheSystemFonts) {
  // A start-up scene that brings its own layer 2 and parking root.
  engine::Engine::Reset();
  WindowManager::Install<WindowManager>();
  BuiltinFile("SystemFont/Unicode_New.ttf", "unicode");
  BuiltinFile("SystemFont/Zawgyi-One.ttf", "zawgyi");
  GameObject& layer2 = GameObject::Create("WindowLayer2");
  GameObject& cam = GameObject::Create("Camera", &layer2);
  auto& camera = cam.AddComponent<engine::Camera>();
  GameObject& cache = GameObject::Create("WindowCache");
  WindowManager::Instance().Initialize();

  EXPECT_EQ(WM().WndLayer(2), &layer2);
  EXPECT_EQ(WM().WndCamera(2), &camera);
  EXPECT_FALSE(layer2.GetActiveSelf());
  EXPECT_TRUE(layer2.IsKeptOnLoad());
  EXPECT_EQ(WM().mGoWndCache.Get(), &cache);
  EXPECT_TRUE(cache.IsKeptOnLoad());
  for (int n : {1, 3, 4}) ASSERT_NE(WM().WndLayer(n), nullptr) << n;
  ASSERT_NE(WM().mSystemUIFonts[0], nullptr);
  ASSERT_NE(WM().mSystemUIFonts[1], nullptr);
  EXPECT_EQ(WM().mSystemUIFonts[0]->GetName(), "Unicode_New");
  EXPECT_EQ(WM().mSystemUIFonts[1]->GetName(), "Zawgyi-One");
}

}  // namespace
}  // namespace uitest
