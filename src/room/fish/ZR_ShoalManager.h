#pragma once
// The shoal (formation) schedule of the current room.

#include "core/ZR_Singleton.h"

class ZR_ShoalManager : public ManagerBase<ZR_ShoalManager> {
 public:
  void Initialize() override {}
};
