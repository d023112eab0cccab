#pragma once
// Moves its object's position from `from` to `to` (local, or world with worldSpace).

#include "engine/Math.h"
#include "widgets/UITweener.h"

namespace widgets {

class TweenPosition : public engine::Cloneable<TweenPosition, UITweener> {
 public:
  engine::Vector3 from;
  engine::Vector3 to;
  bool worldSpace = false;

  engine::Vector3 GetValue() const;
  void SetValue(engine::Vector3 v);

  void SetStartToCurrentValue() override { from = GetValue(); }
  void SetEndToCurrentValue() override { to = GetValue(); }
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
