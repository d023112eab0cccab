#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestKit.h"
#include "windows/UIShowAnimation.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"

using engine::GameObject;

namespace uitest {
namespace {

using Hooks = std::vector<std::string>;

Hooks Only(const std::string& window) {
  Hooks out;
  for (const auto& t : Trace())
    if (t.rfind(window + ".", 0) == 0) out.push_back(t.substr(window.size() + 1));
  return out;
}

// The whole family: the controller shows the window, updates it through the bus, and the
// window's button reaches the controller by its command number.
TEST_F(WindowTest, AFamilyShowsUpdatesAndHearsItsButtons) {
  TestWndController& ctrl = TestWndController::Instance();
  EXPECT_TRUE(ctrl.mRegistered);
  TestWnd& wnd = TestWnd::Instance();
  EXPECT_EQ(wnd.mStatus, Window::WND_NONE);

  ctrl.ShowWnd("Daily bonus");
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);  // no open animation: shown at once
  EXPECT_TRUE(wnd.isShow());
  EXPECT_TRUE(wnd.isOpened());
  EXPECT_EQ(wnd.updateMsg(), &ctrl.mMsg);
  EXPECT_EQ(Only("TestWnd"), (Hooks{"OnInit", "OnShow", "OnLanChange", "OnRefresh"}));
  EXPECT_EQ(widgets::DumpTree(),
            "TestWnd UIPanel layer=3\n"
            "  TestWnd/Title UILabel \"Daily bonus\"\n"
            "  TestWnd/Lan UILabel \"en\"\n"
            "  TestWnd/BtnOk UIButton btn_ok\n");

  EXPECT_TRUE(widgets::Click("TestWnd/BtnOk"));
  EXPECT_EQ(ctrl.mCommands, (std::vector<std::pair<int, int>>{{TestWnd::CMD_OK, 7}}));

