#pragma once
// Which ground each entry of the classic-ground selection window opens.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_BulletFieldRoomWndCfg {
  int RoomID = 0;
  int GroundID = 0;

  int Key() const { return RoomID; }
  static const TableSchema<ZR_BulletFieldRoomWndCfg>& Schema();
};

class ZR_BulletFieldRoomWndCfgManager
    : public TableManager<ZR_BulletFieldRoomWndCfg, ZR_BulletFieldRoomWndCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_BulletFieldRoomWndCfg";
};
