/*
 * Pairs a ground's id and effect prefab columns with row members in a schema built once.
 */
#include "core/tables/ZR_FishEnterEffectConfig.h"

const TableSchema<ZR_FishEnterEffectConfig>& ZR_FishEnterEffectConfig::Schema() {
  using R = ZR_FishEnterEffectConfig;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID},
      {"EnterEffectPrefabName", &R::EnterEffectPrefabName},
  };
  return schema;
}
