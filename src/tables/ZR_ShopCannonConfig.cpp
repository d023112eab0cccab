/*
 * Binds the six columns of a cannon offer, from its ids to the extra gold and the name, and
 * catalogs the table.
 */
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ShopCannonConfig>& ZR_ShopCannonConfig::Schema() {
  using R = ZR_ShopCannonConfig;
  static const TableSchema<R> schema{
      {"ShopID", &R::ShopID},
      {"PayType", &R::PayType},
      {"PayID", &R::PayID},
      {"CannonType", &R::CannonType},
      {"ExternGoldNum", &R::ExternGoldNum},
      {"Name", &R::Name},
  };
  // The same object is returned on every call.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ShopCannonConfig, ZR_ShopCannonConfigManager)
