#pragma once
// The pooled bullet objects and their fire and net effects.

#include "core/ZR_Singleton.h"

class ZR_BulletEffectManager : public ManagerBase<ZR_BulletEffectManager> {
 public:
  void Initialize() override {}
};
