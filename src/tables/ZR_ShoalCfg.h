#pragma once
// The timetable of a shoal, grouped by shoal: which group spawns from when to when, how often.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ShoalCfg {
  int ShoalID = 0;
  int GroupID = 0;
  int GroupBeginTime = 0;
  int GroupEndTime = 0;
  int GroupBornTime = 0;

  int Key() const { return ShoalID; }
  static const TableSchema<ZR_ShoalCfg>& Schema();
};

class ZR_ShoalCfgManager : public CollectionTableManager<ZR_ShoalCfg, ZR_ShoalCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ShoalCfg";
};
