/*
 * Maps the four columns of a privilege line to its fields; the key is VIPLv, so several lines may
 * share one level.
 */
#include "tables/ZR_VIPPrivilegesConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_VIPPrivilegesConfig>& ZR_VIPPrivilegesConfig::Schema() {
  using R = ZR_VIPPrivilegesConfig;
  static const TableSchema<R> schema{
      {"VIPLv", &R::VIPLv},
      {"PointFlag", &R::PointFlag},
      {"Content", &R::Content},
      {"Height", &R::Height},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_VIPPrivilegesConfig, ZR_VIPPrivilegesConfigManager)
