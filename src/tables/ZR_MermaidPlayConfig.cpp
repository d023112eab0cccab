/*
 * Maps the mermaid table and hands out a row's three options in an order chosen by a seed.
 * GetOptions() keeps no state, so the same row and seed give the same order each time.
 */
#include "tables/ZR_MermaidPlayConfig.h"
#include "tables/TableCatalogEntry.h"

#include "foundation/GLOBAL.h"

const TableSchema<ZR_MermaidPlayConfig>& ZR_MermaidPlayConfig::Schema() {
  using R = ZR_MermaidPlayConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},           {"Multiple", &R::Multiple}, {"Option1", &R::Option1},
      {"Option2", &R::Option2}, {"Option3", &R::Option3},
  };
  return schema;
}

bool ZR_MermaidPlayConfigManager::GetOptions(int ID, std::int64_t randSeed, int& option1, int& option2,
                                             int& option3) const {
  // Cleared before the lookup, so the failing return leaves no old values with the caller.
  option1 = option2 = option3 = 0;
  const ZR_MermaidPlayConfig* row = GetItem(ID);
  if (!row) {
    GLOBAL::LogError("ZR_MermaidPlayConfig Not Found!ID:" + std::to_string(ID));
    return false;
  }
  // The magnitude as unsigned, so the most negative seed has one too.
  const std::uint64_t magnitude =
      randSeed < 0 ? 0 - static_cast<std::uint64_t>(randSeed) : static_cast<std::uint64_t>(randSeed);
  // Seed 6 gives case 2, which swaps the first and third options; seed -5 has magnitude 5 and
  // gives case 1. The two rotations, (2,3,1) and (3,1,2), never occur.
  switch (magnitude % 4) {
    case 0:
      option1 = row->Option1, option2 = row->Option2, option3 = row->Option3;
      break;
    case 1:
      option1 = row->Option2, option2 = row->Option1, option3 = row->Option3;
      break;
    case 2:
      option1 = row->Option3, option2 = row->Option2, option3 = row->Option1;
      break;
    default:
      option1 = row->Option1, option2 = row->Option3, option3 = row->Option2;
      break;
  }
  return true;
}

FISH_TABLE_CATALOG_ENTRY(ZR_MermaidPlayConfig, ZR_MermaidPlayConfigManager)
