/*
 * Declares the month card row and its manager. Const() goes through the key lookup, so the card is
 * found by its ID and not by its position in the table, and callers have to allow for null.
 */
#pragma once
// The month card (row 1): lifetime and daily rewards.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_MonthCardConfig {
  int ID = 0;
  int PayID = 0;
  int ValidDay = 0;
  // Each reward slot is a type, an amount and a bind flag; the amount is 64-bit while the other
  // two are int.
  int DayReward1ItemType = 0;
  std::int64_t DayReward1ItemNum = 0;
  int DayReward1BindFlag = 0;
  int DayReward2ItemType = 0;
  std::int64_t DayReward2ItemNum = 0;
  int DayReward2BindFlag = 0;
  int DayReward3ItemType = 0;
  std::int64_t DayReward3ItemNum = 0;
  int DayReward3BindFlag = 0;
  int DayReward4ItemType = 0;
  std::int64_t DayReward4ItemNum = 0;
  int DayReward4BindFlag = 0;
  int DayReward5ItemType = 0;
  std::int64_t DayReward5ItemNum = 0;
  int DayReward5BindFlag = 0;
  int DayReward6ItemType = 0;
  std::int64_t DayReward6ItemNum = 0;
  int DayReward6BindFlag = 0;
  int RebuyReward1ItemType = 0;
  std::int64_t RebuyReward1ItemNum = 0;
  int RebuyReward1BindFlag = 0;
  int RebuyReward2ItemType = 0;
  std::int64_t RebuyReward2ItemNum = 0;
  int RebuyReward2BindFlag = 0;
  int WayPayGoldPercent = 0;
  int CodaPayGoldPercent = 0;
  int KBZPayGoldPercent = 0;
  int BluePlanetGoldPercent = 0;
  int OKDollarGoldPercent = 0;
  int GooglePayGoldPercent = 0;

  // Const() depends on this being ID, because it asks for key 1.
  int Key() const { return ID; }
  static const TableSchema<ZR_MonthCardConfig>& Schema();
};

class ZR_MonthCardConfigManager : public TableManager<ZR_MonthCardConfig, ZR_MonthCardConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_MonthCardConfig";
  // The row with key 1; null when absent.
  const ZR_MonthCardConfig* Const() const { return GetItem(1); }
};
