/*
 * Declares an item offer keyed by ShopID, and its manager.
 */
#pragma once
// The item sheet of the shop: items bought with items.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ShopItemConfig {
  int ShopID = 0;
  // The cost is an item type and amount held in the row itself; there is no PayID here to link to
  // a payment item.
  int ConsumeItemType = 0;
  std::int64_t ConsumeItemNum = 0;
  int ItemType = 0;
  std::int64_t ItemNum = 0;
  std::string Desc;
  std::string Name;
  int RewardBindFlag = 0;

  int Key() const { return ShopID; }
  static const TableSchema<ZR_ShopItemConfig>& Schema();
};

class ZR_ShopItemConfigManager : public TableManager<ZR_ShopItemConfig, ZR_ShopItemConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ShopItemConfig";
};
