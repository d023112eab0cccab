#pragma once
// The VIP level needed to send each in-room face.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_GroundFaceConfig {
  int ID = 0;
  int VIPLevelLimit = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_GroundFaceConfig>& Schema();
};

class ZR_GroundFaceConfigManager : public TableManager<ZR_GroundFaceConfig, ZR_GroundFaceConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GroundFaceConfig";
  // The first ids of the two groups of faces.
  static constexpr int TYPE1_STARTID = 1;
  static constexpr int TYPE2_STARTID = 100;
};
