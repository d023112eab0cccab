/*
 * Binds the fish sound rows to their schema and plays the sound that matches a fish type and an
 * event.
 */
#include "tables/ZR_FishLaughSoundConfig.h"
#include "tables/TableCatalogEntry.h"

#include "foundation/SoundService.h"

const TableSchema<ZR_FishLaughSoundConfig>& ZR_FishLaughSoundConfig::Schema() {
  using R = ZR_FishLaughSoundConfig;
  static const TableSchema<R> schema{
      {"FishType", &R::FishType},
      {"EventType", &R::EventType},
      {"Sound", &R::Sound},
  };
  return schema;
}

bool ZR_FishLaughSoundConfigManager::PlaySound(int fishType, int eventType) const {
  const Group* group = GetCollection(fishType);
  if (!group) return false;
  for (const ZR_FishLaughSoundConfig* row : *group) {
    if (row->EventType != eventType) continue;
    // The first row of the event decides. An empty Sound ends the search here, even when a later
    // row for the same event has one.
    if (row->Sound.empty()) return false;
    SoundService::FishSound(row->Sound);
    return true;
  }
  return false;
}

FISH_TABLE_CATALOG_ENTRY(ZR_FishLaughSoundConfig, ZR_FishLaughSoundConfigManager)
