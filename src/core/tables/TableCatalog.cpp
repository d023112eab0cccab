#include "core/tables/TableCatalog.h"

#include "core/tables/BundleLinked.h"
#include "core/tables/ZR_ConstantConfig.h"
#include "core/tables/ZR_NoviceGuideConfig.h"

namespace {

template <class Row, class Manager>
TableCatalogEntry Entry() {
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
  return e;
}

}  // namespace

const std::vector<TableCatalogEntry>& TableCatalog() {
  static const std::vector<TableCatalogEntry> catalog{
      Entry<BundleLinked, BundleLinkedManager>(),
      Entry<ZR_NoviceGuideConfig, ZR_NoviceGuideConfigManager>(),
      Entry<ZR_ConstantConfig, ZR_ConstantConfigManager>(),
  };
  return catalog;
}

const TableCatalogEntry* FindTableCatalogEntry(std::string_view tableName) {
  for (auto& e : TableCatalog())
    if (e.tableName == tableName) return &e;
  return nullptr;
}
