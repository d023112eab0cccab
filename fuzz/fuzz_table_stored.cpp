// A configuration table's stored form (the protocol-buffers wire format) as the table
// managers load it from the table bundle: the input's first two bytes choose the table,
// the rest is the asset's bytes. The manager reads and indexes it as at login.

#include <optional>
#include <string>

#include "FuzzInput.h"
#include "tables/TableCatalog.h"
#include "tables/TableParser.h"
#include "engine/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const auto& catalog = TableCatalog();
  const TableCatalogEntry& entry = catalog[in.Pick(catalog.size())];
  const std::string bytes = in.RestString();
  const std::optional<std::size_t> rows = entry.countRows(bytes);
  TableParser::SetSource([&](const std::string& name) -> std::optional<std::string> {
    if (name == entry.tableName) return bytes;
    return std::nullopt;
  });
  entry.load();
  engine::Registry::ResetAll();
  (void)rows;
  return 0;
}
