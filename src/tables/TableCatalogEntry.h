#pragma once
// Makes a table's catalogue entry from its row class and manager. Used once per table, in the
// table's own source file: FISH_TABLE_CATALOG_ENTRY(ZR_BuffCfg, ZR_BuffCfgManager).

#include <string>
#include <vector>

#include "tables/TableCatalog.h"
#include "tables/TableParser.h"

template <class Row, class Manager>
TableCatalogEntry MakeTableCatalogEntry() {
  TableCatalogEntry e;
  e.tableName = Manager::TABLE_NAME;
  e.compile = [](std::string_view text, std::string& error) -> std::optional<std::string> {
    auto rows = TableParser::ParseText<Row>(text, &error);
    if (!rows) return std::nullopt;
    return Row::Schema().EncodeTable(*rows);
  };
  e.countRows = [](std::string_view bytes) -> std::optional<std::size_t> {
    auto rows = Row::Schema().DecodeTable(bytes);
    if (!rows) return std::nullopt;
    return rows->size();
  };
  e.fieldNames = [] {
    std::vector<std::string> names;
    for (auto& f : Row::Schema().Fields()) names.push_back(f.name);
    return names;
  };
  e.load = [] { (void)Manager::Instance(); };
  return e;
}

#define FISH_TABLE_CATALOG_ENTRY(Row, Manager) \
  TableCatalogEntry Row##_CatalogEntry() { return MakeTableCatalogEntry<Row, Manager>(); }
