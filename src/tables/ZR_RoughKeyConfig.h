/*
 * Declares the key row, looked up by ID, and its manager.
 */
#pragma once
// The rough-ground keys: what opening costs and yields.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_RoughKeyConfig {
  int ID = 0;
  int ConsumeItemType = 0;
  int ConsumeItemNum = 0;
  int RewardItemType = 0;
  // The minimum is an int and the maximum 64-bit, so an expression mixing the two is computed in
  // 64 bits.
  int RewardItemMinNum = 0;
  std::int64_t RewardItemMaxNum = 0;
  int RewardBindFlag = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_RoughKeyConfig>& Schema();
};

class ZR_RoughKeyConfigManager : public TableManager<ZR_RoughKeyConfig, ZR_RoughKeyConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_RoughKeyConfig";
};
