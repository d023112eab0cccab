/*
 * Binds the music rows, a ground id and a music name, to their schema and catalogs the table.
 */
#include "tables/ZR_GroundMusicConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_GroundMusicConfig>& ZR_GroundMusicConfig::Schema() {
  using R = ZR_GroundMusicConfig;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID},
      {"MusicName", &R::MusicName},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_GroundMusicConfig, ZR_GroundMusicConfigManager)
