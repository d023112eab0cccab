/*
 * Binds the three columns of a summoning cost and adds the table to the catalog.
 */
#include "tables/ZR_SeaRoverConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_SeaRoverConfig>& ZR_SeaRoverConfig::Schema() {
  using R = ZR_SeaRoverConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"ConsumeItemType", &R::ConsumeItemType},
      {"ConsumeItemNum", &R::ConsumeItemNum},
  };
  // One schema serves all rows.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_SeaRoverConfig, ZR_SeaRoverConfigManager)
