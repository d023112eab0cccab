/*
 * Binds the eight columns of an item offer: the cost, the item given, its texts and its bind flag.
 */
#include "tables/ZR_ShopItemConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ShopItemConfig>& ZR_ShopItemConfig::Schema() {
  using R = ZR_ShopItemConfig;
  // Built on the first call, then reused.
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"ConsumeItemType", &R::ConsumeItemType},
      {"ConsumeItemNum", &R::ConsumeItemNum},
      {"ItemType", &R::ItemType},
      {"ItemNum", &R::ItemNum},
      {"Desc", &R::Desc},
      {"Name", &R::Name},
      {"RewardBindFlag", &R::RewardBindFlag},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ShopItemConfig, ZR_ShopItemConfigManager)
