#pragma once
// A fish group's own path and target depth when it moves as a formation.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_GroupConfig {
  int GroupID = 0;
  int PathID = 0;
  int PathTargetZ = 0;

  int Key() const { return GroupID; }
  static const TableSchema<ZR_GroupConfig>& Schema();
};

class ZR_GroupConfigManager : public TableManager<ZR_GroupConfig, ZR_GroupConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GroupConfig";
};
