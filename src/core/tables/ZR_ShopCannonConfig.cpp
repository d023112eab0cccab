/*
 * Maps a cannon offer's columns, payment and extra gold included, to row members in a schema
 * shared by all callers.
 */
#include "core/tables/ZR_ShopCannonConfig.h"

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
  return schema;
}
