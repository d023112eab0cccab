#pragma once
// A ground's boss summon: two ways to pay, cool-down and the boss fish.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_BossSummonConfig {
  int ID = 0;
  int Consume1ItemType = 0;
  std::int64_t Consume1ItemNum = 0;
  int Consume2ItemType = 0;
  std::int64_t Consume2ItemNum = 0;
  int CDTime = 0;
  int CountDown = 0;
  int FishID = 0;
  int FishOnlyFlag = 0;

  int Key() const { return ID; }
  static const TableSchema<ZR_BossSummonConfig>& Schema();
};

class ZR_BossSummonConfigManager : public TableManager<ZR_BossSummonConfig, ZR_BossSummonConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_BossSummonConfig";
};
