/*
 * Binds the eleven columns of a gold offer, covering the payment id and the item cost side by
 * side, and adds the table to the catalog.
 */
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ShopGoldConfig>& ZR_ShopGoldConfig::Schema() {
  using R = ZR_ShopGoldConfig;
  // Initialised once under the language's own guard, so concurrent first calls are fine.
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"PayType", &R::PayType},
      {"PayID", &R::PayID},
      {"RewardItemType", &R::RewardItemType},
      {"RewardItemNum", &R::RewardItemNum},
      {"RewardBindFlag", &R::RewardBindFlag},
      {"FirstDoubleType", &R::FirstDoubleType},
      {"ExternGivePercent", &R::ExternGivePercent},
      {"ConsumeItemType", &R::ConsumeItemType},
      {"ConsumeItemNum", &R::ConsumeItemNum},
      {"FirstExternNum", &R::FirstExternNum},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ShopGoldConfig, ZR_ShopGoldConfigManager)
