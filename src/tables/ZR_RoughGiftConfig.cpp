/*
 * Binds the sixteen columns of a rough gift: its shop and payment ids, two additions, two rewards
 * and six gold percentages.
 */
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_RoughGiftConfig>& ZR_RoughGiftConfig::Schema() {
  using R = ZR_RoughGiftConfig;
  // The gold percentages are separate columns, one per payment channel, so another channel needs
  // both a member and an entry here.
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"PayID", &R::PayID},
      {"ScoreAddition", &R::ScoreAddition},
      {"KillAddition", &R::KillAddition},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward2BindFlag", &R::Reward2BindFlag},
      {"WayPayGoldPercent", &R::WayPayGoldPercent},
      {"CodaPayGoldPercent", &R::CodaPayGoldPercent},
      {"KBZPayGoldPercent", &R::KBZPayGoldPercent},
      {"BluePlanetGoldPercent", &R::BluePlanetGoldPercent},
      {"OKDollarGoldPercent", &R::OKDollarGoldPercent},
      {"GooglePayGoldPercent", &R::GooglePayGoldPercent},
  };
  // The static schema outlives the call, so callers may hold on to the reference.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_RoughGiftConfig, ZR_RoughGiftConfigManager)
