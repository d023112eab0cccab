/*
 * Binds the fish kind rows to their schema and converts between a kind id and the 1-based position
 * of its group.
 */
#include "tables/ZR_FishKindCfg.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_FishKindCfg>& ZR_FishKindCfg::Schema() {
  using R = ZR_FishKindCfg;
  static const TableSchema<R> schema{
      {"KindID", &R::KindID},
      {"FishID", &R::FishID},
      {"Name", &R::Name},
  };
  return schema;
}

int ZR_FishKindCfgManager::GetIndex(int kindID) const {
  const auto& groups = GetAllCollection();
  // The first row stands for its group, so no group may be empty. With groups of kinds 3, 5 and 9,
  // kind 5 gives 2, and GetKindID(2) gives 5 back.
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (groups[i].front()->KindID == kindID) return static_cast<int>(i) + 1;
  return 0;
}

int ZR_FishKindCfgManager::GetKindID(int index) const {
  const auto& groups = GetAllCollection();
  if (index < 1 || static_cast<std::size_t>(index) > groups.size()) return 0;
  return groups[static_cast<std::size_t>(index) - 1].front()->KindID;
}

FISH_TABLE_CATALOG_ENTRY(ZR_FishKindCfg, ZR_FishKindCfgManager)
