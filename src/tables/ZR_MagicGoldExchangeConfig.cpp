/*
 * Maps the exchange table: one consumed item and two rewards, each given by a type and an amount,
 * with a bind flag on the rewards only.
 */
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_MagicGoldExchangeConfig>& ZR_MagicGoldExchangeConfig::Schema() {
  using R = ZR_MagicGoldExchangeConfig;
  // The amounts are 64-bit members and the rest are int, and the schema takes both.
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"ConsumeItemType", &R::ConsumeItemType},
      {"ConsumeItemNum", &R::ConsumeItemNum},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward2BindFlag", &R::Reward2BindFlag},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_MagicGoldExchangeConfig, ZR_MagicGoldExchangeConfigManager)
