#pragma once
// The speed-change buffs of the current room.

#include "core/ZR_Singleton.h"

class ZR_BuffManager : public ManagerBase<ZR_BuffManager> {
 public:
  void Initialize() override {}
};
