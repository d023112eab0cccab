// A configuration table's text form (a header line of field names, then tab-separated
// rows), as the table compiler reads the table sources: the input's first two bytes choose
// the table. A table that compiles must give a stored form that decodes to as many rows.

#include <optional>
#include <string>

#include "FuzzInput.h"
#include "tables/TableCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const auto& catalog = TableCatalog();
  const TableCatalogEntry& entry = catalog[in.Pick(catalog.size())];
  const std::string text = in.RestString();
  std::string error;
  const std::optional<std::string> stored = entry.compile(text, error);
  if (!stored) return 0;
  const std::optional<std::size_t> rows = entry.countRows(*stored);
  FUZZ_CHECK(rows.has_value());
  // Every non-blank line after the header is one row.
  std::size_t lines = 0;
  bool header = true;
  std::string_view rest = text;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (header)
      header = false;
    else if (line.find_first_not_of(" \t") != std::string_view::npos)
      ++lines;
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  FUZZ_CHECK(*rows == lines);
  return 0;
}
