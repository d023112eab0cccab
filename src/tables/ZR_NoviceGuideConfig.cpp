/*
 * Ties the thirteen stored columns of a guide row to its members by name, then enters the row type
 * and its manager in the table catalog.
 */
#include "tables/ZR_NoviceGuideConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_NoviceGuideConfig>& ZR_NoviceGuideConfig::Schema() {
  using R = ZR_NoviceGuideConfig;
  // A function-local static is built once, on the first call, even when threads race, and then
  // lives until program exit.
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"SmallFishScoreLimit", &R::SmallFishScoreLimit},
      {"SmallFishKillPercent", &R::SmallFishKillPercent},
      {"BigFishScoreLimit", &R::BigFishScoreLimit},
      {"BigFishKillPercent", &R::BigFishKillPercent},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward3ItemType", &R::Reward3ItemType},
      {"Reward3ItemNum", &R::Reward3ItemNum},
      {"Reward4ItemType", &R::Reward4ItemType},
      {"Reward4ItemNum", &R::Reward4ItemNum},
  };
  // Returning a reference is valid because the schema outlives the call.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_NoviceGuideConfig, ZR_NoviceGuideConfigManager)
