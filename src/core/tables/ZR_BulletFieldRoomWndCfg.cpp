/*
 * Binds both columns of a room row to its members in one shared schema.
 */
#include "core/tables/ZR_BulletFieldRoomWndCfg.h"

const TableSchema<ZR_BulletFieldRoomWndCfg>& ZR_BulletFieldRoomWndCfg::Schema() {
  using R = ZR_BulletFieldRoomWndCfg;
  static const TableSchema<R> schema{
      {"RoomID", &R::RoomID},
      {"GroundID", &R::GroundID},
  };
  return schema;
}
