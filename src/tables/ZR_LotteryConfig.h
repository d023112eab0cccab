#pragma once
// The in-room lottery grades: the accumulated amount needed and six reward slots.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

#include <optional>

#include "net/web/RewardItemBase.h"

enum class ELotteryType : int { Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4, Type5 = 5, Type6 = 6 };

struct ZR_LotteryConfig {
  int LotteryType = 0;
  int NeedCumulativeNum = 0;
  int Option1ItemType = 0;
  std::int64_t Option1ItemNum = 0;
  int Option1BindFlag = 0;
  int Option2ItemType = 0;
  std::int64_t Option2ItemNum = 0;
  int Option2BindFlag = 0;
  int Option3ItemType = 0;
  std::int64_t Option3ItemNum = 0;
  int Option3BindFlag = 0;
  int Option4ItemType = 0;
  std::int64_t Option4ItemNum = 0;
  int Option4BindFlag = 0;
  int Option5ItemType = 0;
  std::int64_t Option5ItemNum = 0;
  int Option5BindFlag = 0;
  int Option6ItemType = 0;
  std::int64_t Option6ItemNum = 0;
  int Option6BindFlag = 0;

  int Key() const { return LotteryType; }
  static const TableSchema<ZR_LotteryConfig>& Schema();
};

class ZR_LotteryConfigManager : public TableManager<ZR_LotteryConfig, ZR_LotteryConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_LotteryConfig";
  // The reward of slot index + 1 for index 0-4, of slot 6 for any other index; nothing for a
  // type without a row.
  std::optional<RewardItemBase> GetReward(int lotteryType, int index) const;
  // The text of 801-806 for types 1-6; empty for any other type.
  static std::string GetTypeName(int lotteryType);
};
