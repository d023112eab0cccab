/*
 * Prices shots by cannon level. GetCoin reads the coin of one row, and GetFireCoin walks down from
 * the current level until the coin times the multiple fits the score.
 */
#include "core/tables/ZR_PearlGroundCannonLevelConfig.h"
#include "core/tables/TableCatalogEntry.h"

#include "core/GLOBAL.h"

const TableSchema<ZR_PearlGroundCannonLevelConfig>& ZR_PearlGroundCannonLevelConfig::Schema() {
  using R = ZR_PearlGroundCannonLevelConfig;
  static const TableSchema<R> schema{
      {"CannonLv", &R::CannonLv},
      {"OpenConsumeItemType", &R::OpenConsumeItemType},
      {"OpenConsumeItemNum", &R::OpenConsumeItemNum},
      {"Coin", &R::Coin},
  };
  return schema;
}

std::int64_t ZR_PearlGroundCannonLevelConfigManager::GetCoin(int cannonlv) const {
  // Levels below 2 share the row of level 1, so 0 is priced like 1.
  const ZR_PearlGroundCannonLevelConfig* row = GetItem(cannonlv < 2 ? 1 : cannonlv);
  if (!row) {
    GLOBAL::LogError("ZR_PearlGroundCannonLevelConfig Not Found!cannonlv:" + std::to_string(cannonlv));
    return 0;
  }
  return row->Coin;
}

std::int64_t ZR_PearlGroundCannonLevelConfigManager::GetFireCoin(int curLevel, std::int64_t curScore,
                                                                 int minLevel, int& level,
                                                                 int multiple) const {
  // With coins 50 and 40 at levels 5 and 4, multiple 2 and score 90, level 5 costs 100 and is
  // passed over; level 4 is chosen and 80 returned.
  for (int i = curLevel; i >= minLevel; --i) {
    // Checking before GetCoin also avoids its error log for each gap.
    if (!GetItem(i < 2 ? 1 : i)) continue;  // a level without a row has no shot to offer
    const std::int64_t coin = GetCoin(i);
    // A product past the 64-bit range is never affordable.
    std::int64_t cost = 0;
    if (__builtin_mul_overflow(coin, static_cast<std::int64_t>(multiple), &cost)) continue;
    if (cost <= curScore) {
      level = i;
      return cost;
    }
  }
  // Nothing fits: the caller gets its own level back with cost 0.
  level = curLevel;
  return 0;
}

FISH_TABLE_CATALOG_ENTRY(ZR_PearlGroundCannonLevelConfig, ZR_PearlGroundCannonLevelConfigManager)
