/*
 * Binds the four columns of a path event and looks rows up by fish type plus event,
 * GetStandingTime relying on GetItem for the search.
 */
#include "tables/ZR_PathEventCfg.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_PathEventCfg>& ZR_PathEventCfg::Schema() {
  using R = ZR_PathEventCfg;
  static const TableSchema<R> schema{
      {"FishType", &R::FishType},
      {"EventType", &R::EventType},
      {"StandingTime", &R::StandingTime},
      {"AnimationType", &R::AnimationType},
  };
  return schema;
}

const ZR_PathEventCfg* ZR_PathEventCfgManager::GetItem(int fishType, int eventType) const {
  const Group* group = GetCollection(fishType);
  // A null group means not found, and must be caught before the loop dereferences it.
  if (!group) return nullptr;
  // A linear scan in group order, so the first of several rows with one event wins.
  for (const ZR_PathEventCfg* row : *group)
    if (row->EventType == eventType) return row;
  return nullptr;
}

std::int64_t ZR_PathEventCfgManager::GetStandingTime(int fishType, int eventType) const {
  const ZR_PathEventCfg* row = GetItem(fishType, eventType);
  // The 0 for a missing row looks the same as a stored 0; callers that must tell them apart need
  // GetItem.
  return row ? row->StandingTime : 0;
}

FISH_TABLE_CATALOG_ENTRY(ZR_PathEventCfg, ZR_PathEventCfgManager)
