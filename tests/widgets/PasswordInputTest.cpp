/*
 * Puts a password field through a chain of edits and checks after each one that the value keeps
 * the real text while the shown value and the label hold one mask per character. The fixture ties
 * the input to a child label and logs the value at every change notice. A second test turns the
 * field back to the standard type and reads the default mask from an input that has no label.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "widgets/DumpTree.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"

using engine::GameObject;
using widgets::InputType;
using widgets::UIInput;

namespace {

// A password field of a login window: the real text in the value, zeros in its label.
class PasswordInputTest : public widgets::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GameObject& wnd = Window("LoginWnd", 1);
    GameObject& go = Sprite(wnd, "Password_Input", 0, 0, 300, 40, 1, "field");
    label = &GameObject::Create("Label", &go).AddComponent<widgets::UILabel>();
    input = &go.AddComponent<UIInput>();
    input->mLabel = label;
    input->mInputType = InputType::Password;
    input->mPasswordMask = '0';
    input->mOnChange.push_back([this] { changes.push_back(input->GetValue()); });
  }

  UIInput* input = nullptr;
  widgets::UILabel* label = nullptr;
  std::vector<std::string> changes;
};

TEST_F(PasswordInputTest, TheRealTextFollowsEveryEditWhileOnlyMasksShow) {
  struct Step {
    const char* what;
    std::function<void(UIInput&)> edit;
    std::string value;
  };
  // The steps share one input and run in order, each on the text the last one left. Caret 3 in
  // "aXYZb" stands behind the Y, so deleting backward gives "aXZb".
  const std::vector<Step> steps = {
      {"type a", [](UIInput& in) { in.Insert("a"); }, "a"},
      {"type b", [](UIInput& in) { in.Insert("b"); }, "ab"},
      {"paste in the middle",
       [](UIInput& in) {
         in.SetCaret(1);
         in.Insert("XYZ");
       },
       "aXYZb"},
      {"delete in the middle",
       [](UIInput& in) {
         in.SetCaret(3);
         in.DeleteBackward();
       },
       "aXZb"},
      {"delete forward at the start",
       [](UIInput& in) {
         in.SetCaret(0);
         in.DeleteForward();
       },
       "XZb"},
      {"replace a selection",
       [](UIInput& in) {
         in.SetSelection(1, 3);
         // The literal is split because a hex escape takes in every hex digit that follows:
         // written in one piece, the 9 would become part of the last escape.
         in.Insert(
             "\xe4\xb8\xad"
             "9");  // a character of three bytes counts once
       },
       "X\xe4\xb8\xad"
       "9"},
      {"delete a selection",
       [](UIInput& in) {
         in.SetSelection(0, 2);
         in.DeleteBackward();
       },
       "9"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.edit(*input);
    EXPECT_EQ(input->GetValue(), s.value);
    // Masks count characters, not bytes: X, the three-byte character and 9 are five bytes but give
    // "000".
    const std::size_t count = widgets::FontMetrics::DecodeUtf8(s.value).size();
    EXPECT_EQ(input->GetShownValue(), std::string(count, '0'));
    EXPECT_EQ(label->GetPrintedText(), std::string(count, '0'));
    EXPECT_EQ(changes.back(), s.value);
  }
  // One notice per step: replacing a selection must not report its removal and its insertion
  // separately.
  EXPECT_EQ(changes.size(), steps.size());
  // The screen shows the masks, never the password.
  EXPECT_EQ(widgets::DumpTree(),
            "LoginWnd UIPanel layer=1\n"
            "  LoginWnd/Password_Input UIInput field value=\"0\"\n"
            "    LoginWnd/Password_Input/Label UILabel \"0\"\n");
}

TEST_F(PasswordInputTest, LeavingPasswordModeShowsTheTextAndTheDefaultMaskIsAStar) {
  input->SetValue("secret");
  input->mInputType = InputType::Standard;
  input->UpdateLabel();
  EXPECT_EQ(input->GetShownValue(), "secret");
  EXPECT_EQ(label->GetPrintedText(), "secret");
  UIInput& plain = GameObject::Create("Plain").AddComponent<UIInput>();
  plain.mInputType = InputType::Password;
  plain.SetValue("abc");
  EXPECT_EQ(plain.GetShownValue(), "***");
  plain.SetValue("");
  EXPECT_EQ(plain.GetShownValue(), "");
}

}  // namespace
