/*
 * Binds the six columns of a row that pairs a text with a button word and a jump target, and adds
 * the table to the catalog.
 */
#include "tables/ZR_SourceOfCostConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_SourceOfCostConfig>& ZR_SourceOfCostConfig::Schema() {
  using R = ZR_SourceOfCostConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Content", &R::Content},
      {"GotoBtnWord", &R::GotoBtnWord},
      {"GotoType", &R::GotoType},
      {"GotoTypeParam", &R::GotoTypeParam},
      {"FinishedType", &R::FinishedType},
  };
  // The shared static, built by the first call.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_SourceOfCostConfig, ZR_SourceOfCostConfigManager)
