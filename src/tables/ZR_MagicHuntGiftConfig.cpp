/*
 * Maps the gift table to its row struct: the shop and pay ids, three additions, three reward slots
 * and six gold percentages, one for each named pay channel. The row struct and its manager are
 * then named for the table catalog.
 */
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_MagicHuntGiftConfig>& ZR_MagicHuntGiftConfig::Schema() {
  using R = ZR_MagicHuntGiftConfig;
  // A reward slot takes three entries, its type, amount and bind flag, so a further slot needs all
  // three along with their members.
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"PayID", &R::PayID},
      {"ScoreAddition", &R::ScoreAddition},
      {"KillAddition", &R::KillAddition},
      {"RewardAddition", &R::RewardAddition},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward2BindFlag", &R::Reward2BindFlag},
      {"Reward3ItemType", &R::Reward3ItemType},
      {"Reward3ItemNum", &R::Reward3ItemNum},
      {"Reward3BindFlag", &R::Reward3BindFlag},
      {"WayPayGoldPercent", &R::WayPayGoldPercent},
      {"CodaPayGoldPercent", &R::CodaPayGoldPercent},
      {"KBZPayGoldPercent", &R::KBZPayGoldPercent},
      {"BluePlanetGoldPercent", &R::BluePlanetGoldPercent},
      {"OKDollarGoldPercent", &R::OKDollarGoldPercent},
      {"GooglePayGoldPercent", &R::GooglePayGoldPercent},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_MagicHuntGiftConfig, ZR_MagicHuntGiftConfigManager)
