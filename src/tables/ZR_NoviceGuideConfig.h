#pragma once
// The novice-guide room's limits and rewards. A new row has every column set to 1, so a
// column absent from the stored row reads 1.

#include <cstdint>

#include "tables/TableManager.h"

struct ZR_NoviceGuideConfig {
  int ID = 1;
  std::int64_t SmallFishScoreLimit = 1;
  int SmallFishKillPercent = 1;
  std::int64_t BigFishScoreLimit = 1;
  int BigFishKillPercent = 1;
  int Reward1ItemType = 1;
  std::int64_t Reward1ItemNum = 1;
  int Reward2ItemType = 1;
  std::int64_t Reward2ItemNum = 1;
  int Reward3ItemType = 1;
  std::int64_t Reward3ItemNum = 1;
  int Reward4ItemType = 1;
  std::int64_t Reward4ItemNum = 1;

  int Key() const { return ID; }
  static const TableSchema<ZR_NoviceGuideConfig>& Schema();
};

class ZR_NoviceGuideConfigManager : public TableManager<ZR_NoviceGuideConfig, ZR_NoviceGuideConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_NoviceGuideConfig";
  // The row with key 1, null when absent.
  const ZR_NoviceGuideConfig* Const() const { return GetItem(1); }
};
