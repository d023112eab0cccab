#pragma once
// The warheads chosen and thrown in a room. Only the start-up, login-phase and fish-manager
// calls are here so far.

#include "core/ZR_Singleton.h"

class ZR_Fish;

class WarheadManager : public ManagerBase<WarheadManager> {
 public:
  // A new fish appeared: while targeting, a reward fish gets a marker.
  virtual void FishAdd(ZR_Fish* /*fish*/) {}
};
