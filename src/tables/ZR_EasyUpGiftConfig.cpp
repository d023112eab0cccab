/*
 * Binds the fields of an upgrade gift row to their column names and enters the row and manager
 * types in the table catalog. The schema links the struct to named values, so a field added to the
 * struct also needs a pair here to be part of it.
 */
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_EasyUpGiftConfig>& ZR_EasyUpGiftConfig::Schema() {
  using R = ZR_EasyUpGiftConfig;
  // A function-local static is built at the first call and lives until the program ends, so the
  // returned reference stays valid.
  static const TableSchema<R> schema{
      {"GiftID", &R::GiftID},
      {"CannonLv", &R::CannonLv},
      {"PayID", &R::PayID},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BlindFlag", &R::Reward1BlindFlag},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward2BlindFlag", &R::Reward2BlindFlag},
      {"Reward3ItemType", &R::Reward3ItemType},
      {"Reward3ItemNum", &R::Reward3ItemNum},
      {"Reward3BlindFlag", &R::Reward3BlindFlag},
      {"WayPayGoldPercent", &R::WayPayGoldPercent},
      {"CodaPayGoldPercent", &R::CodaPayGoldPercent},
      {"KBZPayGoldPercent", &R::KBZPayGoldPercent},
      {"BluePlanetGoldPercent", &R::BluePlanetGoldPercent},
      {"OKDollarGoldPercent", &R::OKDollarGoldPercent},
      {"GooglePayGoldPercent", &R::GooglePayGoldPercent},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_EasyUpGiftConfig, ZR_EasyUpGiftConfigManager)
