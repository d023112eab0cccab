#pragma once
// A text input: its value, the label that shows it (or the placeholder while empty and not
// selected), a character limit, and change and submit events. Every edit (typing, a paste,
// a deletion anywhere in the text) runs the change handlers once when it changed the value.
// Typed and pasted text is checked where it enters: invalid UTF-8 becomes U+FFFD, control
// characters are dropped (line breaks too, unless the input is multi-line), and what goes
// beyond the character limit is cut.
//
// At most one input is selected (has the keyboard) at a time: a click selects it and
// deselects the one before; a press on anything else, or on nothing, deselects it; an input
// that is disabled, hidden (its object or one above it inactive) or destroyed loses it and
// cannot take it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "widgets/UIEventListener.h"
#include "widgets/UILabel.h"

namespace widgets {

enum class InputType { Standard, Password };

class UIInput : public engine::Cloneable<UIInput>, public IPointerHandler {
 public:
  std::string mValue;
  engine::Ref<UILabel> mLabel;
  std::string mDefaultText;  // placeholder
  int mCharacterLimit = 0;   // characters (code points); 0: no limit
  InputType mInputType = InputType::Standard;
  bool mMultiLine = false;
  // Password mode (mInputType Password): the value stays the real text under every edit
  // (typing, paste, deletion anywhere, a selection replaced); the label and the screen dump
  // show one mask character per character instead.
  char32_t mPasswordMask = '*';
  std::vector<std::function<void()>> mOnChange;  // not copied by Instantiate
  std::vector<std::function<void()>> mOnSubmit;  // not copied by Instantiate

  UIInput() = default;
  UIInput(const UIInput& other);

  const std::string& GetValue() const { return mValue; }
  // The value as it shows: mask characters in password mode, else the value itself.
  std::string GetShownValue() const;
  // Replaces the whole value (checked and cut like typed text); the caret goes to its end.
  void SetValue(std::string_view value);
  bool IsSelected() const { return mSelected; }
  void SetSelected(bool selected);
  // The selected input, or null.
  static UIInput* GetSelected();

  // Caret and selection in characters.
  int GetCaret() const { return mCaret; }
  void SetCaret(int position);
  void SetSelection(int start, int end);
  int GetLength() const { return static_cast<int>(mChars.size()); }

  // Typing or pasting: replaces the selection (or inserts at the caret).
  void Insert(std::string_view text);
  // Backspace and delete: remove the selection, else one character before / after the caret.
  void DeleteBackward();
  void DeleteForward();
  void Submit();

  void UpdateLabel();
  void Awake() override;
  void OnDisable() override { SetSelected(false); }
  void OnPointerClick() override { SetSelected(true); }
  void OnCloned(const engine::CloneMap& map) override { mLabel.Remap(map); }

 private:
  std::vector<char32_t> Clean(std::string_view text) const;
  void Commit(std::vector<char32_t> chars, int caret);
  void SyncFromValue();
  void Sync();
  std::vector<char32_t> mChars;
  int mCaret = 0;
  int mSelStart = 0, mSelEnd = 0;
  bool mSelected = false;
};

// Keyboard input for tests and scripted runs, to the selected input; each is false (and
// does nothing) when no input is selected.
// Typing or pasting text at the caret.
bool Type(std::string_view text);
// One backspace.
bool Backspace();
// The return key: the input's submit handlers run.
bool Submit();

}  // namespace widgets
