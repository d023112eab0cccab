/*
 * Binds the preset chat rows to their two column names and enters the table in the catalog.
 */
#include "tables/ZR_FastChatConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_FastChatConfig>& ZR_FastChatConfig::Schema() {
  using R = ZR_FastChatConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Content", &R::Content},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_FastChatConfig, ZR_FastChatConfigManager)
