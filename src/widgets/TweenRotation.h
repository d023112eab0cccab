#pragma once
// Turns its object's local rotation from the Euler angles `from` to `to` (degrees). The
// angles themselves are interpolated, so 0 to 360 makes a whole turn.

#include "engine/Math.h"
#include "widgets/UITweener.h"

namespace widgets {

class TweenRotation : public engine::Cloneable<TweenRotation, UITweener> {
 public:
  engine::Vector3 from;
  engine::Vector3 to;

  engine::Quaternion GetValue() const;
  void SetValue(engine::Quaternion q);

  void SetStartToCurrentValue() override;
  void SetEndToCurrentValue() override;
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
