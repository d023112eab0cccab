#pragma once
// Class-wide helpers of the seats: the price of a shot, the broke test and the stepping of the
// cannon level within a ground's range. They keep no state.

#include <cstdint>

struct ZR_GroundCfg;

class ROOM_GLOBAL {
 public:
  // The price of one shot at the level. A match ground (a ground id in 100..199 in place of
  // the type) prices its row's minimum level, or 100 without a row; type 21 reads the pearl table.
  static std::int64_t CannonCoin(int cannonLv, int groundType);
  // The cost of the next shot: the highest level from curLevel down to the ground's minimum
  // that curScore pays (multiple x price) gives level and the cost. None, or no ground row:
  // level = curLevel and 0. A match ground costs its minimum level's price, unchecked.
  static std::int64_t FireScore(int curLevel, std::int64_t curScore, int& level, int multiple, int groundID);
  static bool IsPoChan(int curLevel, std::int64_t curScore, const ZR_GroundCfg& groundCfg);
  static int NextCannonLevel(int curLevel, int minLevel, int maxLevel, int groundType);
  // The level before the current one; from the lowest the top of the reachable range.
  static int FontCannonLevel(int curLevel, int minLevel, int maxLevel, int groundType);
  static bool IsCannonLvOpen(int cannonLv, int groundType);
  static bool IsCannonLvInGround(int minLevel, int maxLevel, int groundType, int& cannonLv);

 private:
  // The player's unlocked level for the ground type: pearl on type 21, classic otherwise.
  static int UnlockedLevel(int groundType);
};
