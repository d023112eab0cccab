/*
 * Declares a diamond offer keyed by ShopID, with its manager.
 */
#pragma once
// The diamond sheet of the shop.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ShopDiamondConfig {
  int ShopID = 0;
  int PayType = 0;
  // Separate from the key: ShopID identifies the offer within this sheet, while PayID matches the
  // key of ZR_PayBaseConfig, where the price is kept.
  int PayID = 0;
  int RewardItemType = 0;
  std::int64_t RewardItemNum = 0;
  int RewardBindFlag = 0;
  int FirstDoubleType = 0;
  int ExternGivePercent = 0;
  std::int64_t FirstExternNum = 0;

  int Key() const { return ShopID; }
  static const TableSchema<ZR_ShopDiamondConfig>& Schema();
};

class ZR_ShopDiamondConfigManager : public TableManager<ZR_ShopDiamondConfig, ZR_ShopDiamondConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ShopDiamondConfig";
};
