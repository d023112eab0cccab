/*
 * Prices a seat's shots and steps its cannon level from the ground and cannon tables and the
 * player's progress. UnlockedLevel chooses the pearl or the classic level, and the stepping, open
 * and range tests all rest on it. IsPoChan compares a score with prices that CannonCoin gives,
 * while FireScore leaves the search for a payable level to the tables.
 */
#include "room/ROOM_GLOBAL.h"

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "player/PlayerDataGLOBAL.h"

namespace {
constexpr int PEARL_GROUND = 21;
constexpr std::int64_t MATCH_PRICE_WITHOUT_ROW = 100;
}  // namespace

int ROOM_GLOBAL::UnlockedLevel(int groundType) {
  return groundType == PEARL_GROUND ? PlayerDataGLOBAL::PearlCannonLevel()
                                    : PlayerDataGLOBAL::ClassicCannonLevel();
}

std::int64_t ROOM_GLOBAL::CannonCoin(int cannonLv, int groundType) {
  if (GLOBAL::IsMatchGround(groundType)) {
    const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundType);
    if (!row) return MATCH_PRICE_WITHOUT_ROW;
    return ZR_CannonLevelConfigManager::Instance().GetCoin(row->MinCannonLevel);
  }
  if (groundType == PEARL_GROUND) return ZR_PearlGroundCannonLevelConfigManager::Instance().GetCoin(cannonLv);
  return ZR_CannonLevelConfigManager::Instance().GetCoin(cannonLv);
}

std::int64_t ROOM_GLOBAL::FireScore(int curLevel, std::int64_t curScore, int& level, int multiple,
                                    int groundID) {
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundID);
  if (!row) {
    // Without its ground row nothing can be priced: the shot is not affordable.
    level = curLevel;
    return 0;
  }
  if (GLOBAL::IsMatchGround(groundID)) {
    level = row->MinCannonLevel;
    return ZR_CannonLevelConfigManager::Instance().GetCoin(row->MinCannonLevel);
  }
  if (row->GroundType == PEARL_GROUND)
    return ZR_PearlGroundCannonLevelConfigManager::Instance().GetFireCoin(
        curLevel, curScore, row->MinCannonLevel, level, multiple);
  return ZR_CannonLevelConfigManager::Instance().GetFireCoin(curLevel, curScore, row->MinCannonLevel, level,
                                                             multiple);
}

bool ROOM_GLOBAL::IsPoChan(int curLevel, std::int64_t curScore, const ZR_GroundCfg& groundCfg) {
  const std::int64_t a = CannonCoin(curLevel, groundCfg.GroundType);
  const std::int64_t b = CannonCoin(groundCfg.MinCannonLevel, groundCfg.GroundType);
  // The limit is the lowest level's price b, but 5 where b is at most 1 and the current level
  // costs 2 or more. With b = 1, a score of 4 is broke at a = 10 and not at a = 1.
  const std::int64_t threshold = (b > 1 || a < 2) ? b : 5;
  return curScore < threshold;
}

int ROOM_GLOBAL::NextCannonLevel(int curLevel, int minLevel, int maxLevel, int groundType) {
  const int u = UnlockedLevel(groundType);
  // One level past the unlocked one can still be reached; from there the step wraps. In a range of
  // 1 to 10 with 5 unlocked, 5 gives 6 and 6 gives 1.
  if (u < curLevel) return minLevel;
  if (curLevel < maxLevel) return curLevel + 1;
  return minLevel;
}

int ROOM_GLOBAL::FontCannonLevel(int curLevel, int minLevel, int maxLevel, int groundType) {
  if (curLevel > minLevel) return curLevel - 1;
  const int u = UnlockedLevel(groundType);
  // Mirrors the wrap of NextCannonLevel: with range 1 to 10 and 5 unlocked, the search stops at 5
  // and gives 6.
  for (int level = maxLevel; level >= minLevel; --level)
    if (level <= u) return std::min(level + 1, maxLevel);
  return std::min(minLevel, maxLevel);
}

bool ROOM_GLOBAL::IsCannonLvOpen(int cannonLv, int groundType) {
  if (GLOBAL::IsMatchGround(groundType)) return true;
  return UnlockedLevel(groundType) >= cannonLv;
}

bool ROOM_GLOBAL::IsCannonLvInGround(int minLevel, int maxLevel, int groundType, int& cannonLv) {
  // Set before the test, so the caller gets the unlocked level even when the result is false.
  cannonLv = UnlockedLevel(groundType);
  return minLevel <= cannonLv && cannonLv <= maxLevel;
}
