#pragma once
// The connection to the lobby dispatcher. Only the lifecycle the network manager drives is
// here so far; the dispatcher protocol lands with its own work.

#include "core/ZR_Singleton.h"

class HallSocketManager : public ManagerBase<HallSocketManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
};
