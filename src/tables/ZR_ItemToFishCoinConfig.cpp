/*
 * Maps the ground, the item type and the two fish-coin bounds to the row struct, and names its
 * collection manager for the catalog.
 */
#include "tables/ZR_ItemToFishCoinConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ItemToFishCoinConfig>& ZR_ItemToFishCoinConfig::Schema() {
  using R = ZR_ItemToFishCoinConfig;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID},
      {"ItemType", &R::ItemType},
      {"MinFishCoinNum", &R::MinFishCoinNum},
      {"MaxFishCoinNum", &R::MaxFishCoinNum},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ItemToFishCoinConfig, ZR_ItemToFishCoinConfigManager)
