#pragma once
// One row per ground: entry needs, coin, bullets, unlock and boss rows, cannon range.

#include <cstdint>
#include <string>

#include "foundation/EGroundType.h"
#include "tables/TableManager.h"

#include <optional>

struct ZR_GroundCfg {
  int GroundID = 0;
  int GroundType = 0;
  int CannonCoinTable = 0;
  int InterimTime = 0;
  int AdvanceTime = 0;
  int NeedItemType = 0;
  std::int64_t NeedItemNum = 0;
  int NeedCannonLV = 0;
  int NeedVIPLV = 0;
  int OnGameRewardItemType = 0;
  std::int64_t OnGameRewardMinItemNum = 0;
  std::int64_t OnGameRewardMaxItemNum = 0;
  int OnGameRewardInterval = 0;
  int CoinItemType = 0;
  int MaxPlayerBullet = 0;
  int UnLockID = 0;
  int OnGameRewardBindFlag = 0;
  int BossSummonID = 0;
  int MinCannonLevel = 0;
  int MaxCannonLevel = 0;
  int Floor = 0;

  int Key() const { return GroundID; }
  static const TableSchema<ZR_GroundCfg>& Schema();
};

class ZR_GroundCfgManager : public TableManager<ZR_GroundCfg, ZR_GroundCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GroundCfg";
  // The ground type's display name from the text table: types 1-6 texts 103001-103006, 7
  // 103009, 11 103007, any other 103008; nothing when that text has no row.
  static std::optional<std::string> Name(int groundType);
};
