/*
 * Binds the text table's columns to row fields and looks up one text by id.
 */
#include "tables/ZR_StringCfg.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_StringCfg>& ZR_StringCfg::Schema() {
  using R = ZR_StringCfg;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Content_ZH", &R::Content_ZH},
      {"Content_MW", &R::Content_MW},
  };
  return schema;
}

std::optional<std::string> ZR_StringCfgManager::GetContent(int id) const {
  const ZR_StringCfg* row = GetItem(id);
  if (!row) return std::nullopt;
  // An empty Burmese text still counts as found and comes back as an empty string.
  return row->Content_MW;
}

FISH_TABLE_CATALOG_ENTRY(ZR_StringCfg, ZR_StringCfgManager)
