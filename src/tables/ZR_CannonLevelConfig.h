#pragma once
// The classic cannon levels: unlock cost, unlock rewards and the cost of a shot.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_CannonLevelConfig {
  int CannonLv = 0;
  int OpenConsumeItemType = 0;
  std::int64_t OpenConsumeItemNum = 0;
  int OpenReward1ItemType = 0;
  std::int64_t OpenReward1ItemNum = 0;
  int OpenReward1BindFlag = 0;
  int OpenReward2ItemType = 0;
  std::int64_t OpenReward2ItemNum = 0;
  int OpenReward2BindFlag = 0;
  int OpenReward3ItemType = 0;
  std::int64_t OpenReward3ItemNum = 0;
  int OpenReward3BindFlag = 0;
  int OpenReward4ItemType = 0;
  std::int64_t OpenReward4ItemNum = 0;
  int OpenReward4BindFlag = 0;
  int OpenRewardCannonType = 0;
  int Coin = 0;

  int Key() const { return CannonLv; }
  static const TableSchema<ZR_CannonLevelConfig>& Schema();
};

class ZR_CannonLevelConfigManager : public TableManager<ZR_CannonLevelConfig, ZR_CannonLevelConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_CannonLevelConfig";
  // The cost of one shot at the level; 0 when the level has no row.
  int GetCoin(int level) const;
  // The highest level from curLevel down to minLevel whose shot (Coin x multiple) curScore
  // pays: level := that level, the result its cost. When none pays: level := curLevel, 0.
  std::int64_t GetFireCoin(int curLevel, std::int64_t curScore, int minLevel, int& level, int multiple) const;
  // The 0-based position of the level's row in table order; 0 when absent.
  int GetIndexByFishID(int cannonLv) const;
  // The level of the row at that position; 0 outside the table.
  int GetFishIDByIndex(int index) const;
};
