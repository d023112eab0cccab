/*
 * Maps the month card table to its row struct. The columns fall into the ids and valid days, six
 * daily reward slots, two rebuy reward slots and a gold percentage for each of six pay channels.
 * Schema() only describes the columns; the card itself is picked by the manager's Const().
 */
#include "tables/ZR_MonthCardConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_MonthCardConfig>& ZR_MonthCardConfig::Schema() {
  using R = ZR_MonthCardConfig;
  // Built once, on the first call, and shared by later ones. An entry copied for a new slot must
  // change its number in both the string and the member pointer: "DayReward2ItemNum" paired with
  // DayReward1ItemNum would still compile, since both amounts have the same type.
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"PayID", &R::PayID},
      {"ValidDay", &R::ValidDay},
      {"DayReward1ItemType", &R::DayReward1ItemType},
      {"DayReward1ItemNum", &R::DayReward1ItemNum},
      {"DayReward1BindFlag", &R::DayReward1BindFlag},
      {"DayReward2ItemType", &R::DayReward2ItemType},
      {"DayReward2ItemNum", &R::DayReward2ItemNum},
      {"DayReward2BindFlag", &R::DayReward2BindFlag},
      {"DayReward3ItemType", &R::DayReward3ItemType},
      {"DayReward3ItemNum", &R::DayReward3ItemNum},
      {"DayReward3BindFlag", &R::DayReward3BindFlag},
      {"DayReward4ItemType", &R::DayReward4ItemType},
      {"DayReward4ItemNum", &R::DayReward4ItemNum},
      {"DayReward4BindFlag", &R::DayReward4BindFlag},
      {"DayReward5ItemType", &R::DayReward5ItemType},
      {"DayReward5ItemNum", &R::DayReward5ItemNum},
      {"DayReward5BindFlag", &R::DayReward5BindFlag},
      {"DayReward6ItemType", &R::DayReward6ItemType},
      {"DayReward6ItemNum", &R::DayReward6ItemNum},
      {"DayReward6BindFlag", &R::DayReward6BindFlag},
      {"RebuyReward1ItemType", &R::RebuyReward1ItemType},
      {"RebuyReward1ItemNum", &R::RebuyReward1ItemNum},
      {"RebuyReward1BindFlag", &R::RebuyReward1BindFlag},
      {"RebuyReward2ItemType", &R::RebuyReward2ItemType},
      {"RebuyReward2ItemNum", &R::RebuyReward2ItemNum},
      {"RebuyReward2BindFlag", &R::RebuyReward2BindFlag},
      {"WayPayGoldPercent", &R::WayPayGoldPercent},
      {"CodaPayGoldPercent", &R::CodaPayGoldPercent},
      {"KBZPayGoldPercent", &R::KBZPayGoldPercent},
      {"BluePlanetGoldPercent", &R::BluePlanetGoldPercent},
      {"OKDollarGoldPercent", &R::OKDollarGoldPercent},
      {"GooglePayGoldPercent", &R::GooglePayGoldPercent},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_MonthCardConfig, ZR_MonthCardConfigManager)
