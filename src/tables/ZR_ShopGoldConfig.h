/*
 * Declares a gold offer keyed by ShopID, and its manager.
 */
#pragma once
// The gold sheet of the shop, sold for money or for items.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ShopGoldConfig {
  int ShopID = 0;
  int PayType = 0;
  int PayID = 0;
  int RewardItemType = 0;
  std::int64_t RewardItemNum = 0;
  int RewardBindFlag = 0;
  int FirstDoubleType = 0;
  int ExternGivePercent = 0;
  // The item cost sits beside PayID in the same row, so an offer has room for both ways of buying;
  // both default to 0.
  int ConsumeItemType = 0;
  std::int64_t ConsumeItemNum = 0;
  std::int64_t FirstExternNum = 0;

  int Key() const { return ShopID; }
  static const TableSchema<ZR_ShopGoldConfig>& Schema();
};

class ZR_ShopGoldConfigManager : public TableManager<ZR_ShopGoldConfig, ZR_ShopGoldConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ShopGoldConfig";
};
