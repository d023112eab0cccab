/*
 * Declares a gift offer keyed by ShopID, with three fixed rewards and a mystery box, and its
 * manager.
 */
#pragma once
// The gift sheet of the shop.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ShopGiftConfig {
  int ShopID = 0;
  int ShopType = 0;
  int PayID = 0;
  int Reward1ItemType = 0;
  std::int64_t Reward1ItemNum = 0;
  int Reward1BindFlag = 0;
  int Reward2ItemType = 0;
  std::int64_t Reward2ItemNum = 0;
  int Reward2BindFlag = 0;
  int Reward3ItemType = 0;
  std::int64_t Reward3ItemNum = 0;
  int Reward3BindFlag = 0;
  int MysteryBoxItemType = 0;
  // The box amount is a pair of bounds, both 64-bit, unlike the fixed rewards, which carry a
  // single number each.
  std::int64_t MysteryBoxMinItemNum = 0;
  std::int64_t MysteryBoxMaxItemNum = 0;
  int MysteryBoxBindFlag = 0;
  int OriginalPrice = 0;

  int Key() const { return ShopID; }
  static const TableSchema<ZR_ShopGiftConfig>& Schema();
};

class ZR_ShopGiftConfigManager : public TableManager<ZR_ShopGiftConfig, ZR_ShopGiftConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ShopGiftConfig";
};
