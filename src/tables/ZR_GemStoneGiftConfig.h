/*
 * Declares the gem-stone gift row, keyed by ShopID, and the manager of its table. Beside the
 * additions, a row has a single reward slot and one gold percentage per payment channel.
 */
#pragma once
// The gift packs of the gem-stone ground: percentage additions and rewards.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_GemStoneGiftConfig {
  int ShopID = 0;
  int PayID = 0;
  int ScoreAddition = 0;
  int KillAddition = 0;
  int RewardAddition = 0;
  int Reward1ItemType = 0;
  // 64-bit, so that the amount may exceed the int range.
  std::int64_t Reward1ItemNum = 0;
  int Reward1BindFlag = 0;
  int WayPayGoldPercent = 0;
  int CodaPayGoldPercent = 0;
  int KBZPayGoldPercent = 0;
  int BluePlanetGoldPercent = 0;
  int OKDollarGoldPercent = 0;
  int GooglePayGoldPercent = 0;

  int Key() const { return ShopID; }
  static const TableSchema<ZR_GemStoneGiftConfig>& Schema();
};

class ZR_GemStoneGiftConfigManager
    : public TableManager<ZR_GemStoneGiftConfig, ZR_GemStoneGiftConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GemStoneGiftConfig";
};
