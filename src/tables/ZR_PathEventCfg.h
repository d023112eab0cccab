#pragma once
// The pause length and animation of each path event, grouped by fish type.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_PathEventCfg {
  int FishType = 0;
  int EventType = 0;
  int StandingTime = 0;
  int AnimationType = 0;

  int Key() const { return FishType; }
  static const TableSchema<ZR_PathEventCfg>& Schema();
};

class ZR_PathEventCfgManager : public CollectionTableManager<ZR_PathEventCfg, ZR_PathEventCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_PathEventCfg";
  // The standing time (ms) of the first row of the fish type with that event; 0 when none.
  std::int64_t GetStandingTime(int fishType, int eventType) const;
  // That row, or null.
  const ZR_PathEventCfg* GetItem(int fishType, int eventType) const;
};
