/*
 * Binds the seventeen columns of a gift: its ids, three fixed rewards, a mystery box with an
 * amount range, and an original price.
 */
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ShopGiftConfig>& ZR_ShopGiftConfig::Schema() {
  using R = ZR_ShopGiftConfig;
  // Rewards are flat, numbered columns, not a list, so a fourth reward would take three more
  // members and three more entries.
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"ShopType", &R::ShopType},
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
      {"MysteryBoxItemType", &R::MysteryBoxItemType},
      {"MysteryBoxMinItemNum", &R::MysteryBoxMinItemNum},
      {"MysteryBoxMaxItemNum", &R::MysteryBoxMaxItemNum},
      {"MysteryBoxBindFlag", &R::MysteryBoxBindFlag},
      {"OriginalPrice", &R::OriginalPrice},
  };
  // Safe to return by reference, as the static is not destroyed when the function ends.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ShopGiftConfig, ZR_ShopGiftConfigManager)
