/*
 * Maps the charge gift columns to the members of a gift row and enters the table in the catalogue.
 * There is no lookup logic of its own here; the manager adds only the table name to its base.
 */
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ChargeGiftConfig>& ZR_ChargeGiftConfig::Schema() {
  using R = ZR_ChargeGiftConfig;
  // The column text and the member pointer are written separately, so the compiler rejects an
  // unknown member but not a mistyped column name. A new column needs its member in the struct and
  // its pair here.
  static const TableSchema<R> schema{
      {"GiftID", &R::GiftID},
      {"PayID", &R::PayID},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward2BindFlag", &R::Reward2BindFlag},
      {"Reward3ItemType", &R::Reward3ItemType},
      {"Reward3ItemNum", &R::Reward3ItemNum},
      {"Reward3BindFlag", &R::Reward3BindFlag},
      {"OpenCannonLv", &R::OpenCannonLv},
      {"OpenItemType", &R::OpenItemType},
      {"OpenItemNum", &R::OpenItemNum},
      {"OpenBindFlag", &R::OpenBindFlag},
      {"OriginalPrice", &R::OriginalPrice},
      {"NowPrice", &R::NowPrice},
      {"AutoFireDay", &R::AutoFireDay},
      {"WayPayGoldPercent", &R::WayPayGoldPercent},
      {"CodaPayGoldPercent", &R::CodaPayGoldPercent},
      {"KBZPayGoldPercent", &R::KBZPayGoldPercent},
      {"BluePlanetGoldPercent", &R::BluePlanetGoldPercent},
      {"OKDollarGoldPercent", &R::OKDollarGoldPercent},
      {"GooglePayGoldPercent", &R::GooglePayGoldPercent},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ChargeGiftConfig, ZR_ChargeGiftConfigManager)
