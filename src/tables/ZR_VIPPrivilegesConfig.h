#pragma once
// The privilege lines of the VIP window, grouped by VIP level.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_VIPPrivilegesConfig {
  int VIPLv = 0;
  int PointFlag = 0;
  std::string Content;
  int Height = 0;

  int Key() const { return VIPLv; }
  static const TableSchema<ZR_VIPPrivilegesConfig>& Schema();
};

class ZR_VIPPrivilegesConfigManager
    : public CollectionTableManager<ZR_VIPPrivilegesConfig, ZR_VIPPrivilegesConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_VIPPrivilegesConfig";
};
