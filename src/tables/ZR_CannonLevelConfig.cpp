#include "tables/ZR_CannonLevelConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_CannonLevelConfig>& ZR_CannonLevelConfig::Schema() {
  using R = ZR_CannonLevelConfig;
  static const TableSchema<R> schema{
      {"CannonLv", &R::CannonLv},
      {"OpenConsumeItemType", &R::OpenConsumeItemType},
      {"OpenConsumeItemNum", &R::OpenConsumeItemNum},
      {"OpenReward1ItemType", &R::OpenReward1ItemType},
      {"OpenReward1ItemNum", &R::OpenReward1ItemNum},
      {"OpenReward1BindFlag", &R::OpenReward1BindFlag},
      {"OpenReward2ItemType", &R::OpenReward2ItemType},
      {"OpenReward2ItemNum", &R::OpenReward2ItemNum},
      {"OpenReward2BindFlag", &R::OpenReward2BindFlag},
      {"OpenReward3ItemType", &R::OpenReward3ItemType},
      {"OpenReward3ItemNum", &R::OpenReward3ItemNum},
      {"OpenReward3BindFlag", &R::OpenReward3BindFlag},
      {"OpenReward4ItemType", &R::OpenReward4ItemType},
      {"OpenReward4ItemNum", &R::OpenReward4ItemNum},
      {"OpenReward4BindFlag", &R::OpenReward4BindFlag},
      {"OpenRewardCannonType", &R::OpenRewardCannonType},
      {"Coin", &R::Coin},
  };
  return schema;
}

int ZR_CannonLevelConfigManager::GetCoin(int level) const {
  const ZR_CannonLevelConfig* row = GetItem(level);
  return row ? row->Coin : 0;
}

std::int64_t ZR_CannonLevelConfigManager::GetFireCoin(int curLevel, std::int64_t curScore, int minLevel,
                                                      int& level, int multiple) const {
  // The table's own levels within the range, not every number in it: a level far above the
  // table costs nothing to ask for. A level without a row has no shot to offer.
  const ZR_CannonLevelConfig* best = nullptr;
  std::int64_t bestCost = 0;
  if (const auto* rows = GetAllItem()) {
    for (const ZR_CannonLevelConfig& row : *rows) {
      if (row.CannonLv > curLevel || row.CannonLv < minLevel) continue;
      if (best && row.CannonLv <= best->CannonLv) continue;
      if (GetItem(row.CannonLv) != &row) continue;  // a repeated level counts by its last row
      // Widened before the product, so a large cost can never wrap into an affordable one.
      const std::int64_t cost = static_cast<std::int64_t>(row.Coin) * multiple;
      if (cost > curScore) continue;
      best = &row;
      bestCost = cost;
    }
  }
  if (best) {
    level = best->CannonLv;
    return bestCost;
  }
  level = curLevel;
  return 0;
}

int ZR_CannonLevelConfigManager::GetIndexByFishID(int cannonLv) const {
  const auto* rows = GetAllItem();
  if (!rows) return 0;
  for (std::size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i].CannonLv == cannonLv) return static_cast<int>(i);
  return 0;
}

int ZR_CannonLevelConfigManager::GetFishIDByIndex(int index) const {
  const auto* rows = GetAllItem();
  if (!rows || index < 0 || static_cast<std::size_t>(index) >= rows->size()) return 0;
  return (*rows)[static_cast<std::size_t>(index)].CannonLv;
}

FISH_TABLE_CATALOG_ENTRY(ZR_CannonLevelConfig, ZR_CannonLevelConfigManager)
