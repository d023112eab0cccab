/*
 * Ties five column names of the buff table to the row members, in one schema built on first use.
 */
#include "tables/ZR_BuffCfg.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_BuffCfg>& ZR_BuffCfg::Schema() {
  using R = ZR_BuffCfg;
  static const TableSchema<R> schema{
      {"BuffID", &R::BuffID}, {"BuffType", &R::BuffType}, {"Duration", &R::Duration},
      {"Param1", &R::Param1}, {"Remark", &R::Remark},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_BuffCfg, ZR_BuffCfgManager)
