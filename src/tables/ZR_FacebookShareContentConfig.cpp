/*
 * Binds the share text rows to their schema and hands out one of them at random.
 */
#include "tables/ZR_FacebookShareContentConfig.h"
#include "tables/TableCatalogEntry.h"

#include "engine/Random.h"

const TableSchema<ZR_FacebookShareContentConfig>& ZR_FacebookShareContentConfig::Schema() {
  using R = ZR_FacebookShareContentConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Title", &R::Title},
      {"Content", &R::Content},
      {"Picture", &R::Picture},
  };
  return schema;
}

const ZR_FacebookShareContentConfig* ZR_FacebookShareContentConfigManager::GetConfig() const {
  const auto* rows = GetAllItem();
  if (!rows || rows->empty()) return nullptr;
  // The index must stay below the row count, so this relies on Range leaving out its upper bound:
  // 4 rows need 0 to 3. The pointer refers to the table's own row.
  return &(
      *rows)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(rows->size())))];
}

FISH_TABLE_CATALOG_ENTRY(ZR_FacebookShareContentConfig, ZR_FacebookShareContentConfigManager)
