/*
 * Declares the music row and its manager. Each row names one piece of music, so a longer playlist
 * takes several rows with the same GroundID.
 */
#pragma once
// A ground's background music playlist, grouped by ground.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_GroundMusicConfig {
  int GroundID = 0;
  std::string MusicName;

  int Key() const { return GroundID; }
  static const TableSchema<ZR_GroundMusicConfig>& Schema();
};

class ZR_GroundMusicConfigManager
    : public CollectionTableManager<ZR_GroundMusicConfig, ZR_GroundMusicConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GroundMusicConfig";
};