  wnd.Close();
  EXPECT_EQ(wnd.mStatus, Window::WND_HIDE);
  EXPECT_EQ(Only("TestWnd").back(), "OnHide");
  EXPECT_EQ(widgets::DumpTree(), "");
  EXPECT_FALSE(widgets::Click("TestWnd/BtnOk"));
}

TEST_F(WindowTest, AnUpdateForAWindowThatIsNotShownIsDroppedAndNotReplayed) {
  TestWndController& ctrl = TestWndController::Instance();
  TestWnd& wnd = TestWnd::Instance();
  ctrl.SendTitle("before load");  // not loaded yet
  EXPECT_EQ(wnd.mStatus, Window::WND_NONE);
  EXPECT_EQ(wnd.updateMsg(), nullptr);

  wnd.Show();
  EXPECT_EQ(wnd.updateMsg(), nullptr);
  EXPECT_EQ(wnd.TitleText(), "Title");
  ctrl.SendTitle("shown");
  EXPECT_EQ(wnd.TitleText(), "shown");
  wnd.Hide();
  ctrl.SendTitle("while hidden");
  wnd.Show();
  EXPECT_EQ(wnd.TitleText(), "shown");
  EXPECT_EQ(wnd.mRefreshes, 1);
}

TEST_F(WindowTest, EveryShowReappliesTheLanguageAfterOnShow) {
  TestWnd& wnd = TestWnd::Instance();
  wnd.Show();
  EXPECT_EQ(wnd.LanText(), "en");
  CurrentLanguage() = "my";  // a change while shown waits for the next show
  EXPECT_EQ(wnd.LanText(), "en");
  wnd.Hide();
  wnd.Show();
  EXPECT_EQ(wnd.LanText(), "my");
  EXPECT_EQ(Only("TestWnd"), (Hooks{"OnInit", "OnShow", "OnLanChange", "OnHide", "OnShow", "OnLanChange"}));
}

TEST_F(WindowTest, TheOpenAnimationKeepsTheWindowOpeningUntilItEnds) {
  Layout("TestWnd", WindowJson("TestWnd", R"({"kind": "UIShowAnimation", "duration": 0.3})"));
  TestWndController& ctrl = TestWndController::Instance();
  TestWnd& wnd = TestWnd::Instance();
  ctrl.ShowWnd("opening");
  ASSERT_NE(wnd.mShowAnimation, nullptr);
  EXPECT_EQ(wnd.mStatus, Window::WND_OPENING);
  EXPECT_TRUE(wnd.isShow());
  EXPECT_FALSE(wnd.isOpened());
  EXPECT_EQ(wnd.TitleText(), "opening");  // refreshes reach an opening window
  EXPECT_FLOAT_EQ(wnd.wndNode()->GetLocalScale().x, 0.7f);

  Frames(6, 0.025);  // 0.15 s
  WM().Update();
  EXPECT_EQ(wnd.mUpdates, 0);  // no per-frame update while opening
  EXPECT_EQ(wnd.mStatus, Window::WND_OPENING);
  EXPECT_NEAR(wnd.wndNode()->GetLocalScale().x, 0.7f + 0.35f * 0.5f, 0.02f);

  Frames(7, 0.025);
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
  EXPECT_FLOAT_EQ(wnd.wndNode()->GetLocalScale().x, 1.0f);
  WM().Update();
  EXPECT_EQ(wnd.mUpdates, 1);
  wnd.Hide();
  EXPECT_EQ(wnd.mStatus, Window::WND_HIDE);
}

// A hide asked for while the window opens takes effect at once: the animation stops, the
// window leaves the screen and the stack, and the animation's end never shows it again.
TEST_F(WindowTest, HideDuringTheOpenAnimationHidesAtOnceAndStopsIt) {
  Layout("TestWnd", WindowJson("TestWnd", R"({"kind": "UIShowAnimation", "duration": 0.3})"));
  TestWnd& wnd = TestWnd::Instance();
  wnd.Show();
  Frames(4, 0.025);
  ASSERT_EQ(wnd.mStatus, Window::WND_OPENING);
  wnd.Hide();
  EXPECT_EQ(wnd.mStatus, Window::WND_HIDE);
  EXPECT_EQ(Only("TestWnd").back(), "OnHide");
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(WM().mCurDepth, 0);
  EXPECT_FALSE(wnd.wndNode()->GetActiveSelf());
  EXPECT_FALSE(WM().WndLayer(3)->GetActiveSelf());
  EXPECT_EQ(wnd.mShowAnimation->GetStatus(), UIShowAnimation::EStatus::None);
  Frames(20, 0.025);  // past the animation's end: nothing calls back
  EXPECT_EQ(wnd.mStatus, Window::WND_HIDE);

  // The next show opens from the start again.
  wnd.Show();
  EXPECT_EQ(wnd.mStatus, Window::WND_OPENING);
  EXPECT_FLOAT_EQ(wnd.wndNode()->GetLocalScale().x, 0.7f);
  Frames(13, 0.025);
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
}

// Showing a window that is opening, shown or fading out puts it on top once more: the open
// animation and the fade start again, and a fade-out under way is called off.
TEST_F(WindowTest, ShowAgainReplaysTheOpenAndCallsOffAFadeOut) {
  Layout("TestWnd", WindowJson("TestWnd", R"({"kind": "UIShowAnimation", "duration": 0.3})"));
  TestWnd& wnd = TestWnd::Instance();
  wnd.Show();
  Frames(8, 0.025);  // 0.2 s into the open
  wnd.Show();
  EXPECT_FLOAT_EQ(wnd.wndNode()->GetLocalScale().x, 0.7f);
  Frames(8, 0.025);  // 0.2 s into the replayed open: still opening
  EXPECT_EQ(wnd.mStatus, Window::WND_OPENING);
  Frames(6, 0.025);
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
  EXPECT_EQ(Stack(), std::vector<std::string>{"TestWnd"});

  RecWnd& faded =
      MakeWindow("FadeWnd", EWindowId::MailWnd, 3,
                 R"({"kind": "TweenAlpha", "from": 1, "to": 1, "duration": 0.2, "enabled": false})");
  faded.Show();
  Frames(15, 0.02);
  auto* panel = faded.wndNode()->GetComponent<widgets::UIPanel>();
  faded.Hide();
  Frames(5, 0.02);
  ASSERT_TRUE(faded.IsFadingOut());
  faded.Show();  // the hide is called off
  EXPECT_FALSE(faded.IsFadingOut());
  EXPECT_EQ(WM().mCurrentWnd, &faded);
  Frames(20, 0.02);
  EXPECT_EQ(faded.mStatus, Window::WND_SHOW);
  EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);
  EXPECT_TRUE(faded.wndNode()->GetActiveInHierarchy());
  EXPECT_EQ(Stack(), (std::vector<std::string>{"FadeWnd", "TestWnd"}));
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 2);

  // A hide asked for again during its fade-out lets that fade end it on time.
  faded.Hide();
  Frames(5, 0.02);
  faded.Hide();
  Frames(6, 0.02);
  EXPECT_EQ(faded.mStatus, Window::WND_HIDE);
  EXPECT_EQ(WM().mWindowLayers[3]->mChildCount, 1);
}

