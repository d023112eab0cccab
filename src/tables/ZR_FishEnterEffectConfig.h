/*
 * Declares the entry effect row and its manager. GroundID is the key but need not be unique, since
 * a ground may have several effects.
 */
#pragma once
// The entry-effect bundles of a ground, grouped by ground.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_FishEnterEffectConfig {
  int GroundID = 0;
  std::string EnterEffectPrefabName;

  int Key() const { return GroundID; }
  static const TableSchema<ZR_FishEnterEffectConfig>& Schema();
};

class ZR_FishEnterEffectConfigManager
    : public CollectionTableManager<ZR_FishEnterEffectConfig, ZR_FishEnterEffectConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FishEnterEffectConfig";
};
