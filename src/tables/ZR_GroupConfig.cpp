/*
 * Pairs the three columns of the group path table with the row struct, whose key is GroupID.
 */
#include "tables/ZR_GroupConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_GroupConfig>& ZR_GroupConfig::Schema() {
  using R = ZR_GroupConfig;
  static const TableSchema<R> schema{
      {"GroupID", &R::GroupID},
      {"PathID", &R::PathID},
      {"PathTargetZ", &R::PathTargetZ},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_GroupConfig, ZR_GroupConfigManager)
