#include <gtest/gtest.h>

#include <functional>

#include "UITestScene.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIScrollView.h"

using engine::GameObject;
using widgets::UIInput;
using widgets::UISlider;

namespace {

class ControlsTest : public widgets::testing::UITest {};

TEST_F(ControlsTest, SliderClampsAndFiresOncePerChange) {
  GameObject& wnd = Window("SettingWnd", 3);
  GameObject& go = Sprite(wnd, "Volume", 0, 0, 200, 20, 1, "track");
  GameObject& fg = GameObject::Create("Fill", &go);
  fg.AddComponent<widgets::UISprite>().mWidth = 200;
  fg.GetComponent<widgets::UISprite>()->mType = widgets::SpriteType::Filled;
  auto& slider = go.AddComponent<UISlider>();
  slider.mForeground = fg.GetComponent<widgets::UISprite>();
  int changes = 0;
  slider.mOnChange.push_back([&] { ++changes; });

  struct Step {
    float set;
    float value;
    int changes;
  };
  const Step steps[] = {{0.25f, 0.25f, 1}, {0.25f, 0.25f, 1}, {1.5f, 1, 2}, {2, 1, 2}, {-3, 0, 3}, {0, 0, 3}};
  for (const Step& s : steps) {
    slider.SetValue(s.set);
    EXPECT_FLOAT_EQ(slider.GetValue(), s.value) << s.set;
    EXPECT_EQ(changes, s.changes) << s.set;
  }
  EXPECT_FLOAT_EQ(fg.GetComponent<widgets::UISprite>()->GetFillAmount(), 0);

  slider.mNumberOfSteps = 5;  // 0, 0.25, 0.5, 0.75, 1
  slider.SetValue(0.6f);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.5f);
  EXPECT_EQ(changes, 4);

  // A press on the track sets the value under the pointer; a drag follows it, clamped.
  slider.mNumberOfSteps = 0;
  widgets::UIPointer::Press(Screen(50, 0));  // three quarters along the 200-wide track
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.75f);
  widgets::DragBy({400, 0}, 2);
  EXPECT_FLOAT_EQ(slider.GetValue(), 1);
  widgets::ReleasePointer();
  EXPECT_EQ(changes, 6);
  EXPECT_FLOAT_EQ(fg.GetComponent<widgets::UISprite>()->GetFillAmount(), 1);
}

TEST_F(ControlsTest, ProgressBarSizesANonFilledForeground) {
  GameObject& bar = GameObject::Create("Bar");
  auto& fg = GameObject::Create("Fg", &bar).AddComponent<widgets::UISprite>();
  fg.mWidth = 300;
  auto& p = bar.AddComponent<widgets::UIProgressBar>();
  p.mForeground = &fg;
  p.SetValue(0.5f);
  EXPECT_EQ(fg.GetWidth(), 150);
  p.SetValue(1);
  EXPECT_EQ(fg.GetWidth(), 300);
}

class InputTest : public widgets::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    go = &GameObject::Create("Input");
    label = &GameObject::Create("Label", go).AddComponent<widgets::UILabel>();
    input = &go->AddComponent<UIInput>();
    input->mLabel = label;
    input->mDefaultText = "[999999]Nickname[-]";
    input->UpdateLabel();
    input->mOnChange.push_back([this] { values.push_back(input->GetValue()); });
  }
  GameObject* go = nullptr;
  widgets::UILabel* label = nullptr;
  UIInput* input = nullptr;
  std::vector<std::string> values;
};

TEST_F(InputTest, OneChangeEventPerEdit) {
  EXPECT_EQ(label->GetPrintedText(), "Nickname");
  input->Insert("abcdef");  // typing a word at once
  input->SetCaret(3);
  input->Insert("XY");  // paste in the middle
  input->SetCaret(4);
  input->DeleteBackward();  // deletion in the middle
  input->SetSelection(1, 3);
  input->DeleteForward();  // a selection removed
  input->SetSelection(0, 2);
  input->Insert("\xe1\x80\x80");  // typing over a selection
  input->SetCaret(0);
  input->DeleteBackward();  // nothing to delete: no event
  EXPECT_EQ(values, (std::vector<std::string>{"abcdef", "abcXYdef", "abcYdef", "aYdef",
                                              "\xe1\x80\x80"
                                              "def"}));
  EXPECT_EQ(input->GetCaret(), 0);
  EXPECT_EQ(label->GetText(),
            "\xe1\x80\x80"
            "def");
}

