/*
 * Turns pointer events into visual state and handler calls for buttons and toggles. A button's
 * looks change through SetState, while a toggle goes through SetValue, which switches off its
 * group before showing itself and notifying. Handlers may destroy the component, so both hold a
 * handle to themselves and run a copy of the list.
 */
#include "widgets/UIButton.h"

#include <vector>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"

namespace widgets {

// Handlers, the current state and the remembered defaults are left out, so a copy learns its own
// defaults.
UIButton::UIButton(const UIButton& o)
    : engine::Cloneable<UIButton>(o),
      mEffect(o.mEffect),
      mTweenTarget(o.mTweenTarget),
      mPressedColor(o.mPressedColor),
      mDisabledColor(o.mDisabledColor),
      mPressedScale(o.mPressedScale) {}

bool UIButton::GetIsEnabled() const {
  if (!IsEnabled()) return false;
  auto* box = GetGameObjectPtr() ? GetGameObject().GetComponent<engine::BoxCollider>() : nullptr;
  return !box || box->IsEnabled();
}

void UIButton::SetIsEnabled(bool enabled) {
  if (auto* box = GetGameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
  SetEnabled(enabled);
  // Set last so that Disabled stands even if disabling the component runs OnDisable, which returns
  // a pressed button to Normal.
  SetState(enabled ? State::Normal : State::Disabled);
}

UIWidget* UIButton::Target() const {
  if (UIWidget* w = mTweenTarget.Get()) return w;
  return GetGameObjectPtr() ? GetGameObject().GetComponent<UIWidget>() : nullptr;
}

void UIButton::SetState(State s) {
  UIWidget* target = Target();
  // Captured on the first call, before any tint or scale is applied; later the pressed look could
  // be taken for the normal one.
  if (!mDefaultsKnown) {
    mDefaultsKnown = true;
    mDefaultColor = target ? target->GetColor() : engine::Color::White();
    mDefaultScale = GetGameObject().GetLocalScale();
  }
  if (s == mState) return;
  mState = s;
  if (mEffect == ButtonEffect::ColorTint && target) {
    engine::Color c = s == State::Pressed    ? mPressedColor
                      : s == State::Disabled ? mDisabledColor
                                             : mDefaultColor;
    // The effect colours change only the RGB: a widget at alpha 0.4 stays at 0.4 when pressed.
    c.a = mDefaultColor.a;
    target->SetColor(c);
  } else if (mEffect == ButtonEffect::PressScale) {
    // Scaled from the remembered default, so repeated presses do not add up: 1 becomes 1.1, then 1
    // again.
    GetGameObject().SetLocalScale(s == State::Pressed ? mDefaultScale * mPressedScale : mDefaultScale);
  }
}

void UIButton::OnPointerPress(bool pressed) {
  if (!GetIsEnabled()) return;
  SetState(pressed ? State::Pressed : State::Normal);
}

void UIButton::OnPointerClick() {
  if (!GetIsEnabled()) return;
  engine::Ref<UIButton> self(this);
  auto handlers = mOnClick;
  for (auto& h : handlers) {
    // Checked before each handler, as the previous one may have destroyed or disabled the button.
    if (!self || !GetIsEnabled()) return;
    if (h) h();
  }
}

void UIButton::OnPointerDragOut() {
  if (mState == State::Pressed) SetState(State::Normal);
}

void UIButton::OnDisable() {
  if (mState == State::Pressed) SetState(State::Normal);
}

UIToggle::UIToggle(const UIToggle& o)
    : engine::Cloneable<UIToggle>(o),
      mValue(o.mValue),
      mGroup(o.mGroup),
      mOptionCanBeNone(o.mOptionCanBeNone),
      mCheckmark(o.mCheckmark),
      mActiveObject(o.mActiveObject) {}

void UIToggle::Apply() {
  if (UIWidget* w = mCheckmark.Get()) w->SetAlpha(mValue ? 1.0f : 0.0f);
  if (engine::GameObject* g = mActiveObject.Get()) g->SetActive(mValue);
}

void UIToggle::SetValue(bool value) {
  if (value == mValue) return;
  // Stored before any handler runs, so a nested call with the same value returns at once.
  mValue = value;
  engine::Ref<UIToggle> self(this);
  if (value && mGroup != 0 && GetGameObjectPtr()) {
    // Switching one off runs its handlers, which may destroy other toggles of the group (or
    // this one): hold handles and skip the ones that died.
    std::vector<engine::Ref<UIToggle>> others;
    for (UIToggle* t : GetGameObject().GetRoot().GetComponentsInChildren<UIToggle>(true))
      if (t != this && t->mGroup == mGroup) others.emplace_back(t);
    for (auto& t : others) {
      if (!self) return;
      // The group is compared again because an earlier handler may have moved this toggle
      // elsewhere.
      if (UIToggle* o = t.Get(); o && o->mGroup == mGroup) o->SetValue(false);
    }
    if (!self) return;
  }
  Apply();
  auto handlers = mOnChange;
  for (auto& h : handlers) {
    if (!self) return;
    if (h) h(mValue);
  }
}

void UIToggle::OnPointerClick() {
  if (!IsEnabled()) return;
  // Clicking the active toggle would leave its group with none on.
  if (mValue && mGroup != 0 && !mOptionCanBeNone) return;
  SetValue(!mValue);
}

}  // namespace widgets
