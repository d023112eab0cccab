/*
 * Declares the share reward row, with a cool-down and three reward slots, and the manager of its
 * table.
 */
#pragma once
// The reward and cool-down of the next share, by shares already made.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_FacebookShareRewardConfig {
  int Count = 0;
  int CoolingTime = 0;
  int Reward1ItemType = 0;
  std::int64_t Reward1ItemNum = 0;
  int Reward1BindFlag = 0;
  int Reward2ItemType = 0;
  std::int64_t Reward2ItemNum = 0;
  int Reward2BindFlag = 0;
  int Reward3ItemType = 0;
  std::int64_t Reward3ItemNum = 0;
  int Reward3BindFlag = 0;

  // The share count is itself the key, so a lookup takes a number of shares rather than a separate
  // row id.
  int Key() const { return Count; }
  static const TableSchema<ZR_FacebookShareRewardConfig>& Schema();
};

class ZR_FacebookShareRewardConfigManager
    : public TableManager<ZR_FacebookShareRewardConfig, ZR_FacebookShareRewardConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FacebookShareRewardConfig";
};
