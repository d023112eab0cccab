/*
 * Binds the share reward rows to their column names and enters the table in the catalog. The pairs
 * cover the key, the cool-down and three reward slots.
 */
#include "tables/ZR_FacebookShareRewardConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_FacebookShareRewardConfig>& ZR_FacebookShareRewardConfig::Schema() {
  using R = ZR_FacebookShareRewardConfig;
  // Built once, at the first call; later calls return the same object.
  static const TableSchema<R> schema{
      {"Count", &R::Count},
      {"CoolingTime", &R::CoolingTime},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward2BindFlag", &R::Reward2BindFlag},
      {"Reward3ItemType", &R::Reward3ItemType},
      {"Reward3ItemNum", &R::Reward3ItemNum},
      {"Reward3BindFlag", &R::Reward3BindFlag},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_FacebookShareRewardConfig, ZR_FacebookShareRewardConfigManager)
