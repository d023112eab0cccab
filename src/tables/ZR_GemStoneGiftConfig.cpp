/*
 * Binds the gem-stone gift rows to their schema and enters the table in the catalog. The pairs
 * cover the shop and pay ids, three additions, one reward slot and the gold percentages.
 */
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_GemStoneGiftConfig>& ZR_GemStoneGiftConfig::Schema() {
  using R = ZR_GemStoneGiftConfig;
  // Each pair ties a name to a member by pointer, so renaming a member leaves the column name as
  // it is.
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"PayID", &R::PayID},
      {"ScoreAddition", &R::ScoreAddition},
      {"KillAddition", &R::KillAddition},
      {"RewardAddition", &R::RewardAddition},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"WayPayGoldPercent", &R::WayPayGoldPercent},
      {"CodaPayGoldPercent", &R::CodaPayGoldPercent},
      {"KBZPayGoldPercent", &R::KBZPayGoldPercent},
      {"BluePlanetGoldPercent", &R::BluePlanetGoldPercent},
      {"OKDollarGoldPercent", &R::OKDollarGoldPercent},
      {"GooglePayGoldPercent", &R::GooglePayGoldPercent},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_GemStoneGiftConfig, ZR_GemStoneGiftConfigManager)
