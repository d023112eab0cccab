#pragma once
// The live fish of the current room and their tables.

#include "core/ZR_Singleton.h"

class ZR_FishManager : public ManagerBase<ZR_FishManager> {
 public:
  void Initialize() override {}
};
