#pragma once
// A clickable button: tints its target widget or scales its object while pressed, and runs
// its click handlers on a click. A disabled button receives no pointer events at all
// (neither its own handlers nor the object's listener): SetIsEnabled(false) also turns its
// collider off, so touches go through to what lies below. To keep a button working without
// any press effect (a touch mask), set mEffect to ButtonEffect::None.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIWidget.h"

namespace widgets {

enum class ButtonEffect { None, ColorTint, PressScale };

class UIButton : public engine::Cloneable<UIButton>, public IPointerHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  ButtonEffect mEffect = ButtonEffect::ColorTint;
  engine::Ref<UIWidget> mTweenTarget;  // tinted widget; the object's own widget when null
  engine::Color mPressedColor{0.72f, 0.72f, 0.72f, 1};
  engine::Color mDisabledColor{0.5f, 0.5f, 0.5f, 1};
  float mPressedScale = 1.1f;
  // Run on every click, in order. Not copied by Instantiate.
  std::vector<std::function<void()>> mOnClick;

  UIButton() = default;
  UIButton(const UIButton& other);

  // Enabled component and, when the object has a collider, an enabled collider.
  bool GetIsEnabled() const;
  void SetIsEnabled(bool enabled);
  State GetState() const { return mState; }

  void OnPointerPress(bool pressed) override;
  void OnPointerClick() override;
  void OnPointerDragOut() override;
  void OnCloned(const engine::CloneMap& map) override { mTweenTarget.Remap(map); }
  void OnDisable() override;

 private:
  void SetState(State s);
  UIWidget* Target() const;
  State mState = State::Normal;
  bool mDefaultsKnown = false;
  engine::Color mDefaultColor;
  engine::Vector3 mDefaultScale{1, 1, 1};
};

// An on/off switch; toggles in the same group (non-zero) under the same root are exclusive.
class UIToggle : public engine::Cloneable<UIToggle>, public IPointerHandler {
 public:
  bool mValue = false;
  int mGroup = 0;
  bool mOptionCanBeNone = false;
  engine::Ref<UIWidget> mCheckmark;                  // shown at full alpha when on, hidden when off
  engine::Ref<engine::GameObject> mActiveObject;     // activated when on
  std::vector<std::function<void(bool)>> mOnChange;  // once per change; not copied

  UIToggle() = default;
  UIToggle(const UIToggle& other);

  bool GetValue() const { return mValue; }
  void SetValue(bool value);

  void Awake() override { Apply(); }
  void OnPointerClick() override;
  void OnCloned(const engine::CloneMap& map) override {
    mCheckmark.Remap(map);
    mActiveObject.Remap(map);
  }

 private:
  void Apply();
};

}  // namespace widgets
