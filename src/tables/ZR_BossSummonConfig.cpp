#include "tables/ZR_BossSummonConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_BossSummonConfig>& ZR_BossSummonConfig::Schema() {
  using R = ZR_BossSummonConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Consume1ItemType", &R::Consume1ItemType},
      {"Consume1ItemNum", &R::Consume1ItemNum},
      {"Consume2ItemType", &R::Consume2ItemType},
      {"Consume2ItemNum", &R::Consume2ItemNum},
      {"CDTime", &R::CDTime},
      {"CountDown", &R::CountDown},
      {"FishID", &R::FishID},
      {"FishOnlyFlag", &R::FishOnlyFlag},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_BossSummonConfig, ZR_BossSummonConfigManager)
