#include "tables/ZR_BigTurntableConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_BigTurntableConfig>& ZR_BigTurntableConfig::Schema() {
  using R = ZR_BigTurntableConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Background", &R::Background},
      {"Icon", &R::Icon},
      {"ColourBar", &R::ColourBar},
      {"ShowType", &R::ShowType},
      {"BigSound", &R::BigSound},
      {"SmallSound", &R::SmallSound},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_BigTurntableConfig, ZR_BigTurntableConfigManager)
