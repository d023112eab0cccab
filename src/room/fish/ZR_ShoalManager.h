#pragma once
// The shoal (formation) schedule of the current room.

#include "core/ZR_Singleton.h"
#include "room/fish/ZR_BuffManager.h"

class ZR_ShoalManager : public ManagerBase<ZR_ShoalManager> {
 public:
  void Initialize() override {}
  // A new speed-change buff for the schedule (taken only while a shoal plays).
  virtual void AddBuff(const ZR_SpeedChangeBuffInfo& /*buffInfo*/) {}
};
