#pragma once
// One reward: item type, amount and whether the granted item is bound.

#include <cstdint>

struct RewardItemBase {
  int ItemType = 0;
  std::int64_t ItemNum = 0;
  bool BindFlag = false;

  bool operator==(const RewardItemBase&) const = default;
};
