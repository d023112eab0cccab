/*
 * Names the four columns of an unlock row and the member that each one fills.
 */
#include "core/tables/ZR_GroundUnLockConfig.h"

const TableSchema<ZR_GroundUnLockConfig>& ZR_GroundUnLockConfig::Schema() {
  using R = ZR_GroundUnLockConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Type", &R::Type},
      {"TypeParam", &R::TypeParam},
      {"Name", &R::Name},
  };
  return schema;
}