TEST_F(WindowTest, AskingForTheRunningOpenAgainKeepsItsElapsedTime) {
  GameObject& go = GameObject::Create("Anim");
  auto& anim = go.AddComponent<UIShowAnimation>();
  std::vector<bool> finished;
  anim.OnFinish = [&](bool open) { finished.push_back(open); };
  anim.ChangeStatus(UIShowAnimation::EStatus::Open);
  anim.Step(0.2);
  anim.ChangeStatus(UIShowAnimation::EStatus::Open);
  EXPECT_FLOAT_EQ(go.GetLocalScale().y, 0.9f);  // back to the start size...
  anim.Step(0.11);                              // ...but the clock runs on
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_EQ(anim.GetStatus(), UIShowAnimation::EStatus::Refresh);
  anim.ChangeStatus(UIShowAnimation::EStatus::Close);
  EXPECT_FLOAT_EQ(go.GetLocalScale().x, 1.0f);
  anim.Step(0.3);
  EXPECT_EQ(finished, (std::vector<bool>{true, false}));
  EXPECT_FLOAT_EQ(go.GetLocalScale().x, 0.7f);
  anim.ChangeStatus(UIShowAnimation::EStatus::None);  // not an animation: nothing changes
  EXPECT_EQ(anim.GetStatus(), UIShowAnimation::EStatus::Refresh);
}

TEST_F(WindowTest, AFadingWindowStaysShownAndOnTheStackUntilTheFadeEnds) {
  Layout("TestWnd",
         WindowJson("TestWnd",
                    R"({"kind": "TweenAlpha", "from": 1, "to": 1, "duration": 0.2, "enabled": false})"));
  TestWnd& wnd = TestWnd::Instance();
  wnd.Show();
  ASSERT_NE(wnd.mTweenAlpha, nullptr);
  auto* panel = wnd.wndNode()->GetComponent<widgets::UIPanel>();
  EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.0f);  // fades in from 0
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
  Frames(15, 0.02);
  EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);

  wnd.Hide();
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
  EXPECT_EQ(Stack(), std::vector<std::string>{"TestWnd"});
  Frames(5, 0.02);
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
  EXPECT_LT(panel->GetAlpha(), 1.0f);
  EXPECT_TRUE(wnd.wndNode()->GetActiveInHierarchy());
  Frames(10, 0.02);
  EXPECT_EQ(wnd.mStatus, Window::WND_HIDE);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(wnd.wndNode()->GetActiveSelf());
  EXPECT_EQ(wnd.wndNode()->GetParent(), WM().mGoWndCache.Get());

  wnd.Show();  // shows from alpha 0 again
  EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.0f);
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
}

TEST_F(WindowTest, DepthMovesEveryPanelByHundredsAndKeepsTheRemainder) {
  Layout("TestWnd", R"({"name": "TestWnd", "components": [{"kind": "UIPanel", "depth": 5}], "children": [
      {"name": "A", "components": [{"kind": "UIPanel", "depth": 12}]},
      {"name": "B", "active": false, "components": [{"kind": "UIPanel", "depth": 250}]},
      {"name": "C", "components": [{"kind": "UIPanel", "depth": -7}]}]})");
  TestWnd& wnd = TestWnd::Instance();
  ASSERT_TRUE(wnd.Open());
  EXPECT_EQ(Depths(wnd), (std::vector<int>{5, 12, 250, -7}));  // inactive panels too
  wnd.SetDepth(3);
  EXPECT_EQ(Depths(wnd), (std::vector<int>{305, 312, 350, 293}));
  EXPECT_EQ(wnd.depth(), 3);
  // A panel below the root keeps its place below it on every move.
  wnd.SetDepth(1);
  EXPECT_EQ(Depths(wnd), (std::vector<int>{105, 112, 150, 93}));
  EXPECT_EQ(wnd.depth(), 1);
  wnd.SetDepth(12);
  EXPECT_EQ(Depths(wnd), (std::vector<int>{1205, 1212, 1250, 1193}));
  // A depth another piece of code gave a panel meanwhile moves along.
  wnd.mUIPanels[1]->SetDepth(1220);
  wnd.SetDepth(2);
  EXPECT_EQ(Depths(wnd), (std::vector<int>{205, 220, 250, 193}));
  wnd.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(wnd.wndNode()->GetComponent<widgets::UIPanel>()->GetAlpha(), 0.5f);
}

