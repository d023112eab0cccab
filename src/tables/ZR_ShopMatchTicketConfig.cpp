/*
 * Binds the five columns of a ticket offer, its ids and a single reward, and catalogs the table.
 */
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ShopMatchTicketConfig>& ZR_ShopMatchTicketConfig::Schema() {
  using R = ZR_ShopMatchTicketConfig;
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"PayID", &R::PayID},
      {"RewardItemType", &R::RewardItemType},
      {"RewardItemNum", &R::RewardItemNum},
      {"RewardBindFlag", &R::RewardBindFlag},
  };
  // The reference stays valid until program exit.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ShopMatchTicketConfig, ZR_ShopMatchTicketConfigManager)
