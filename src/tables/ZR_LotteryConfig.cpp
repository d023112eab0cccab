/*
 * Maps the lottery table and turns a row's numbered option columns into a RewardItemBase.
 * GetReward() needs the row of the lottery type, while GetTypeName() works from the type number
 * and the text table alone.
 */
#include "tables/ZR_LotteryConfig.h"
#include "tables/TableCatalogEntry.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_StringCfg.h"

const TableSchema<ZR_LotteryConfig>& ZR_LotteryConfig::Schema() {
  using R = ZR_LotteryConfig;
  static const TableSchema<R> schema{
      {"LotteryType", &R::LotteryType},         {"NeedCumulativeNum", &R::NeedCumulativeNum},
      {"Option1ItemType", &R::Option1ItemType}, {"Option1ItemNum", &R::Option1ItemNum},
      {"Option1BindFlag", &R::Option1BindFlag}, {"Option2ItemType", &R::Option2ItemType},
      {"Option2ItemNum", &R::Option2ItemNum},   {"Option2BindFlag", &R::Option2BindFlag},
      {"Option3ItemType", &R::Option3ItemType}, {"Option3ItemNum", &R::Option3ItemNum},
      {"Option3BindFlag", &R::Option3BindFlag}, {"Option4ItemType", &R::Option4ItemType},
      {"Option4ItemNum", &R::Option4ItemNum},   {"Option4BindFlag", &R::Option4BindFlag},
      {"Option5ItemType", &R::Option5ItemType}, {"Option5ItemNum", &R::Option5ItemNum},
      {"Option5BindFlag", &R::Option5BindFlag}, {"Option6ItemType", &R::Option6ItemType},
      {"Option6ItemNum", &R::Option6ItemNum},   {"Option6BindFlag", &R::Option6BindFlag},
  };
  return schema;
}

std::optional<RewardItemBase> ZR_LotteryConfigManager::GetReward(int lotteryType, int index) const {
  const ZR_LotteryConfig* r = GetItem(lotteryType);
  // The type is logged and the caller gets nothing, so an absent row can be told apart from a
  // reward with amount 0.
  if (!r) {
    GLOBAL::LogError("ZR_LotteryConfig Not Found! lotteryType:" + std::to_string(lotteryType));
    return std::nullopt;
  }
  // Only a flag of exactly 1 becomes true; 0 or 2 gives false.
  auto make = [](int type, std::int64_t num, int bind) { return RewardItemBase{type, num, bind == 1}; };
  switch (index) {
    case 0:
      return make(r->Option1ItemType, r->Option1ItemNum, r->Option1BindFlag);
    case 1:
      return make(r->Option2ItemType, r->Option2ItemNum, r->Option2BindFlag);
    case 2:
      return make(r->Option3ItemType, r->Option3ItemNum, r->Option3BindFlag);
    case 3:
      return make(r->Option4ItemType, r->Option4ItemNum, r->Option4BindFlag);
    case 4:
      return make(r->Option5ItemType, r->Option5ItemNum, r->Option5BindFlag);
    // Takes index 5 and also every index outside 0 to 5, so -1 or 9 gives option 6 instead of
    // failing.
    default:
      return make(r->Option6ItemType, r->Option6ItemNum, r->Option6BindFlag);
  }
}

std::string ZR_LotteryConfigManager::GetTypeName(int lotteryType) {
  // The range is tested before the id is formed, so type 7 never asks for text 807; type 3 asks
  // for 803.
  if (lotteryType < 1 || lotteryType > 6) return {};
  return ZR_StringCfgManager::Instance().GetContent(800 + lotteryType).value_or(std::string());
}

FISH_TABLE_CATALOG_ENTRY(ZR_LotteryConfig, ZR_LotteryConfigManager)
