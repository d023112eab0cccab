/*
 * Binds the fifteen columns of a player level: the level, its experience, four rewards of type,
 * amount and bind flag, and a cannon type.
 */
#include "tables/ZR_PlayerLevelConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_PlayerLevelConfig>& ZR_PlayerLevelConfig::Schema() {
  using R = ZR_PlayerLevelConfig;
  // Each entry pairs a column name with a member pointer, so the member's own type travels with
  // it. A member added to the struct stays unbound until it gets an entry here.
  static const TableSchema<R> schema{
      {"PlayerLv", &R::PlayerLv},
      {"OpenNeedExp", &R::OpenNeedExp},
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
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_PlayerLevelConfig, ZR_PlayerLevelConfigManager)
