/*
 * Declares the summoning cost row, keyed by ID, and its manager.
 */
#pragma once
// What summoning the pirate ship costs.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_SeaRoverConfig {
  int ID = 0;
  int ConsumeItemType = 0;
  // A 64-bit amount, counted in items of the type named by ConsumeItemType.
  std::int64_t ConsumeItemNum = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_SeaRoverConfig>& Schema();
};

class ZR_SeaRoverConfigManager : public TableManager<ZR_SeaRoverConfig, ZR_SeaRoverConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_SeaRoverConfig";
};
