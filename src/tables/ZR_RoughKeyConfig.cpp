/*
 * Binds the seven columns of a key row, with the reward amount given as a minimum and a maximum
 * rather than one number.
 */
#include "tables/ZR_RoughKeyConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_RoughKeyConfig>& ZR_RoughKeyConfig::Schema() {
  using R = ZR_RoughKeyConfig;
  // Built on first use, so it is ready even for a caller running during static initialisation.
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"ConsumeItemType", &R::ConsumeItemType},
      {"ConsumeItemNum", &R::ConsumeItemNum},
      {"RewardItemType", &R::RewardItemType},
      {"RewardItemMinNum", &R::RewardItemMinNum},
      {"RewardItemMaxNum", &R::RewardItemMaxNum},
      {"RewardBindFlag", &R::RewardBindFlag},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_RoughKeyConfig, ZR_RoughKeyConfigManager)
