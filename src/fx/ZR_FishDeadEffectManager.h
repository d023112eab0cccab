#pragma once
// The pooled death effects of fish.

#include "core/ZR_Singleton.h"
#include "engine/Math.h"

class ZR_FishDeadEffectManager : public ZR_Singleton<ZR_FishDeadEffectManager> {
 public:
  // Shows the fish's death effect at the position.
  virtual void ShowDeadEffect(int /*fishID*/, const engine::Vector3& /*fishPos*/) {}
};
