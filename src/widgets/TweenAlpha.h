#pragma once
// Fades the alpha of the IAlphaTarget on its object from `from` to `to`. Without such a
// target the value is kept by the tweener alone.

#include "widgets/UITweener.h"

namespace widgets {

class IAlphaTarget;

class TweenAlpha : public engine::Cloneable<TweenAlpha, UITweener> {
 public:
  float from = 1;
  float to = 1;

  float GetValue() const;
  void SetValue(float alpha);

  void SetStartToCurrentValue() override { from = GetValue(); }
  void SetEndToCurrentValue() override { to = GetValue(); }
  void OnUpdate(float factor, bool isFinished) override;

 private:
  IAlphaTarget* Target() const;
  float mValue = 1;
};

}  // namespace widgets