TEST_F(InputTest, CharacterLimitCutsPastesAndBlocksTyping) {
  input->mCharacterLimit = 5;
  input->Insert(
      "\xe4\xb8\xad\xe6\x96\x87"
      "ab");  // four characters, eight bytes
  input->SetCaret(2);
  input->Insert("1234");  // only one fits
  input->Insert("5");     // full: no change, no event
  EXPECT_EQ(values, (std::vector<std::string>{"\xe4\xb8\xad\xe6\x96\x87"
                                              "ab",
                                              "\xe4\xb8\xad\xe6\x96\x87"
                                              "1ab"}));
  EXPECT_EQ(input->GetLength(), 5);
  input->SetValue("toolongvalue");
  EXPECT_EQ(input->GetValue(), "toolo");
}

TEST_F(InputTest, OutsideTextIsCleanedAndShownAsItStands) {
  input->Insert("a\nb\x01\x7f\xff[b]c");
  EXPECT_EQ(input->GetValue(), "ab\xef\xbf\xbd[b]c");
  EXPECT_EQ(values.size(), 1u);
  EXPECT_EQ(label->GetPrintedText(), "ab\xef\xbf\xbd[b]c");  // no markup from what a player typed
  input->mInputType = widgets::InputType::Password;
  input->UpdateLabel();
  EXPECT_EQ(label->GetText(), "*******");
  int submits = 0;
  input->mOnSubmit.push_back([&] { ++submits; });
  input->Submit();
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(values.size(), 1u);
  input->SetValue("");
  EXPECT_EQ(label->GetPrintedText(), "Nickname");
}

