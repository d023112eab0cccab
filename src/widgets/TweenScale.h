#pragma once
// Scales its object's local scale from `from` to `to`.

#include "engine/Math.h"
#include "widgets/UITweener.h"

namespace widgets {

class TweenScale : public engine::Cloneable<TweenScale, UITweener> {
 public:
  engine::Vector3 from{1, 1, 1};
  engine::Vector3 to{1, 1, 1};

  engine::Vector3 GetValue() const;
  void SetValue(engine::Vector3 v);

  void SetStartToCurrentValue() override { from = GetValue(); }
  void SetEndToCurrentValue() override { to = GetValue(); }
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
