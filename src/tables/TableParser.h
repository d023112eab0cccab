#pragma once
// Reads configuration tables: the stored form from the table assets, and the text form.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableSchema.h"

class TableParser {
 public:
  // Where table assets come from: the resource manager installs this while the application
  // runs. It answers the asset's bytes, or nothing when there is no such asset.
  using Source = std::function<std::optional<std::string>(const std::string& tableName)>;
  static void SetSource(Source source);
  static bool HasSource();

  // The rows of a table; none outside the running application or when the table is missing
  // or does not decode (reported once through the log hook).
  template <class T>
  static std::optional<std::vector<T>> Parse(const std::string& tableName) {
    if (!HasSource()) return std::nullopt;
    return LoadTable<T>(tableName);
  }

  template <class T>
  static std::optional<std::vector<T>> LoadTable(const std::string& tableName) {
    std::optional<std::string> bytes = Fetch(tableName);
    if (!bytes) return std::nullopt;
    auto rows = T::Schema().DecodeTable(*bytes);
    if (!rows) ReportUndecodable(tableName);
    return rows;
  }

  // --- text form: a header line of field names, then one tab-separated row per line ---

  // Column index (after dropping empty header cells) -> field; unknown names are skipped.
  template <class T>
  static std::map<int, const TableField<T>*> GetPropertyInfos(std::string_view memberLine) {
    std::map<int, const TableField<T>*> out;
    int column = 0;
    for (std::string_view cell : SplitTabs(memberLine, true)) {
      if (const TableField<T>* f = T::Schema().ByName(cell)) out[column] = f;
      ++column;
    }
    return out;
  }

  // A row from lines[idx]; on a value that does not parse, logs the error, fills error and
  // answers nothing.
  template <class T>
  static std::optional<T> ParseObject(const std::vector<std::string>& lines, std::size_t idx,
                                      const std::map<int, const TableField<T>*>& propertyInfos,
                                      std::string* error = nullptr) {
    if (idx >= lines.size()) return std::nullopt;
    T row{};
    std::vector<std::string_view> cells = SplitTabs(lines[idx], false);
    for (auto& [index, field] : propertyInfos) {
      if (static_cast<std::size_t>(index) >= cells.size() || cells[static_cast<std::size_t>(index)].empty())
        continue;
      std::string_view text = cells[static_cast<std::size_t>(index)];
      if (!ParsePropertyValue(row, *field, text)) {
        std::string msg = "ParseError: Row=" + std::to_string(idx + 1) +
                          " Column=" + std::to_string(index + 1) + " Name=" + field->name +
                          " Want=" + TableFieldKindName(field->Kind()) + " Get=" + std::string(text);
        ReportParseError(msg);
        if (error) *error = msg;
        return std::nullopt;
      }
    }
    return row;
  }

  template <class T>
  static bool ParsePropertyValue(T& obj, const TableField<T>& field, std::string_view valueStr) {
    return T::Schema().ParseValue(obj, field, valueStr);
  }

  // Every row of a whole text table (header first; blank lines skipped).
  template <class T>
  static std::optional<std::vector<T>> ParseText(std::string_view text, std::string* error = nullptr) {
    std::vector<std::string> lines = SplitLines(text);
    if (lines.empty()) return std::vector<T>{};
    auto infos = GetPropertyInfos<T>(lines[0]);
    std::vector<T> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (lines[i].find_first_not_of(" \t") == std::string::npos) continue;
      auto row = ParseObject<T>(lines, i, infos, error);
      if (!row) return std::nullopt;
      rows.push_back(std::move(*row));
    }
    return rows;
  }

  static std::vector<std::string_view> SplitTabs(std::string_view line, bool dropEmpty);
  static std::vector<std::string> SplitLines(std::string_view text);

 private:
  static std::optional<std::string> Fetch(const std::string& tableName);
  static void ReportUndecodable(const std::string& tableName);
  static void ReportParseError(const std::string& message);
};
