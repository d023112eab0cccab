/*
 * Ties the columns of a VIP level's row to its members, in a schema made once.
 */
#include "core/tables/ZR_VIPPrivilegesConfig.h"

const TableSchema<ZR_VIPPrivilegesConfig>& ZR_VIPPrivilegesConfig::Schema() {
  using R = ZR_VIPPrivilegesConfig;
  static const TableSchema<R> schema{
      {"VIPLv", &R::VIPLv},
      {"PointFlag", &R::PointFlag},
      {"Content", &R::Content},
      {"Height", &R::Height},
  };
  return schema;
}
