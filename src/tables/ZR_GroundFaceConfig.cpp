/*
 * Binds the face rows, an id and a VIP level limit, to their schema and catalogs the table.
 */
#include "tables/ZR_GroundFaceConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_GroundFaceConfig>& ZR_GroundFaceConfig::Schema() {
  using R = ZR_GroundFaceConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"VIPLevelLimit", &R::VIPLevelLimit},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_GroundFaceConfig, ZR_GroundFaceConfigManager)
