/*
 * Declares one exchange row, with the item it consumes and two reward slots, and its manager,
 * keyed by ID.
 */
#pragma once
// The magic-gold exchanges.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_MagicGoldExchangeConfig {
  int ID = 0;
  int ConsumeItemType = 0;
  // 64-bit, unlike the item types and flags, so amounts above 2147483647 fit.
  std::int64_t ConsumeItemNum = 0;
  int Reward1ItemType = 0;
  std::int64_t Reward1ItemNum = 0;
  int Reward1BindFlag = 0;
  int Reward2ItemType = 0;
  std::int64_t Reward2ItemNum = 0;
  int Reward2BindFlag = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_MagicGoldExchangeConfig>& Schema();
};

class ZR_MagicGoldExchangeConfigManager
    : public TableManager<ZR_MagicGoldExchangeConfig, ZR_MagicGoldExchangeConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_MagicGoldExchangeConfig";
};
