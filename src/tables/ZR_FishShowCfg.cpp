/*
 * Binds the fish list rows to their schema, with Multiple kept as text, and enters the table in
 * the catalog.
 */
#include "tables/ZR_FishShowCfg.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_FishShowCfg>& ZR_FishShowCfg::Schema() {
  using R = ZR_FishShowCfg;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID}, {"Icon", &R::Icon},         {"BgIcon", &R::BgIcon},
      {"Name", &R::Name},         {"Multiple", &R::Multiple}, {"ItemType", &R::ItemType},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_FishShowCfg, ZR_FishShowCfgManager)
