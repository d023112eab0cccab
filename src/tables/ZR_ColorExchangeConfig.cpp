/*
 * Maps the exchange columns to row members and enters two tables in the catalogue from this one
 * place. Both use the same row type and therefore the same schema, but each has its own manager
 * and table name.
 */
#include "tables/ZR_ColorExchangeConfig.h"
#include "tables/TableCatalogEntry.h"
#include "tables/ZR_ColorExchangeConfig_A.h"

const TableSchema<ZR_ColorExchangeConfig>& ZR_ColorExchangeConfig::Schema() {
  using R = ZR_ColorExchangeConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Name", &R::Name},
      {"Consume1ItemType", &R::Consume1ItemType},
      {"Consume1ItemNum", &R::Consume1ItemNum},
      {"Consume2ItemType", &R::Consume2ItemType},
      {"Consume2ItemNum", &R::Consume2ItemNum},
      {"Consume3ItemType", &R::Consume3ItemType},
      {"Consume3ItemNum", &R::Consume3ItemNum},
      {"Consume4ItemType", &R::Consume4ItemType},
      {"Consume4ItemNum", &R::Consume4ItemNum},
      {"Consume5ItemType", &R::Consume5ItemType},
      {"Consume5ItemNum", &R::Consume5ItemNum},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward2BindFlag", &R::Reward2BindFlag},
      {"MinRewardScore", &R::MinRewardScore},
      {"MaxRewardScore", &R::MaxRewardScore},
  };
  return schema;
}

// ZR_ColorExchangeConfig_A is an alias, not a new struct, so the second entry needs no Schema of
// its own. A column added to the schema above applies to both tables.
FISH_TABLE_CATALOG_ENTRY(ZR_ColorExchangeConfig, ZR_ColorExchangeConfigManager)

FISH_TABLE_CATALOG_ENTRY(ZR_ColorExchangeConfig_A, ZR_ColorExchangeConfigManager_A)
