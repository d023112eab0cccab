/*
 * Binds the entry effect rows, a ground id and a prefab name, to their schema and enters the table
 * in the catalog.
 */
#include "tables/ZR_FishEnterEffectConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_FishEnterEffectConfig>& ZR_FishEnterEffectConfig::Schema() {
  using R = ZR_FishEnterEffectConfig;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID},
      {"EnterEffectPrefabName", &R::EnterEffectPrefabName},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_FishEnterEffectConfig, ZR_FishEnterEffectConfigManager)
