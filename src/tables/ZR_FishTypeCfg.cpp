/*
 * Chooses the model path of a fish type and supplies an object for it, and converts between a type
 * and its row index. The path starts from the type number and gains a suffix only when that
 * variant is both asked for and marked as existing in the row. Objects come through TableHooks: an
 * idle one first, then a copy of a source object.
 */
#include "tables/ZR_FishTypeCfg.h"

#include <cstdio>
#include "tables/TableCatalogEntry.h"

#include "foundation/GLOBAL.h"
#include "engine/GameObject.h"
#include "tables/TableHooks.h"

const TableSchema<ZR_FishTypeCfg>& ZR_FishTypeCfg::Schema() {
  using R = ZR_FishTypeCfg;
  static const TableSchema<R> schema{
      {"FishType", &R::FishType},           {"PrefabShoalInv", &R::PrefabShoalInv},
      {"PrefabShoal", &R::PrefabShoal},     {"PrefabInv", &R::PrefabInv},
      {"MinAttackTime", &R::MinAttackTime}, {"MaxAttackTime", &R::MaxAttackTime},
      {"DeadSound1", &R::DeadSound1},       {"DeadSound2", &R::DeadSound2},
      {"DeadSound3", &R::DeadSound3},       {"DeadSound4", &R::DeadSound4},
      {"DeadSound5", &R::DeadSound5},       {"DeadSound6", &R::DeadSound6},
  };
  return schema;
}

std::optional<std::string> ZR_FishTypeCfgManager::GetGroundFishTemplateName(int fishType, bool InvFlag,
                                                                            bool ShoalFlag) {
  const ZR_FishTypeCfg* config = Instance().GetItem(fishType);
  if (!config) {
    GLOBAL::LogError("ZR_FishTypeCfg Not Found!fishType:" + std::to_string(fishType));
    return std::nullopt;
  }
  const std::string base = "FishRes/NewPrefab/" + std::to_string(fishType);
  if (ShoalFlag) {
    // The order sets the preference, and each miss falls through to the next choice. For type 12
    // with both flags set, PrefabShoalInv 0 and PrefabShoal 1 give FishRes/NewPrefab/12_Shoal;
    // with both at 0 and PrefabInv 1 the result is FishRes/NewPrefab/12_Inv.
    if (InvFlag && config->PrefabShoalInv == 1) return base + "_Shoal_Inv";
    if (config->PrefabShoal == 1) return base + "_Shoal";
  }
  if (InvFlag && config->PrefabInv == 1) return base + "_Inv";
  return base;
}

engine::GameObject* ZR_FishTypeCfgManager::GetGroundFishObj(int fishType, bool InvFlag, bool ShoalFlag,
                                                            std::string& path) {
  // The name written into the caller's string, so that a kept one is reused at every birth.
  path.clear();
  if (const ZR_FishTypeCfg* config = Instance().GetItem(fishType)) {
    // Formatting on the stack avoids a temporary string. A 32-bit int needs at most 11 characters
    // and the terminator, which fits in 16.
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", fishType);
    path.append("FishRes/NewPrefab/").append(digits, static_cast<std::size_t>(n > 0 ? n : 0));
    // These tests keep the same order of preference as GetGroundFishTemplateName, so a change to
    // one must be made in the other or the two will name different models.
    if (ShoalFlag && InvFlag && config->PrefabShoalInv == 1)
      path.append("_Shoal_Inv");
    else if (ShoalFlag && config->PrefabShoal == 1)
      path.append("_Shoal");
    else if (InvFlag && config->PrefabInv == 1)
      path.append("_Inv");
  } else {
    // Unlike GetGroundFishTemplateName, this goes on after a missing row: path stays empty and the
    // hooks are still asked with it.
    GLOBAL::LogError("ZR_FishTypeCfg Not Found!fishType:" + std::to_string(fishType));
  }
  const TableHooks& pool = TableHooks::Get();
  // Reuse comes first, so a new object is created only when no idle one is handed out. An unset
  // hook counts as having nothing.
  if (engine::GameObject* idle = pool.IdleFishObj ? pool.IdleFishObj(path) : nullptr) return idle;
  if (const engine::GameObject* source = pool.FishObjSource ? pool.FishObjSource(path) : nullptr)
    return &engine::Instantiate(*source);
  GLOBAL::LogError("GroundFishObj Not Found!fishType:" + std::to_string(fishType));
  return nullptr;
}

int ZR_FishTypeCfgManager::GetTypeIndex(int fishType) const {
  const auto* rows = GetAllItem();
  if (!rows) return 0;
  for (std::size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i].FishType == fishType) return static_cast<int>(i);
  // The first row also has index 0, so the result alone does not tell a type in that row from a
  // type without a row.
  return 0;
}

int ZR_FishTypeCfgManager::GetTypeFromIndex(int index) const {
  const auto* rows = GetAllItem();
  if (!rows || index < 0 || static_cast<std::size_t>(index) >= rows->size()) return 0;
  return (*rows)[static_cast<std::size_t>(index)].FishType;
}

FISH_TABLE_CATALOG_ENTRY(ZR_FishTypeCfg, ZR_FishTypeCfgManager)
