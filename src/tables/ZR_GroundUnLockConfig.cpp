/*
 * Maps the four columns of the ground-unlock table to its row struct and names the struct and
 * manager for the catalog.
 */
#include "tables/ZR_GroundUnLockConfig.h"
#include "tables/TableCatalogEntry.h"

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

FISH_TABLE_CATALOG_ENTRY(ZR_GroundUnLockConfig, ZR_GroundUnLockConfigManager)
