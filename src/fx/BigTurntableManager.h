#pragma once
// The pooled big-turntable reward effects.

#include "core/ZR_Singleton.h"

class BigTurntableManager : public ManagerBase<BigTurntableManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
};
