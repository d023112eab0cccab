/*
 * Declares one fish-coin range for an item type on a ground, and its manager.
 */
#pragma once
// Item to fish-coin ranges, grouped by ground.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ItemToFishCoinConfig {
  int GroundID = 0;
  int ItemType = 0;
  int MinFishCoinNum = 0;
  int MaxFishCoinNum = 0;

  // Rows for different item types on one ground share this key, so the manager is a collection
  // one.
  int Key() const { return GroundID; }
  static const TableSchema<ZR_ItemToFishCoinConfig>& Schema();
};

class ZR_ItemToFishCoinConfigManager
    : public CollectionTableManager<ZR_ItemToFishCoinConfig, ZR_ItemToFishCoinConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ItemToFishCoinConfig";
};
