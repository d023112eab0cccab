/*
 * Keeps an edited text as code points beside its UTF-8 value and leads edits through Commit, which
 * cuts to the limit, places the caret, refreshes the label and runs the change handlers. Insert
 * and the two deletions call Sync first, because mValue is public and may have been written
 * directly; they then change a copy of the characters and hand it to Commit. Which input is
 * selected is held in one static reference shared by all inputs, and the free functions act on the
 * input it yields.
 */
#include "widgets/UIInput.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace widgets {

namespace {
engine::Ref<UIInput>& Selected() {
  static engine::Ref<UIInput> selected;
  static bool registered = false;
  // Registered on first use only, so that repeated calls do not add further reset entries.
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("widgets.UIInput", [] { selected.Reset(); });
  }
  return selected;
}
}  // namespace

UIInput* UIInput::GetSelected() {
  UIInput* in = Selected().Get();
  if (!in) return nullptr;
  // An input that was hidden or marked for destruction may still hold the selection, so it is
  // dropped at lookup.
  if (!in->IsActiveAndEnabled() || in->GetGameObject().IsDestroyPending()) {
    in->SetSelected(false);
    return nullptr;
  }
  return in;
}

// The handlers, the selected flag and the selection range are left out, so a copy starts
// unselected and without the source's handlers.
UIInput::UIInput(const UIInput& o)
    : engine::Cloneable<UIInput>(o),
      mValue(o.mValue),
      mLabel(o.mLabel),
      mDefaultText(o.mDefaultText),
      mCharacterLimit(o.mCharacterLimit),
      mInputType(o.mInputType),
      mMultiLine(o.mMultiLine),
      mPasswordMask(o.mPasswordMask),
      mChars(o.mChars),
      mCaret(o.mCaret) {}

std::vector<char32_t> UIInput::Clean(std::string_view text) const {
  std::vector<char32_t> out;
  for (char32_t c : FontMetrics::DecodeUtf8(text)) {
    // Dropped before anything else, so a pasted "\r\n" leaves a single '\n' in a multi-line input.
    if (c == '\r') continue;
    // Must come before the control range test below, which would drop '\n' (0x0A) as well.
    if (c == '\n' && mMultiLine) {
      out.push_back(c);
      continue;
    }
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
    out.push_back(c);
  }
  return out;
}

void UIInput::SyncFromValue() {
  mChars = FontMetrics::DecodeUtf8(mValue);
  mCaret = std::clamp(mCaret, 0, GetLength());
  mSelStart = mSelEnd = mCaret;
}

// Unlike SyncFromValue this keeps the selection range. The end is clamped against the clamped
// start, so start <= end <= length holds: when the value was shortened to 3 characters, the range
// 2..6 becomes 2..3.
void UIInput::Sync() {
  mChars = FontMetrics::DecodeUtf8(mValue);
  int n = GetLength();
  mCaret = std::clamp(mCaret, 0, n);
  mSelStart = std::clamp(mSelStart, 0, n);
  mSelEnd = std::clamp(mSelEnd, mSelStart, n);
}

void UIInput::Awake() {
  SyncFromValue();
  UpdateLabel();
}

void UIInput::Commit(std::vector<char32_t> chars, int caret) {
  if (mCharacterLimit > 0 && static_cast<int>(chars.size()) > mCharacterLimit) chars.resize(mCharacterLimit);
  mChars = std::move(chars);
  mCaret = std::clamp(caret, 0, GetLength());
  mSelStart = mSelEnd = mCaret;
  std::string value = FontMetrics::EncodeUtf8(mChars);
  bool changed = value != mValue;
  mValue = std::move(value);
  UpdateLabel();
  // The label was refreshed even for an unchanged value; the handlers run only for a changed one.
  if (!changed) return;
  // A handler may destroy this input or alter mOnChange, so a copy of the list is walked and the
  // reference is tested before each call.
  engine::Ref<engine::Component> self(this);
  auto handlers = mOnChange;
  for (auto& h : handlers) {
    if (!self) return;
    if (h) h();
  }
}

void UIInput::SetValue(std::string_view value) {
  auto chars = Clean(value);
  int end = static_cast<int>(chars.size());
  Commit(std::move(chars), end);
}

