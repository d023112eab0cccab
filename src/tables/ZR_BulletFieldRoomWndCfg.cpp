/*
 * Pairs the RoomID and GroundID columns with their row members, in one schema that every caller
 * shares by reference.
 */
#include "tables/ZR_BulletFieldRoomWndCfg.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_BulletFieldRoomWndCfg>& ZR_BulletFieldRoomWndCfg::Schema() {
  using R = ZR_BulletFieldRoomWndCfg;
  static const TableSchema<R> schema{
      {"RoomID", &R::RoomID},
      {"GroundID", &R::GroundID},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_BulletFieldRoomWndCfg, ZR_BulletFieldRoomWndCfgManager)
