#pragma once
// Every table the client reads, by table name, in the order the login phase loads them: used
// by the table compiler to turn the text form into the stored form.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TableCatalogEntry {
  std::string tableName;
  // Text form -> stored form; nothing (and the reason in error) when a cell does not parse.
  std::function<std::optional<std::string>(std::string_view text, std::string& error)> compile;
  // Stored form -> number of rows; nothing when the bytes do not decode.
  std::function<std::optional<std::size_t>(std::string_view bytes)> countRows;
  // The row class's field names in declaration order (the header of the text form).
  std::function<std::vector<std::string>()> fieldNames;
  // Reads the manager's instance, which loads the table on first use.
  std::function<void()> load;
};

const std::vector<TableCatalogEntry>& TableCatalog();
const TableCatalogEntry* FindTableCatalogEntry(std::string_view tableName);
