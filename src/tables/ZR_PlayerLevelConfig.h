/*
 * Declares a level row keyed by PlayerLv and a manager that adds just the table name to what
 * TableManager provides.
 */
#pragma once
// The player levels: experience needed and the rewards of reaching them.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_PlayerLevelConfig {
  int PlayerLv = 0;
  // Experience and reward amounts are 64-bit and so can pass 2147483647, while types and flags
  // stay int.
  std::int64_t OpenNeedExp = 0;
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

  // The level itself is the key, so looking up level 5 asks for key 5.
  int Key() const { return PlayerLv; }
  static const TableSchema<ZR_PlayerLevelConfig>& Schema();
};

class ZR_PlayerLevelConfigManager : public TableManager<ZR_PlayerLevelConfig, ZR_PlayerLevelConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_PlayerLevelConfig";
};
