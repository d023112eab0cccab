#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "tables/TableCatalogEntry.h"

#include "foundation/GLOBAL.h"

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
  // A product past the 64-bit range is never affordable.
  auto affordable = [&](std::int64_t coin, std::int64_t& cost) {
    return !__builtin_mul_overflow(coin, static_cast<std::int64_t>(multiple), &cost) && cost <= curScore;
  };
  // The table's own levels from 2 up within the range, highest first; a level without a row
  // has no shot to offer, and the walk never visits the numbers between the rows.
  const ZR_PearlGroundCannonLevelConfig* best = nullptr;
  std::int64_t bestCost = 0;
  if (const auto* rows = GetAllItem()) {
    for (const ZR_PearlGroundCannonLevelConfig& row : *rows) {
      if (row.CannonLv < 2 || row.CannonLv > curLevel || row.CannonLv < minLevel) continue;
      if (best && row.CannonLv <= best->CannonLv) continue;
      if (GetItem(row.CannonLv) != &row) continue;  // a repeated level counts by its last row
      std::int64_t cost = 0;
      if (!affordable(row.Coin, cost)) continue;
      best = &row;
      bestCost = cost;
    }
  }
  if (best) {
    level = best->CannonLv;
    return bestCost;
  }
  // Every level below 2 reads row 1: the highest of them in the range stands for them all.
  const int low = curLevel < 1 ? curLevel : 1;
  if (low >= minLevel) {
    std::int64_t cost = 0;
    if (const ZR_PearlGroundCannonLevelConfig* one = GetItem(1); one && affordable(one->Coin, cost)) {
      level = low;
      return cost;
    }
  }
  level = curLevel;
  return 0;
}

FISH_TABLE_CATALOG_ENTRY(ZR_PearlGroundCannonLevelConfig, ZR_PearlGroundCannonLevelConfigManager)
