/*
 * Binds the rows that pair a ground with a fish type to their schema and enters the table in the
 * catalog.
 */
#include "tables/ZR_GroundFishTypeConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_GroundFishTypeConfig>& ZR_GroundFishTypeConfig::Schema() {
  using R = ZR_GroundFishTypeConfig;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID},
      {"FishType", &R::FishType},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_GroundFishTypeConfig, ZR_GroundFishTypeConfigManager)
