#pragma once
// The big-turntable reward presentations.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_BigTurntableConfig {
  int ID = 0;
  std::string Background;
  std::string Icon;
  std::string ColourBar;
  int ShowType = 0;
  std::string BigSound;
  std::string SmallSound;

  int Key() const { return ID; }
  static const TableSchema<ZR_BigTurntableConfig>& Schema();
};

class ZR_BigTurntableConfigManager
    : public TableManager<ZR_BigTurntableConfig, ZR_BigTurntableConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_BigTurntableConfig";
};
