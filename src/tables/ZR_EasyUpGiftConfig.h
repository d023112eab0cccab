/*
 * Declares the upgrade gift row and the manager of its table. A row has three reward slots, each
 * with a type, a number and a flag, and one gold percentage per payment channel.
 */
#pragma once
// The easy-upgrade gifts: buying sets the classic cannon level to CannonLv.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_EasyUpGiftConfig {
  int GiftID = 0;
  int CannonLv = 0;
  int PayID = 0;
  int Reward1ItemType = 0;
  // The reward numbers are 64-bit, unlike the type and flag beside them, so an amount may exceed
  // the int range.
  std::int64_t Reward1ItemNum = 0;
  int Reward1BlindFlag = 0;
  int Reward2ItemType = 0;
  std::int64_t Reward2ItemNum = 0;
  int Reward2BlindFlag = 0;
  int Reward3ItemType = 0;
  std::int64_t Reward3ItemNum = 0;
  int Reward3BlindFlag = 0;
  int WayPayGoldPercent = 0;
  int CodaPayGoldPercent = 0;
  int KBZPayGoldPercent = 0;
  int BluePlanetGoldPercent = 0;
  int OKDollarGoldPercent = 0;
  int GooglePayGoldPercent = 0;

  int Key() const { return GiftID; }
  static const TableSchema<ZR_EasyUpGiftConfig>& Schema();
};

class ZR_EasyUpGiftConfigManager : public TableManager<ZR_EasyUpGiftConfig, ZR_EasyUpGiftConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_EasyUpGiftConfig";
};
