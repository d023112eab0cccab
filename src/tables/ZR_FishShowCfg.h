#pragma once
// The fish list of a ground, grouped by ground, in display order.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_FishShowCfg {
  int GroundID = 0;
  std::string Icon;
  std::string BgIcon;
  std::string Name;
  std::string Multiple;
  int ItemType = 0;

  int Key() const { return GroundID; }
  static const TableSchema<ZR_FishShowCfg>& Schema();
};

class ZR_FishShowCfgManager : public CollectionTableManager<ZR_FishShowCfg, ZR_FishShowCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FishShowCfg";
};
