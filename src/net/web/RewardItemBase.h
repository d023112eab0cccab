#pragma once
// One reward: item type, count and bind flag. Lists of it carry every reward shown or granted.

#include <cstdint>

#include "net/web/WebJson.h"

struct RewardItemBase : WebRecord<RewardItemBase> {
  RewardItemBase() = default;
  RewardItemBase(std::int32_t itemType, std::int64_t itemNum, bool bindFlag)
      : ItemType(itemType), ItemNum(itemNum), BindFlag(bindFlag) {}

  std::int32_t ItemType = 0;
  std::int64_t ItemNum = 0;
  bool BindFlag = false;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ItemType", r.ItemType).Field("ItemNum", r.ItemNum).Field("BindFlag", r.BindFlag);
  }
  bool operator==(const RewardItemBase&) const = default;
};
