/*
 * Defines one row per VIP level, keyed by the level, together with the manager that holds such
 * rows under their table name. Schema ties the columns to the fields, and a freshly made row is
 * zero in every field.
 */
#pragma once
// The VIP levels: rewards, relief fund, piggy bank, exchanges and retroactive sign-ins.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_VIPLevelConfig {
  int VIPLv = 0;
  std::int64_t OpenNeedExp = 0;
  int OpenRewardCannonType = 0;
  // Rewards come as flat triples of item type, count and bind flag rather than as an array, so
  // code that goes through the four rewards has to name each field.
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
  int ReliefPaymentCount = 0;
  int ReliefPaymentFirstItemType = 0;
  std::int64_t ReliefPaymentFirstItemNum = 0;
  int ReliefPaymentFirstBindFlag = 0;
  int ReliefPaymentOtherItemType = 0;
  std::int64_t ReliefPaymentOtherItemNum = 0;
  int ReliefPaymentOtherBindFlag = 0;
  int PiggyBankGetConsumeItemType = 0;
  std::int64_t PiggyBankGetConsumeItemNum = 0;
  std::int64_t PiggyBankMaxItemNum = 0;
  std::int64_t PiggyBankSaveMaxNum = 0;
  int MagicGoldExchangeCount = 0;
  int MonthSignRestroactiveTime = 0;
  int MonthSignRestroactiveFirstConsumeItemType = 0;
  int MonthSignRestroactiveFirstConsumeItemNum = 0;
  std::int64_t MonthSignRestroactiveConsumeAddNum = 0;

  // This makes the level the lookup key: GetItem(5) asks for the row whose VIPLv is 5.
  int Key() const { return VIPLv; }
  static const TableSchema<ZR_VIPLevelConfig>& Schema();
};

class ZR_VIPLevelConfigManager : public TableManager<ZR_VIPLevelConfig, ZR_VIPLevelConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_VIPLevelConfig";
};
