#include "tables/ZR_Address3Config.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_Address3Config>& ZR_Address3Config::Schema() {
  using R = ZR_Address3Config;
  static const TableSchema<R> schema{
      {"Address2ID", &R::Address2ID},
      {"Address3ID", &R::Address3ID},
      {"Content", &R::Content},
  };
  return schema;
}

const ZR_Address3Config* ZR_Address3ConfigManager::GetAddress3Content(int address2ID, int address3ID) const {
  const Group* group = GetCollection(address2ID);
  if (!group) return nullptr;
  for (const ZR_Address3Config* row : *group)
    if (row->Address3ID == address3ID) return row;
  return nullptr;
}

FISH_TABLE_CATALOG_ENTRY(ZR_Address3Config, ZR_Address3ConfigManager)
