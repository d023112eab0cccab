#pragma once
// The fish types whose models are preloaded for a ground, grouped by ground.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_GroundFishTypeConfig {
  int GroundID = 0;
  int FishType = 0;

  int Key() const { return GroundID; }
  static const TableSchema<ZR_GroundFishTypeConfig>& Schema();
};

class ZR_GroundFishTypeConfigManager
    : public CollectionTableManager<ZR_GroundFishTypeConfig, ZR_GroundFishTypeConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GroundFishTypeConfig";
};
