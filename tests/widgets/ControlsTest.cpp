#include <gtest/gtest.h>

#include "UITestScene.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"
#include "widgets/UIProgressBar.h"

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

}  // namespace
