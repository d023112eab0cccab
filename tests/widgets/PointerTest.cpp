/*
 * Sends clicks, presses and drags through the pointer to a small login window and checks which
 * object receives them and what it then does. Two channels are watched side by side: the button's
 * own mOnClick list, which adds to clicks, and the UIEventListener handlers on the same object.
 * The fixture's button lies over a background sprite, so a point can hit either of them depending
 * on layer, depth and active state.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"

using engine::GameObject;
using widgets::UIButton;
using widgets::UIEventListener;
using widgets::UIPointer;

namespace {

class PointerTest : public widgets::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    wnd = &Window("LoginWnd", 3);
    bg = &Sprite(*wnd, "Bg", 0, 0, 600, 400, 0, "frame");
    ok = &Button(*wnd, "BtnOk", 100, 0);
    ok->GetComponent<UIButton>()->mOnClick.push_back([this] { ++clicks; });
  }
  GameObject* wnd = nullptr;
  GameObject* bg = nullptr;
  GameObject* ok = nullptr;
  int clicks = 0;
};

TEST_F(PointerTest, ClickByPathReachesAnEnabledButton) {
  EXPECT_TRUE(widgets::Click("LoginWnd/BtnOk"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(widgets::Click("LoginWnd/NoSuchButton"));
  EXPECT_FALSE(widgets::Click("OtherWnd/BtnOk"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DisabledInactiveAndMaskedButtonsGetNothing) {
  // Both handlers share this counter, and it is compared only after all five refused clicks, so a
  // single event that slips through any of them shows up at the end.
  int listened = 0;
  UIEventListener::Get(*ok).mOnClick = [&](GameObject&) { ++listened; };
  UIEventListener::Get(*ok).mOnPress = [&](GameObject&, bool) { ++listened; };

  ok->GetComponent<UIButton>()->SetIsEnabled(false);
  EXPECT_FALSE(widgets::Click("LoginWnd/BtnOk"));
  ok->GetComponent<UIButton>()->SetIsEnabled(true);
  // A disabled button component alone (collider still on) blocks its object's events too.
  ok->GetComponent<UIButton>()->SetEnabled(false);
  EXPECT_FALSE(widgets::Click("LoginWnd/BtnOk"));
  ok->GetComponent<UIButton>()->SetEnabled(true);

  ok->SetActive(false);
  EXPECT_FALSE(widgets::Click("LoginWnd/BtnOk"));
  ok->SetActive(true);
  // Here the button itself stays active; an inactive parent has to block it just as well.
  wnd->SetActive(false);
  EXPECT_FALSE(widgets::Click("LoginWnd/BtnOk"));
  wnd->SetActive(true);

  // A window on layer 4 with a full-screen mask drawn at alpha 0.005 covers it.
  GameObject& waiting = Window("WaitingWnd", 4);
  // Depth -10 is no handicap for the mask: its window's layer 4 is compared with layer 3 first.
  GameObject& mask = Sprite(waiting, "__Mask__", 0, 0, 1280, 720, -10);
  mask.GetComponent<widgets::UISprite>()->SetAlpha(0.005f);
  int maskPresses = 0;
  // Adding the bool counts presses only: down is true (1) on the press and false (0) on the
  // release.
  UIEventListener::Get(mask).mOnPress = [&](GameObject&, bool down) { maskPresses += down; };
  EXPECT_FALSE(widgets::Click("LoginWnd/BtnOk"));
  EXPECT_EQ(maskPresses, 1);

  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(listened, 0);

  waiting.SetActive(false);
  EXPECT_TRUE(widgets::Click("LoginWnd/BtnOk"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(listened, 3);  // press, release, click
}

TEST_F(PointerTest, LayersRankBeforeDepths) {
  // The layer-1 button has the higher depth but layer 3's background lies above it.
  GameObject& lobby = Window("MainWnd", 1, 50);
  Button(lobby, "BtnShop", 100, 0, 99);
  EXPECT_EQ(UIPointer::HitTest(Screen(100, 0)), ok);
  EXPECT_EQ(UIPointer::HitTest(Screen(-200, 0)), bg);
  // Within a window the higher widget depth wins; the mask at the bottom takes the rest.
  bg->GetComponent<widgets::UISprite>()->SetDepth(5);
  // Same point as before, but the background's depth 5 now beats the button's.
  EXPECT_EQ(UIPointer::HitTest(Screen(100, 0)), bg);
  wnd->SetActive(false);
  EXPECT_EQ(UIPointer::HitTest(Screen(100, 0))->GetName(), "BtnShop");
  // The hidden login window adds no hits, and the lobby has nothing but its button at this point,
  // so one entry is left.
  auto hits = UIPointer::HitAll(Screen(100, 0));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].windowLayer, 1);
}

TEST_F(PointerTest, PressThenDragOutGivesNoClick) {
  // The framework's click wrapper: armed by a press, fired by the release, disarmed by a drag-out.
  bool armed = false;
  int wrapperClicks = 0;
  auto& listener = UIEventListener::Get(*ok);
  listener.mOnPress = [&](GameObject&, bool down) {
    if (down)
      armed = true;
    else if (armed) {
      armed = false;
      ++wrapperClicks;
    }
  };
  // The drag-out has to arrive before the release. The release then finds armed false and counts
  // nothing.
  listener.mOnDragOut = [&](GameObject&) { armed = false; };

  ASSERT_TRUE(widgets::PressAt("LoginWnd/BtnOk"));
  EXPECT_EQ(ok->GetComponent<UIButton>()->GetState(), UIButton::State::Pressed);
  // Moves the pointer from the button's centre at x 100 to x 400, which is off the button.
  widgets::DragBy({300, 0});
  EXPECT_EQ(ok->GetComponent<UIButton>()->GetState(), UIButton::State::Normal);
  widgets::ReleasePointer();
  EXPECT_EQ(wrapperClicks, 0);
  EXPECT_EQ(clicks, 0);

  // A small wobble that stays on the button still clicks.
  ASSERT_TRUE(widgets::PressAt("LoginWnd/BtnOk"));
  widgets::DragBy({3, 2});
  widgets::ReleasePointer();
  EXPECT_EQ(wrapperClicks, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AssigningAListenerHandlerReplacesThePreviousOne) {
  std::vector<int> calls;
  UIEventListener::Get(*ok).mOnClick = [&](GameObject&) { calls.push_back(1); };
  UIEventListener::Get(*ok).mOnClick = [&](GameObject&) { calls.push_back(2); };
  // Get hands back the one listener on the object instead of adding another, which is why the
  // second assignment overwrites the first. The button's mOnClick is a list and would run both.
  EXPECT_EQ(&UIEventListener::Get(*ok), ok->GetComponent<UIEventListener>());
  widgets::Click("LoginWnd/BtnOk");
  EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(PointerTest, PressEffectsRestoreOnRelease) {
  auto* b = ok->GetComponent<UIButton>();
  auto* sprite = ok->GetComponent<widgets::UISprite>();
  widgets::PressAt("LoginWnd/BtnOk");
  EXPECT_EQ(sprite->GetColor(), b->mPressedColor);
  widgets::ReleasePointer();
  EXPECT_EQ(sprite->GetColor(), engine::Color::White());

  // The effect is switched between two presses, so the colour effect is already undone when the
  // scaling one starts.
  b->mEffect = widgets::ButtonEffect::PressScale;
  widgets::PressAt("LoginWnd/BtnOk");
  EXPECT_FLOAT_EQ(ok->GetLocalScale().x, 1.1f);
  widgets::ReleasePointer();
  EXPECT_FLOAT_EQ(ok->GetLocalScale().x, 1.0f);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, AClickThatDestroysItsButtonEndsCleanly) {
  // Runs after the fixture's counting handler, so clicks still reaches 1. The listener's handler
  // would come next, but its object is gone by then, and Click reports false although the button
  // did fire.
  ok->GetComponent<UIButton>()->mOnClick.push_back([this] { engine::DestroyImmediate(ok); });
  UIEventListener::Get(*ok).mOnClick = [&](GameObject&) { ADD_FAILURE() << "object is gone"; };
  EXPECT_FALSE(widgets::Click("LoginWnd/BtnOk"));
  EXPECT_EQ(clicks, 1);
  // A pressed object left set here would point to the destroyed button.
  EXPECT_EQ(UIPointer::GetPressed(), nullptr);
}

}  // namespace
