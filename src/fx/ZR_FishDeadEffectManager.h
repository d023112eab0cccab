#pragma once
// The pooled death effects of fish.

#include "core/ZR_Singleton.h"
#include "engine/Math.h"

class ZR_FishDeadEffectManager : public ZR_Singleton<ZR_FishDeadEffectManager> {
 public:
  virtual void Initialize() {}
  // Shows the fish's death effect at the position.
  virtual void ShowDeadEffect(int /*fishID*/, const engine::Vector3& /*fishPos*/) {}
  // Per frame, from the fish manager: hides the death effects whose time is up.
  virtual void Update() {}
  // Destroys every death and skill-use effect.
  virtual void Clear() {}
};
