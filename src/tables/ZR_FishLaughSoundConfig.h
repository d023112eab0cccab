#pragma once
// The sound a fish type plays for an event, grouped by fish type.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_FishLaughSoundConfig {
  int FishType = 0;
  int EventType = 0;
  std::string Sound;

  int Key() const { return FishType; }
  static const TableSchema<ZR_FishLaughSoundConfig>& Schema();
};

class ZR_FishLaughSoundConfigManager
    : public CollectionTableManager<ZR_FishLaughSoundConfig, ZR_FishLaughSoundConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FishLaughSoundConfig";
  // Plays, as a fish sound, the first sound of the fish type for the event; false when there
  // is no such row or its sound is empty.
  bool PlaySound(int fishType, int eventType) const;
};
