#pragma once
// Blends the colour of the IColorTarget on its object from `from` to `to`. Without such a
// target the value is kept by the tweener alone.

#include "engine/Math.h"
#include "widgets/UITweener.h"

namespace widgets {

class IColorTarget;

class TweenColor : public engine::Cloneable<TweenColor, UITweener> {
 public:
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();

  engine::Color GetValue() const;
  void SetValue(engine::Color c);

  void SetStartToCurrentValue() override { from = GetValue(); }
  void SetEndToCurrentValue() override { to = GetValue(); }
  void OnUpdate(float factor, bool isFinished) override;

 private:
  IColorTarget* Target() const;
  engine::Color mValue = engine::Color::White();
};

}  // namespace widgets