TEST_F(ControlsTest, TogglesOfAGroupAreExclusive) {
  GameObject& wnd = Window("ShopWnd", 3);
  std::vector<std::string> changes;
  auto make = [&](const std::string& name, float x) -> widgets::UIToggle& {
    GameObject& go = Sprite(wnd, name, x, 0, 80, 40, 1, "tab");
    auto& mark = GameObject::Create("Mark", &go).AddComponent<widgets::UISprite>();
    auto& t = go.AddComponent<widgets::UIToggle>();
    t.mGroup = 1;
    t.mCheckmark = &mark;
    t.mOnChange.push_back([&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    return t;
  };
  auto& gold = make("Gold", -100);
  auto& gems = make("Gems", 100);
  EXPECT_TRUE(widgets::Click("ShopWnd/Gold"));
  EXPECT_TRUE(gold.GetValue());
  EXPECT_TRUE(widgets::Click("ShopWnd/Gems"));
  EXPECT_TRUE(widgets::Click("ShopWnd/Gems"));  // a group keeps one on
  EXPECT_FALSE(gold.GetValue());
  EXPECT_TRUE(gems.GetValue());
  EXPECT_EQ(changes, (std::vector<std::string>{"Gold+", "Gold-", "Gems+"}));
  EXPECT_FLOAT_EQ(gold.mCheckmark->GetAlpha(), 0);
  EXPECT_FLOAT_EQ(gems.mCheckmark->GetAlpha(), 1);
}

// Handlers run as a group toggle is switched off may destroy other toggles of the group, or
// the window that holds them all.
TEST_F(ControlsTest, AGroupToggleSurvivesHandlersThatDestroyTheGroup) {
  struct Case {
    const char* what;
    bool wholeWindow;  // A's handler destroys the window, else tab C
  };
  for (const Case& c : {Case{"another toggle", false}, Case{"the window", true}}) {
    SCOPED_TRACE(c.what);
    GameObject& wnd = Window("TaskWnd", 3);
    engine::Ref<GameObject> wndRef(&wnd);
    std::vector<engine::Ref<widgets::UIToggle>> tabs;
    for (const char* name : {"A", "B", "C"}) {
      GameObject& go = Sprite(wnd, name, 0, 0, 80, 40, 1, "tab");
      auto& t = go.AddComponent<widgets::UIToggle>();
      t.mGroup = 7;
      tabs.emplace_back(&t);
    }
    tabs[0]->SetValue(true);
    ASSERT_TRUE(tabs[0]->GetValue());
    engine::Ref<GameObject> victim(c.wholeWindow ? &wnd : &tabs[2]->GetGameObject());
    int calls = 0;
    tabs[0]->mOnChange.push_back([&](bool on) {
      ++calls;
      if (!on) engine::DestroyImmediate(victim.Get());
    });
    tabs[1]->SetValue(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(victim);
    if (c.wholeWindow) {
      EXPECT_FALSE(wndRef);
      for (auto& t : tabs) EXPECT_FALSE(t);
      continue;
    }
    ASSERT_TRUE(tabs[0] && tabs[1]);
    EXPECT_FALSE(tabs[2]);
    int on = 0;
    for (auto* t : wnd.GetComponentsInChildren<widgets::UIToggle>(true)) on += t->GetValue();
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(tabs[1]->GetValue());
    engine::DestroyImmediate(&wnd);
  }
}

// A login window with two inputs and a button: one input holds the keyboard at a time.
class InputFocusTest : public widgets::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    wnd = &Window("LoginWnd", 3);
    account = &MakeInput("Account", 100);
    password = &MakeInput("Password", 0);
    GameObject& login = Button(*wnd, "BtnLogin", 0, -150);
    login.GetComponent<widgets::UIButton>()->mOnClick.push_back([this] { ++clicks; });
  }
  UIInput& MakeInput(const std::string& name, float y) {
    GameObject& go = Sprite(*wnd, name, 0, y, 300, 50, 1, "input_bg");
    auto& label = GameObject::Create("Label", &go).AddComponent<widgets::UILabel>();
    auto& in = go.AddComponent<UIInput>();
    in.mLabel = &label;
    in.mOnSubmit.push_back([this, name] { submitted.push_back(name); });
    return in;
  }
  GameObject* wnd = nullptr;
  UIInput* account = nullptr;
  UIInput* password = nullptr;
  int clicks = 0;
  std::vector<std::string> submitted;
};

TEST_F(InputFocusTest, SelectingAnInputDeselectsTheOtherAndKeysReachOnlyIt) {
  EXPECT_EQ(UIInput::GetSelected(), nullptr);
  EXPECT_FALSE(widgets::Type("lost"));  // nobody has the keyboard
  EXPECT_FALSE(widgets::Backspace());
  EXPECT_FALSE(widgets::Submit());

  ASSERT_TRUE(widgets::Click("LoginWnd/Account"));
  EXPECT_EQ(UIInput::GetSelected(), account);
  EXPECT_TRUE(widgets::Type("player1"));
  ASSERT_TRUE(widgets::Click("LoginWnd/Password"));
  EXPECT_EQ(UIInput::GetSelected(), password);
  EXPECT_TRUE(password->IsSelected());
  EXPECT_FALSE(account->IsSelected());
  EXPECT_TRUE(widgets::Type("secret"));
  EXPECT_TRUE(widgets::Backspace());
  EXPECT_TRUE(widgets::Submit());
  // A press on the selected input keeps it.
  ASSERT_TRUE(widgets::Click("LoginWnd/Password"));
  EXPECT_TRUE(widgets::Type("!"));
  EXPECT_EQ(account->GetValue(), "player1");
  EXPECT_EQ(password->GetValue(), "secre!");
  EXPECT_EQ(submitted, std::vector<std::string>{"Password"});
}

TEST_F(InputFocusTest, APressElsewhereOrOnNothingDeselects) {
  ASSERT_TRUE(widgets::Click("LoginWnd/Account"));
  ASSERT_TRUE(widgets::Click("LoginWnd/BtnLogin"));
  EXPECT_EQ(clicks, 1);  // the button still gets its click
  EXPECT_EQ(UIInput::GetSelected(), nullptr);
  EXPECT_FALSE(account->IsSelected());
  EXPECT_FALSE(widgets::Type("x"));

  ASSERT_TRUE(widgets::Click("LoginWnd/Account"));
  ASSERT_EQ(widgets::UIPointer::HitTest(Screen(600, -340)), nullptr);
  widgets::UIPointer::Press(Screen(600, -340));
  widgets::UIPointer::Release();
  EXPECT_EQ(UIInput::GetSelected(), nullptr);
  EXPECT_EQ(account->GetValue(), "");
}

TEST_F(InputFocusTest, AHiddenDisabledOrDestroyedInputLosesTheSelection) {
  struct Case {
    const char* what;
    std::function<void(UIInput&)> lose;
    std::function<void(UIInput&)> restore;
  };
  const Case cases[] = {
      {"its object hidden", [](UIInput& in) { in.GetGameObject().SetActive(false); },
       [](UIInput& in) { in.GetGameObject().SetActive(true); }},
      {"its window hidden", [](UIInput& in) { in.GetGameObject().GetParent()->SetActive(false); },
       [](UIInput& in) { in.GetGameObject().GetParent()->SetActive(true); }},
      {"disabled", [](UIInput& in) { in.SetEnabled(false); }, [](UIInput& in) { in.SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(widgets::Click("LoginWnd/Password"));
    ASSERT_EQ(UIInput::GetSelected(), password);
    c.lose(*password);
    EXPECT_EQ(UIInput::GetSelected(), nullptr);
    EXPECT_FALSE(password->IsSelected());
    EXPECT_FALSE(widgets::Type("x"));
    password->SetSelected(true);  // cannot take it back while so
    EXPECT_EQ(UIInput::GetSelected(), nullptr);
    c.restore(*password);
    EXPECT_FALSE(password->IsSelected());  // back, but not selected again by itself
    EXPECT_EQ(password->GetValue(), "");
  }
  ASSERT_TRUE(widgets::Click("LoginWnd/Password"));
  engine::DestroyImmediate(&password->GetGameObject());
  EXPECT_EQ(UIInput::GetSelected(), nullptr);
  EXPECT_FALSE(widgets::Type("x"));
  ASSERT_TRUE(widgets::Click("LoginWnd/Account"));
  engine::Destroy(&account->GetGameObject());  // at the end of the frame; gone for typing now
  EXPECT_FALSE(widgets::Type("x"));
  Frames(1);
  EXPECT_EQ(UIInput::GetSelected(), nullptr);
}

// A 200-high clipped view over ten 100-high cells, with a vertical scroll bar beside it.
class ScrollBarTest : public widgets::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    wnd = &Window("NoticeWnd", 3);
    view = &GameObject::Create("View", wnd);
    view->SetLayer(wnd->GetLayer());
    auto& panel = view->AddComponent<widgets::UIPanel>();
    panel.mClipping = true;
    panel.mClipSize = {400, 200};
    sv = &view->AddComponent<widgets::UIScrollView>();
    for (int i = 0; i < 10; ++i) AddCell();
    GameObject& barGo = Sprite(*wnd, "Bar", 250, 0, 20, 200, 2, "track");
    thumb = &GameObject::Create("Thumb", &barGo).AddComponent<widgets::UISprite>();
    thumb->SetDimensions(20, 200);
    bar = &barGo.AddComponent<widgets::UIScrollBar>();
    bar->mFillDirection = widgets::ProgressFill::TopToBottom;
    bar->mForeground = thumb;
    bar->SetValue(0);
    sv->mVerticalScrollBar = bar;
    Frames(1);  // the view starts and hooks its bar
  }
  void AddCell() {
    float y = 50.0f - 100.0f * static_cast<float>(cells++);
    Sprite(*view, "Cell" + std::to_string(cells - 1), 0, y, 380, 100, 1, "cell");
  }
  float ThumbTop() const {
    return thumb->GetGameObject().GetPosition().y + static_cast<float>(thumb->GetHeight()) / 2;
  }
  GameObject* wnd = nullptr;
  GameObject* view = nullptr;
  widgets::UIScrollView* sv = nullptr;
  widgets::UIScrollBar* bar = nullptr;
  widgets::UISprite* thumb = nullptr;
  int cells = 0;
};

TEST_F(ScrollBarTest, TheBarSizeFollowsTheContent) {
  EXPECT_FLOAT_EQ(bar->GetBarSize(), 0.2f);  // 200 of 1000
  EXPECT_EQ(thumb->GetHeight(), 40);
  EXPECT_FLOAT_EQ(ThumbTop(), 100);  // at the top of the track
  AddCell();
  AddCell();
  Frames(1);
  EXPECT_NEAR(bar->GetBarSize(), 200.0f / 1200, 1e-5);
  EXPECT_EQ(thumb->GetHeight(), 33);
}

TEST_F(ScrollBarTest, TheViewAndItsBarMoveEachOther) {
  sv->SetDragAmount(0, 0.5f);
  EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
  EXPECT_FLOAT_EQ(ThumbTop(), 100 - 0.5f * 160);
  // Dragging the content up by 100 of its 800 to scroll moves the bar along.
  ASSERT_TRUE(widgets::Drag("NoticeWnd/View/Cell4", {0, 100}, 4));
  EXPECT_NEAR(bar->GetValue(), 0.625f, 1e-4);
  bar->SetValue(1);
  EXPECT_NEAR(sv->GetDragAmount().y, 1, 1e-4);
  EXPECT_NEAR(view->GetLocalPosition().y, 800, 1e-3);  // the last cell's bottom on the view's
  bar->SetValue(0);
  EXPECT_NEAR(view->GetLocalPosition().y, 0, 1e-3);
}

TEST_F(ScrollBarTest, AHorizontalBarWhoseHandlerDestroysTheVerticalBarKeepsFollowing) {
  // Wide content, so the view also scrolls sideways under a horizontal bar.
  sv->mMovement = widgets::Movement::Unrestricted;
  Sprite(*view, "Wide", 200, 50, 800, 100, 1, "cell");  // left edges aligned: at the start
  GameObject& hGo = Sprite(*wnd, "HBar", 0, -150, 400, 20, 2, "track");
  auto& hbar = hGo.AddComponent<widgets::UIScrollBar>();
  hbar.SetValue(0.5f);
  engine::Ref<GameObject> vGo(&bar->GetGameObject());
  int calls = 0;
  hbar.mOnChange.push_back([&] {
    ++calls;
    engine::DestroyImmediate(vGo.Get());
  });
  sv->mHorizontalScrollBar = &hbar;
  sv->UpdateScrollbars();  // the bar goes to 0, its handler takes the vertical bar away
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(vGo);
  EXPECT_FLOAT_EQ(hbar.GetValue(), 0);
  sv->SetDragAmount(0.5f, 0.5f);
  EXPECT_NEAR(hbar.GetValue(), 0.5f, 1e-4);
  Frames(1);
  EXPECT_NEAR(hbar.GetValue(), sv->GetDragAmount().x, 1e-4);
}

TEST_F(ScrollBarTest, PressAndDragOnTheBarSetItsValue) {
  int changes = 0;
  bar->mOnChange.push_back([&] { ++changes; });
  // A press on the track below the thumb centres the thumb there: halfway along the track,
  // so halfway through the content.
  widgets::UIPointer::Press(Screen(250, 0));
  EXPECT_NEAR(bar->GetValue(), 0.5f, 1e-4);
  EXPECT_NEAR(sv->GetDragAmount().y, 0.5f, 1e-4);
  // Dragged, the thumb follows the finger: 40 of the 160 pixels it can travel is 0.25 more.
  widgets::DragBy({0, -40}, 4);
  EXPECT_NEAR(bar->GetValue(), 0.75f, 1e-4);
  EXPECT_NEAR(sv->GetDragAmount().y, 0.75f, 1e-4);
  widgets::DragBy({0, -400}, 2);  // past the end: clamped
  EXPECT_FLOAT_EQ(bar->GetValue(), 1);
  widgets::ReleasePointer();
  EXPECT_NEAR(sv->GetDragAmount().y, 1, 1e-4);
  EXPECT_FALSE(sv->IsSpringing());  // the view was not dragged out of bounds
  EXPECT_GE(changes, 3);
  // Pressing on the thumb itself does not move it.
  float top = ThumbTop();
  widgets::UIPointer::Press(Screen(250, top - 5));
  widgets::ReleasePointer();
  EXPECT_FLOAT_EQ(bar->GetValue(), 1);
}

}  // namespace
