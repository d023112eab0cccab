#pragma once
// The cannon levels of the pearl ground; a shot costs Coin pearls.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_PearlGroundCannonLevelConfig {
  int CannonLv = 0;
  int OpenConsumeItemType = 0;
  std::int64_t OpenConsumeItemNum = 0;
  std::int64_t Coin = 0;

  int Key() const { return CannonLv; }
  static const TableSchema<ZR_PearlGroundCannonLevelConfig>& Schema();
};

class ZR_PearlGroundCannonLevelConfigManager
    : public TableManager<ZR_PearlGroundCannonLevelConfig, ZR_PearlGroundCannonLevelConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_PearlGroundCannonLevelConfig";
  // The cost of one shot at the level in pearls, levels below 2 counting as level 1; 0 when
  // absent.
  std::int64_t GetCoin(int cannonlv) const;
  // As ZR_CannonLevelConfigManager::GetFireCoin, with the pearl costs.
  std::int64_t GetFireCoin(int curLevel, std::int64_t curScore, int minLevel, int& level, int multiple) const;
};
