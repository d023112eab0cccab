#pragma once
// The room server clock in milliseconds.

#include "core/ZR_Singleton.h"

class ZR_ServerTimeManager : public ManagerBase<ZR_ServerTimeManager> {
 public:
  void Initialize() override {}
  void Update() override {}
};
