#pragma once
// A value 0..1 shown by a foreground widget over a background; the slider and the scroll
// bar add dragging by the pointer. The value is clamped (and snapped to steps when set);
// the change handlers run once for each change of the value, never for a set to the same.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIWidget.h"

namespace widgets {

enum class ProgressFill { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UIProgressBar : public engine::Cloneable<UIProgressBar>, public IPointerHandler {
 public:
  float mValue = 1;
  int mNumberOfSteps = 0;  // 0: continuous; else 2 or more values from 0 to 1
  ProgressFill mFillDirection = ProgressFill::LeftToRight;
  engine::Ref<UIWidget> mForeground;
  engine::Ref<UIWidget> mBackground;  // the track; the object's own widget when null
  engine::Ref<engine::GameObject> mThumb;
  std::vector<std::function<void()>> mOnChange;  // not copied by Instantiate

  UIProgressBar() = default;
  UIProgressBar(const UIProgressBar& other);

  float GetValue() const { return mValue; }
  void SetValue(float value);
  // Shows the value on the foreground and the thumb.
  virtual void ForceUpdate();

  void Awake() override { ForceUpdate(); }
  void OnCloned(const engine::CloneMap& map) override;

  virtual std::string GetKindName() const { return "UIProgressBar"; }

 protected:
  UIWidget* Track() const;
  bool Horizontal() const {
    return mFillDirection == ProgressFill::LeftToRight || mFillDirection == ProgressFill::RightToLeft;
  }
  bool Inverted() const {
    return mFillDirection == ProgressFill::RightToLeft || mFillDirection == ProgressFill::TopToBottom;
  }
  // The value under a screen point along the track.
  bool ValueAt(engine::Vector2 screen, float& value) const;
  void PlaceThumb(float at);
  int mFullSize = -1;  // the foreground's size at value 1, taken on first update
};

class UISlider : public engine::Cloneable<UISlider, UIProgressBar> {
 public:
  void OnPointerPress(bool pressed) override;
  void OnPointerDrag(engine::Vector2 delta) override;
  bool TakesDrag() const override { return true; }
  std::string GetKindName() const override { return "UISlider"; }
};

// The value is the scroll position; the bar size the visible part (0..1) of the content.
class UIScrollBar : public engine::Cloneable<UIScrollBar, UIProgressBar> {
 public:
  float mBarSize = 1;

  float GetBarSize() const { return mBarSize; }
  void SetBarSize(float size);
  void ForceUpdate() override;
  void OnPointerPress(bool pressed) override;
  void OnPointerDrag(engine::Vector2 delta) override;
  bool TakesDrag() const override { return true; }
  std::string GetKindName() const override { return "UIScrollBar"; }

 private:
  float mGrab = 0;  // where along the bar it was pressed
};

}  // namespace widgets
