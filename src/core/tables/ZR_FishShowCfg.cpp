/*
 * Links six column names to row members; later Schema() calls return the same static object.
 */
#include "core/tables/ZR_FishShowCfg.h"

const TableSchema<ZR_FishShowCfg>& ZR_FishShowCfg::Schema() {
  using R = ZR_FishShowCfg;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID}, {"Icon", &R::Icon},         {"BgIcon", &R::BgIcon},
      {"Name", &R::Name},         {"Multiple", &R::Multiple}, {"ItemType", &R::ItemType},
  };
  return schema;
}
