// Shot prices, the broke test and cannon level stepping.

#include <gtest/gtest.h>

#include "RoomBaseKit.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ROOM_GLOBAL.h"

namespace basetest {
namespace {

class RoomGlobalTest : public RoomBaseTest {
 protected:
  void Unlocked(int classic, int pearl) {
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = classic;
    PlayerDataGLOBAL::mPlayerData->mRolePearlCannonLevel.iLevel = pearl;
  }
};

TEST_F(RoomGlobalTest, PearlBrokeThresholds) {
  std::vector<ZR_PearlGroundCannonLevelConfig> pearl(2);
  pearl[0].CannonLv = 1;
  pearl[0].Coin = 1;
  pearl[1].CannonLv = 5;
  pearl[1].Coin = 10;
  Put<ZR_PearlGroundCannonLevelConfigManager>(pearl);
  const ZR_GroundCfg ground = Ground(21, 21, 1, 5, 3);
  struct Case {
    int level;
    std::int64_t score;
    bool broke;
  };
  for (const Case& c : {Case{5, 4, true}, Case{5, 5, false}, Case{1, 0, true}, Case{1, 1, false}})
    EXPECT_EQ(ROOM_GLOBAL::IsPoChan(c.level, c.score, ground), c.broke) << c.level << "/" << c.score;
}

TEST_F(RoomGlobalTest, ClassicBrokeThresholdIsTheMinimumLevelsPrice) {
  PutCannonLevels(10);
  const ZR_GroundCfg ground = Ground(3, 3, 2, 10);
  EXPECT_TRUE(ROOM_GLOBAL::IsPoChan(8, 19, ground));
  EXPECT_FALSE(ROOM_GLOBAL::IsPoChan(8, 20, ground));
}

TEST_F(RoomGlobalTest, LevelSteppingCycles) {
  struct Case {
    int unlocked;
    bool next;
    int from;
    int expected;
  };
  const Case cases[] = {
      {3, true, 3, 4},     // one above the unlocked level: the first locked one
      {3, true, 4, 1},     // beyond the unlocked level: back to the minimum
      {20, true, 10, 1},   // at the maximum: the cycle starts again
      {20, true, 5, 6},    //
      {3, false, 1, 4},    // from the minimum to the top of the reachable range
      {20, false, 1, 10},  // capped by the maximum
      {0, false, 1, 1},    // nothing unlocked in range
      {3, false, 7, 6},    // above the minimum: one down
  };
  for (const Case& c : cases) {
    Unlocked(c.unlocked, 1);
    const int got = c.next ? ROOM_GLOBAL::NextCannonLevel(c.from, 1, 10, 1)
                           : ROOM_GLOBAL::FontCannonLevel(c.from, 1, 10, 1);
    EXPECT_EQ(got, c.expected) << "u=" << c.unlocked << (c.next ? " next from " : " previous from ")
                               << c.from;
  }
}

TEST_F(RoomGlobalTest, TheUnlockedLevelComesFromTheGroundsTable) {
  Unlocked(3, 7);
  EXPECT_TRUE(ROOM_GLOBAL::IsCannonLvOpen(3, 1));
  EXPECT_FALSE(ROOM_GLOBAL::IsCannonLvOpen(4, 1));
  EXPECT_TRUE(ROOM_GLOBAL::IsCannonLvOpen(7, 21));
  EXPECT_TRUE(ROOM_GLOBAL::IsCannonLvOpen(99, 120));  // a match ground
  int level = 0;
  EXPECT_TRUE(ROOM_GLOBAL::IsCannonLvInGround(1, 10, 21, level));
  EXPECT_EQ(level, 7);
  EXPECT_FALSE(ROOM_GLOBAL::IsCannonLvInGround(4, 10, 1, level));
  EXPECT_EQ(level, 3);
  EXPECT_EQ(ROOM_GLOBAL::NextCannonLevel(7, 1, 10, 21), 8);
}

TEST_F(RoomGlobalTest, ShotPrices) {
  PutCannonLevels(10);
  Put<ZR_GroundCfgManager>(
      std::vector<ZR_GroundCfg>{Ground(3, 3, 2, 10), Ground(21, 21, 1, 10), Ground(120, 100, 4, 4)});
  EXPECT_EQ(ROOM_GLOBAL::CannonCoin(6, 3), 60);
  EXPECT_EQ(ROOM_GLOBAL::CannonCoin(6, 21), 60);
  EXPECT_EQ(ROOM_GLOBAL::CannonCoin(6, 120), 40);   // a match ground prices its minimum level
  EXPECT_EQ(ROOM_GLOBAL::CannonCoin(6, 150), 100);  // a match ground without a row
  EXPECT_EQ(ROOM_GLOBAL::CannonCoin(60, 3), 0);     // a level without a row

  struct Case {
    int ground;
    int curLevel;
    std::int64_t score;
    int multiple;
    std::int64_t cost;
    int level;
  };
  const Case cases[] = {
      {3, 8, 1000, 1, 80, 8},  // affordable
      {3, 8, 55, 1, 50, 5},    // priced at the highest cheaper level paid
      {3, 8, 115, 2, 100, 5},  // with the multiple
      {3, 8, 19, 1, 0, 8},     // below the minimum level's price
      {21, 4, 25, 1, 20, 2},   // the pearl table
      {120, 9, 0, 3, 40, 4},   // a match: the minimum level, unchecked and without the multiple
      {77, 6, 1000, 1, 0, 6},  // no ground row: nothing can be priced
  };
  for (const Case& c : cases) {
    int level = -5;
    EXPECT_EQ(ROOM_GLOBAL::FireScore(c.curLevel, c.score, level, c.multiple, c.ground), c.cost) << c.ground;
    EXPECT_EQ(level, c.level) << c.ground;
  }
}

}  // namespace
}  // namespace basetest
