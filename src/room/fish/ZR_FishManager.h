#pragma once
// The live fish of the current room and their tables.

#include <cstdint>

#include "core/ZR_Singleton.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_Fish.h"

class ZR_FishManager : public ManagerBase<ZR_FishManager> {
 public:
  void Initialize() override {}
  // The live fish with that server object id, or null.
  virtual ZR_Fish* GetFish(std::uint32_t serverID) {
    (void)serverID;
    return nullptr;
  }
  // A new speed-change buff for every fish and group.
  virtual void AddBuff(const ZR_SpeedChangeBuffInfo& /*buffInfo*/) {}
};
