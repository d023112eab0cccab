/*
 * Defines one gift as plain data and the manager type that serves such rows by gift. The pay id is
 * carried as an ordinary value and is not the key.
 */
#pragma once
// The charge gifts: rewards, the cannon level they open and free auto-fire days.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

// Each reward is a group of type, amount and bind flag. Amounts are 64-bit while types and flags
// are int, and numbers start at zero.
struct ZR_ChargeGiftConfig {
  int GiftID = 0;
  int PayID = 0;
  int Reward1ItemType = 0;
  std::int64_t Reward1ItemNum = 0;
  int Reward1BindFlag = 0;
  int Reward2ItemType = 0;
  std::int64_t Reward2ItemNum = 0;
  int Reward2BindFlag = 0;
  int Reward3ItemType = 0;
  std::int64_t Reward3ItemNum = 0;
  int Reward3BindFlag = 0;
  int OpenCannonLv = 0;
  int OpenItemType = 0;
  std::int64_t OpenItemNum = 0;
  int OpenBindFlag = 0;
  int OriginalPrice = 0;
  int NowPrice = 0;
  int AutoFireDay = 0;
  int WayPayGoldPercent = 0;
  int CodaPayGoldPercent = 0;
  int KBZPayGoldPercent = 0;
  int BluePlanetGoldPercent = 0;
  int OKDollarGoldPercent = 0;
  int GooglePayGoldPercent = 0;

  int Key() const { return GiftID; }
  static const TableSchema<ZR_ChargeGiftConfig>& Schema();
};

class ZR_ChargeGiftConfigManager : public TableManager<ZR_ChargeGiftConfig, ZR_ChargeGiftConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ChargeGiftConfig";
};
