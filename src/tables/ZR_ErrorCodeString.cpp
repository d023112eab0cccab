/*
 * Binds the error text rows to their schema and turns an error code into the text of its row.
 */
#include "tables/ZR_ErrorCodeString.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_ErrorCodeString>& ZR_ErrorCodeString::Schema() {
  using R = ZR_ErrorCodeString;
  static const TableSchema<R> schema{
      {"ErrorCode", &R::ErrorCode},
      {"Content_ZH", &R::Content_ZH},
      {"Content_MW", &R::Content_MW},
  };
  return schema;
}

std::string ZR_ErrorCodeStringManager::GetContent(std::uint32_t errorCode) const {
  const ZR_ErrorCodeString* row = GetItem(errorCode);
  if (!row) return "ErrorCode:" + std::to_string(errorCode);
  // Content_ZH gates the result without being returned: a row with only Content_MW set gives an
  // empty string, not the numbered fallback.
  if (row->Content_ZH.empty() || row->Content_MW.empty()) return {};
  return row->Content_MW;
}

FISH_TABLE_CATALOG_ENTRY(ZR_ErrorCodeString, ZR_ErrorCodeStringManager)