TEST_F(WindowTest, DestroyHidesFirstUnloadsAndTheNextShowLoadsAfresh) {
  TestWnd& wnd = TestWnd::Instance();
  wnd.Show();
  engine::Ref<GameObject> first(wnd.wndNode());
  wnd.Destroy();
  EXPECT_EQ(wnd.mStatus, Window::WND_NONE);
  EXPECT_EQ(Only("TestWnd"), (Hooks{"OnInit", "OnShow", "OnLanChange", "OnHide", "OnDestroy"}));
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(WM().mCachedObjMap.count(EWindowId::SetupWnd));
  EXPECT_FALSE(WM().mCachedWndMap.count(EWindowId::SetupWnd));
  Frames(1);
  EXPECT_EQ(first, nullptr);  // the layout instance is gone

  wnd.Destroy();  // not loaded: nothing
  wnd.Show();
  EXPECT_EQ(wnd.mInits, 2);
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
  EXPECT_NE(wnd.wndNode(), nullptr);
}

TEST_F(WindowTest, DestroyOfAnOpeningWindowTakesItOffTheStackAtOnce) {
  Layout("TestWnd", WindowJson("TestWnd", R"({"kind": "UIShowAnimation"})"));
  TestWnd& wnd = TestWnd::Instance();
  wnd.Show();
  ASSERT_EQ(wnd.mStatus, Window::WND_OPENING);
  wnd.Destroy();
  EXPECT_EQ(wnd.mStatus, Window::WND_NONE);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(WM().mCurDepth, 0);
  EXPECT_FALSE(WM().WndLayer(3)->GetActiveSelf());
  Frames(30);  // the animation of the gone object never calls back
  EXPECT_EQ(wnd.mStatus, Window::WND_NONE);
}

TEST_F(WindowTest, AMissingLayoutLeavesTheWindowUnloadedAndIsTriedAgain) {
  RecWnd wnd("LostWnd", EWindowId::LotteryWnd, 3, EGameMsg::None);
  wnd.Show();
  EXPECT_EQ(wnd.mStatus, Window::WND_NONE);
  EXPECT_FALSE(wnd.Open());
  EXPECT_TRUE(Logged("Error : Load window failed - LostWnd"));
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(wnd.mInits, 0);

  Layout("BrokenWnd", R"({"name": "BrokenWnd", "colour": 1})");
  RecWnd broken("BrokenWnd", EWindowId::DiceWnd, 3, EGameMsg::None);
  broken.Show();
  EXPECT_EQ(broken.mStatus, Window::WND_NONE);
  EXPECT_TRUE(Logged("Error : Load window failed - BrokenWnd"));

  Layout("LostWnd", WindowJson("LostWnd"));
  wnd.Show();
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);
  EXPECT_EQ(wnd.mInits, 1);
}

TEST_F(WindowTest, TheTouchMaskBlocksWhatLiesBelowAndClosesWhenStyled) {
  RecWnd& lobby = MakeWindow("LobbyWnd", EWindowId::MainWnd, 1);
  Layout("LobbyWnd", R"({"name": "LobbyWnd", "components": [{"kind": "UIPanel"}], "children": [
      {"name": "BtnOk", "position": [300, 200, 0], "components": [
        {"kind": "UISprite", "width": 100, "height": 40}, {"kind": "BoxCollider", "size": [100, 40, 0]},
        {"kind": "UIButton"}]}]})");
  lobby.Show();
  ASSERT_TRUE(widgets::Click("LobbyWnd/BtnOk"));
  TestWnd& wnd = TestWnd::Instance();
  TestWndController::Instance().ShowWnd("masked");
  // The mask covers the lobby's button; the window's own button lies above the mask.
  EXPECT_FALSE(widgets::Click("LobbyWnd/BtnOk"));
  EXPECT_EQ(wnd.mStatus, Window::WND_SHOW);  // style 0 only blocks
  EXPECT_TRUE(widgets::Click("TestWnd/BtnOk"));

  wnd.SetStyle(Panel::STYLE_TOUCH_HIDE | Panel::STYLE_BLACK_MASK);
  EXPECT_FLOAT_EQ(wnd.mPanelMask->GetComponent<widgets::UISprite>()->GetAlpha(), 0.7f);
  EXPECT_TRUE(widgets::Click("TestWnd/BtnOk"));  // a press on the button is not on the mask
  EXPECT_TRUE(wnd.mShowState);
  EXPECT_TRUE(widgets::PressAt("TestWnd/__Mask__"));  // the mask's centre is off the button
  EXPECT_EQ(wnd.mStatus, Window::WND_HIDE);
  EXPECT_EQ(Stack(), std::vector<std::string>{"LobbyWnd"});
  widgets::ReleasePointer();
  EXPECT_EQ(lobby.mStatus, Window::WND_SHOW);
  EXPECT_TRUE(widgets::Click("LobbyWnd/BtnOk"));
}

}  // namespace
}  // namespace uitest
