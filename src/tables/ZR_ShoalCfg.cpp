/*
 * Binds the five columns of a shoal timetable row; several rows may share a ShoalID, since the
 * manager keeps them as collections.
 */
#include "tables/ZR_ShoalCfg.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ShoalCfg>& ZR_ShoalCfg::Schema() {
  using R = ZR_ShoalCfg;
  static const TableSchema<R> schema{
      {"ShoalID", &R::ShoalID},
      {"GroupID", &R::GroupID},
      {"GroupBeginTime", &R::GroupBeginTime},
      {"GroupEndTime", &R::GroupEndTime},
      {"GroupBornTime", &R::GroupBornTime},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ShoalCfg, ZR_ShoalCfgManager)
