#pragma once
// Scales a canvas designed for a reference resolution to the screen: its scale factor lies
// between fitting the width (match 0) and fitting the height (match 1), taken on a
// logarithmic scale so that halving one side and doubling the other cancel out.

#include "engine/Component.h"
#include "engine/Math.h"

namespace widgets {

class UICanvasScaler : public engine::Cloneable<UICanvasScaler> {
 public:
  engine::Vector2 mReferenceResolution{1280, 720};
  float mMatchWidthOrHeight = 0;  // 0 fits the width, 1 the height

  float GetMatchWidthOrHeight() const { return mMatchWidthOrHeight; }
  void SetMatchWidthOrHeight(float value) { mMatchWidthOrHeight = engine::Clamp01(value); }
  // Screen pixels per canvas unit on a screen of width x height pixels; 1 for an empty
  // screen or reference.
  float ScaleFactor(int width, int height) const;
};

}  // namespace widgets
