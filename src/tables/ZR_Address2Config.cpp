#include "tables/ZR_Address2Config.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_Address2Config>& ZR_Address2Config::Schema() {
  using R = ZR_Address2Config;
  static const TableSchema<R> schema{
      {"Address1ID", &R::Address1ID},
      {"Address2ID", &R::Address2ID},
      {"Content", &R::Content},
  };
  return schema;
}

const ZR_Address2Config* ZR_Address2ConfigManager::GetAddress2Content(int address1ID, int address2ID) const {
  const Group* group = GetCollection(address1ID);
  if (!group) return nullptr;
  for (const ZR_Address2Config* row : *group)
    if (row->Address2ID == address2ID) return row;
  return nullptr;
}

FISH_TABLE_CATALOG_ENTRY(ZR_Address2Config, ZR_Address2ConfigManager)
