#include "tables/ZR_Address1Config.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_Address1Config>& ZR_Address1Config::Schema() {
  using R = ZR_Address1Config;
  static const TableSchema<R> schema{
      {"Address1ID", &R::Address1ID},
      {"Content", &R::Content},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_Address1Config, ZR_Address1ConfigManager)
