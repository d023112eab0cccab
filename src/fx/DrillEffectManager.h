#pragma once
// The laser-gun drill effects.

#include "core/ZR_Singleton.h"

class DrillEffectManager : public ManagerBase<DrillEffectManager> {
 public:
  void Initialize() override {}
};
