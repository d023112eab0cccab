/*
 * Connects the ground and music columns to their members through one static schema.
 */
#include "core/tables/ZR_GroundMusicConfig.h"

const TableSchema<ZR_GroundMusicConfig>& ZR_GroundMusicConfig::Schema() {
  using R = ZR_GroundMusicConfig;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID},
      {"MusicName", &R::MusicName},
  };
  return schema;
}
