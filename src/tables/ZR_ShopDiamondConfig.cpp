/*
 * Binds the nine columns of a diamond offer: ids, the reward with its bind flag, and the settings
 * for first purchases and extra percentage.
 */
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ShopDiamondConfig>& ZR_ShopDiamondConfig::Schema() {
  using R = ZR_ShopDiamondConfig;
  // The strings are the stored column names; changing one breaks the link to the table even though
  // the code still compiles.
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"PayType", &R::PayType},
      {"PayID", &R::PayID},
      {"RewardItemType", &R::RewardItemType},
      {"RewardItemNum", &R::RewardItemNum},
      {"RewardBindFlag", &R::RewardBindFlag},
      {"FirstDoubleType", &R::FirstDoubleType},
      {"ExternGivePercent", &R::ExternGivePercent},
      {"FirstExternNum", &R::FirstExternNum},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ShopDiamondConfig, ZR_ShopDiamondConfigManager)