void UIInput::SetSelected(bool selected) {
  if (selected && (!IsActiveAndEnabled() || GetGameObject().IsDestroyPending())) return;
  if (selected == mSelected) return;
  if (selected) {
    engine::Ref<UIInput> self(this);
    if (UIInput* previous = Selected().Get(); previous && previous != this) previous->SetSelected(false);
    // Tested again after the previous input was deselected, before this one takes over the shared
    // reference.
    if (!self || !IsActiveAndEnabled()) return;
    Selected().Reset(this);
    mSelected = true;
    SetCaret(GetLength());
  } else {
    mSelected = false;
    // Cleared only while it points here, so a deselection cannot take the selection from another
    // input.
    if (Selected() == this) Selected().Reset();
  }
  UpdateLabel();
}

void UIInput::SetCaret(int position) {
  mChars = FontMetrics::DecodeUtf8(mValue);
  mCaret = std::clamp(position, 0, GetLength());
  mSelStart = mSelEnd = mCaret;
}

void UIInput::SetSelection(int start, int end) {
  mChars = FontMetrics::DecodeUtf8(mValue);
  // The ends may come out of range and in either order: (9, 2) on five characters becomes 2..5
  // with the caret at 5.
  start = std::clamp(start, 0, GetLength());
  end = std::clamp(end, 0, GetLength());
  if (start > end) std::swap(start, end);
  mSelStart = start;
  mSelEnd = end;
  mCaret = end;
}

void UIInput::Insert(std::string_view text) {
  Sync();
  auto add = Clean(text);
  int selLen = mSelEnd - mSelStart;
  // Without a selection the erase below gets an empty range and the text goes in at the caret.
  int from = selLen > 0 ? mSelStart : mCaret;
  std::vector<char32_t> chars = mChars;
  chars.erase(chars.begin() + from, chars.begin() + from + selLen);
  // The room is counted after the selection is gone, and the added text is cut, not the text
  // behind it: with limit 5, "abcd" and the caret at 1, inserting "xyz" gives "axbcd". Left to the
  // cut in Commit, the tail of the old text would be lost instead.
  if (mCharacterLimit > 0) {
    int room = std::max(0, mCharacterLimit - static_cast<int>(chars.size()));
    if (static_cast<int>(add.size()) > room) add.resize(room);
  }
  chars.insert(chars.begin() + from, add.begin(), add.end());
  Commit(std::move(chars), from + static_cast<int>(add.size()));
}

void UIInput::DeleteBackward() {
  Sync();
  std::vector<char32_t> chars = mChars;
  if (mSelEnd > mSelStart) {
    chars.erase(chars.begin() + mSelStart, chars.begin() + mSelEnd);
    Commit(std::move(chars), mSelStart);
  } else if (mCaret > 0) {
    chars.erase(chars.begin() + mCaret - 1);
    Commit(std::move(chars), mCaret - 1);
  }
}

void UIInput::DeleteForward() {
  Sync();
  std::vector<char32_t> chars = mChars;
  if (mSelEnd > mSelStart) {
    chars.erase(chars.begin() + mSelStart, chars.begin() + mSelEnd);
    Commit(std::move(chars), mSelStart);
  } else if (mCaret < GetLength()) {
    chars.erase(chars.begin() + mCaret);
    Commit(std::move(chars), mCaret);
  }
}

void UIInput::Submit() {
  engine::Ref<engine::Component> self(this);
  auto handlers = mOnSubmit;
  for (auto& h : handlers) {
    if (!self) return;
    if (h) h();
  }
}

void UIInput::UpdateLabel() {
  UILabel* label = mLabel.Get();
  if (!label) return;
  if (mValue.empty() && !mSelected) {
    label->mSupportEncoding = true;
    label->SetText(mDefaultText);
    return;
  }
  // What the player typed is shown as it stands, never read as markup.
  label->mSupportEncoding = false;
  label->SetText(GetShownValue());
  // SetText returns early when the text is the same, so this covers the case where only
  // mSupportEncoding has changed.
  label->ProcessText();
}

bool Type(std::string_view text) {
  UIInput* in = UIInput::GetSelected();
  if (in) in->Insert(text);
  return in != nullptr;
}

bool Backspace() {
  UIInput* in = UIInput::GetSelected();
  if (in) in->DeleteBackward();
  return in != nullptr;
}

bool Submit() {
  UIInput* in = UIInput::GetSelected();
  if (in) in->Submit();
  return in != nullptr;
}

}  // namespace widgets

namespace widgets {

std::string UIInput::GetShownValue() const {
  if (mInputType != InputType::Password) return mValue;
  std::string shown;
  // Counts decoded characters, not bytes, so a two-byte "é" shows as one mask character.
  const std::size_t count = FontMetrics::DecodeUtf8(mValue).size();
  for (std::size_t i = 0; i < count; ++i) FontMetrics::AppendUtf8(shown, mPasswordMask);
  return shown;
}

}  // namespace widgets
