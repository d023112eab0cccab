#pragma once
// The buffs; type 1 changes the fish speed by the factor in Param1 for Duration ms.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_BuffCfg {
  int BuffID = 0;
  int BuffType = 0;
  int Duration = 0;
  std::string Param1;
  std::string Remark;

  int Key() const { return BuffID; }
  static const TableSchema<ZR_BuffCfg>& Schema();
};

class ZR_BuffCfgManager : public TableManager<ZR_BuffCfg, ZR_BuffCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_BuffCfg";
};
