/*
 * Binds the ground rows to their schema and finds the display name of a ground type. The name
 * comes from the text table, not from a ground row, so Name works without this table's data but
 * needs the text table's.
 */
#include "tables/ZR_GroundCfg.h"
#include "tables/TableCatalogEntry.h"

#include "tables/ZR_StringCfg.h"

const TableSchema<ZR_GroundCfg>& ZR_GroundCfg::Schema() {
  using R = ZR_GroundCfg;
  static const TableSchema<R> schema{
      {"GroundID", &R::GroundID},
      {"GroundType", &R::GroundType},
      {"CannonCoinTable", &R::CannonCoinTable},
      {"InterimTime", &R::InterimTime},
      {"AdvanceTime", &R::AdvanceTime},
      {"NeedItemType", &R::NeedItemType},
      {"NeedItemNum", &R::NeedItemNum},
      {"NeedCannonLV", &R::NeedCannonLV},
      {"NeedVIPLV", &R::NeedVIPLV},
      {"OnGameRewardItemType", &R::OnGameRewardItemType},
      {"OnGameRewardMinItemNum", &R::OnGameRewardMinItemNum},
      {"OnGameRewardMaxItemNum", &R::OnGameRewardMaxItemNum},
      {"OnGameRewardInterval", &R::OnGameRewardInterval},
      {"CoinItemType", &R::CoinItemType},
      {"MaxPlayerBullet", &R::MaxPlayerBullet},
      {"UnLockID", &R::UnLockID},
      {"OnGameRewardBindFlag", &R::OnGameRewardBindFlag},
      {"BossSummonID", &R::BossSummonID},
      {"MinCannonLevel", &R::MinCannonLevel},
      {"MaxCannonLevel", &R::MaxCannonLevel},
      {"Floor", &R::Floor},
  };
  return schema;
}

std::optional<std::string> ZR_GroundCfgManager::Name(int groundType) {
  // The default serves every type without a branch of its own, such as 8 or 0. Types 1 to 6 are
  // added to 103000, so 4 gives 103004; types 7 and 11 break that pattern and are mapped by hand.
  int id = 103008;
  if (groundType >= 1 && groundType <= 6)
    id = 103000 + groundType;
  else if (groundType == 7)
    id = 103009;
  else if (groundType == 11)
    id = 103007;
  return ZR_StringCfgManager::Instance().GetContent(id);
}

FISH_TABLE_CATALOG_ENTRY(ZR_GroundCfg, ZR_GroundCfgManager)
