// The tutorial room's hit rule: the shot charged, the first small catch, the limits and draws,
// big fish only at a locked target, and the catch handed to the room base.

#include <gtest/gtest.h>

#include <limits>

#include "NoviceGuideKit.h"

namespace basetest {
namespace {

class NoviceGuideRoomTest : public NoviceGuideTestBase {
 protected:
  void SetUp() override {
    NoviceGuideTestBase::SetUp();
    SeatOnly(1000);
    Trace().clear();
  }
  void Hit(std::uint32_t fishID, std::int64_t bet, std::uint32_t lockFish = 0, std::uint32_t bulletID = 9) {
    ZR_Bullet bullet = Shot(bulletID, bet, lockFish);
    Tutorial().C_Hit_Fish(bullet, fishID);
  }
  // Charges a shot the way a fired bullet holds it: count and cache.
  void Loaded(std::int64_t bet) {
    Me().mBulletNum += 1;
    Me().mBulletCacheScore += bet;
    Me().CountShowingScore();
  }
  static std::vector<std::string> Kills() { return TraceOf("Fish.Kill:"); }
};

TEST_F(NoviceGuideRoomTest, TheFirstSmallCatchIsNeverDrawnAndDropsOneDiamond) {
  PutRule(5, 0, 1000, 0);  // a limit below the catch and a percent that would refuse draw 50
  mDraws = {50};
  AddFish(7, kSmall, {1.239f, -2.5f, 0.019f});
  Loaded(10);
  Hit(7, 10);
  // Charged: count, cache and coins each down by the bet.
  EXPECT_EQ(Me().mBulletNum, 0);
  EXPECT_EQ(Me().mBulletCacheScore, 0);
  // The catch: 10 × 10 on top of the charged coins.
  EXPECT_EQ(Kills(), (std::vector<std::string>{"Fish.Kill:7,1"}));
  EXPECT_EQ(Me().mCurFishCoin, 1090);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 1090);
  EXPECT_EQ(Tutorial().mSmallFishGettedCoin, 100);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 1);
  EXPECT_EQ(TraceOf("Guide."), (std::vector<std::string>{"Guide.FirstSmall"}));
  EXPECT_EQ(mDraws.size(), 1u);  // not drawn

  // The next small catch is limited (100 + 100 > 5): charged, no catch, no report.
  AddFish(8, kSmall);
  Trace().clear();
  Loaded(10);
  Hit(8, 10);
  EXPECT_TRUE(Kills().empty());
  EXPECT_EQ(Me().mCurFishCoin, 1080);
  EXPECT_EQ(Tutorial().mSmallFishGettedCoin, 100);
  EXPECT_TRUE(TraceOf("Guide.").empty());
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 1);
}

TEST_F(NoviceGuideRoomTest, TheCatchRecordCarriesTheBulletCoinsAndPositionTimesAHundred) {
  AddFish(7, kSmall, {1.239f, -2.5f, -0.019f});
  Loaded(10);
  Hit(7, 10, 0, 33);
  ASSERT_EQ(mCatches->mCatches.size(), 1u);
  const CMD_S_Catch& c = mCatches->mCatches[0];
  EXPECT_EQ(c.wChair, 0);
  EXPECT_EQ(c.dwBulletObjID, 33u);
  EXPECT_EQ(c.lCurFishCoin, 990 + 100);
  EXPECT_EQ(c.stCatch.dwFishObjID, 7u);
  EXPECT_EQ(c.stCatch.iFishID, kSmall);
  EXPECT_EQ(c.stCatch.lReceiveCoin, 100);
  // Truncated toward zero.
  EXPECT_EQ(c.stCatch.iPosX, 123);
  EXPECT_EQ(c.stCatch.iPosY, -250);
  EXPECT_EQ(c.stCatch.iPosZ, -1);
}

struct LimitCase {
  const char* name;
  std::int64_t limit;
  int percent;
  std::int32_t draw;
  bool caught;
};

class NoviceSmallLimitTest : public NoviceGuideRoomTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(NoviceSmallLimitTest, LaterSmallCatchesNeedTheLimitAndTheDraw) {
  const LimitCase& c = GetParam();
  PutRule(c.limit, c.percent, 1000, 50);
  AddFish(1, kSmall);
  Hit(1, 10);  // the first catch: 100
  ASSERT_EQ(Tutorial().mSmallFishGettedCoin, 100);
  AddFish(2, kSmall3);
  Trace().clear();
  mDraws = {c.draw};
  Hit(2, 10);  // 3 × 10 = 30 more
  EXPECT_EQ(Kills().size(), c.caught ? 1u : 0u);
  EXPECT_EQ(Tutorial().mSmallFishGettedCoin, c.caught ? 130 : 100);
  EXPECT_TRUE(TraceOf("Guide.").empty());  // only the first small catch reports
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoviceSmallLimitTest,
    ::testing::Values(LimitCase{"LimitReachedExactly", 130, 99, 99, true},
                      LimitCase{"LimitExceededByOne", 129, 99, 0, false},
                      LimitCase{"PercentZeroCatchesAtDrawZero", 1000, 0, 0, true},
                      LimitCase{"PercentZeroMissesAtDrawOne", 1000, 0, 1, false},
                      LimitCase{"DrawEqualToThePercentCatches", 1000, 40, 40, true},
                      LimitCase{"DrawAboveThePercentMisses", 1000, 40, 41, false}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(NoviceGuideRoomTest, MultipleTenIsSmallAndElevenIsBig) {
  // 10: caught without a lock, as a small fish.
  AddFish(1, kSmall);
  Hit(1, 1);
  EXPECT_EQ(Kills().size(), 1u);
  EXPECT_EQ(Tutorial().mSmallFishGettedCoin, 10);
  EXPECT_EQ(Tutorial().mBigFishGettedCoin, 0);
  // 11: without a lock never caught, however the draw falls; the shot is still charged.
  AddFish(2, kBig);
  Trace().clear();
  mDraws = {0, 0, 0};
  const std::int64_t before = Me().mCurFishCoin;
  Hit(2, 10);
  EXPECT_TRUE(Kills().empty());
  EXPECT_EQ(Me().mCurFishCoin, before - 10);
  EXPECT_EQ(mDraws.size(), 3u);
  EXPECT_EQ(Tutorial().mBigFishGettedCoin, 0);
}

TEST_F(NoviceGuideRoomTest, ABigCatchAtALockReportsOnceAndEndsTheLock) {
  AddFish(5, kBig);
  Me().mSkill_AutoLockStatu = 1;
  Me().mSkill_AutoLockEndTime = 999999;
  mDraws = {50};
  Hit(5, 10, 5);
  EXPECT_EQ(Kills(), (std::vector<std::string>{"Fish.Kill:5,2"}));
  EXPECT_EQ(Tutorial().mBigFishGettedCoin, 110);
  EXPECT_EQ(Me().mCurFishCoin, 1000 - 10 + 110);
  EXPECT_EQ(TraceOf("Guide."), (std::vector<std::string>{"Guide.FirstBig"}));
  EXPECT_EQ(Me().mSkill_AutoLockEndTime, 0);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 0);  // big catches drop nothing

  // A second big catch counts on but reports nothing; a draw above the percent misses.
  AddFish(6, kBig);
  Trace().clear();
  mDraws = {50};
  Hit(6, 10, 6);
  EXPECT_EQ(Tutorial().mBigFishGettedCoin, 220);
  EXPECT_TRUE(TraceOf("Guide.").empty());
  AddFish(7, kBig);
  Trace().clear();
  mDraws = {51};
  Hit(7, 10, 7);
  EXPECT_TRUE(Kills().empty());
  // The big limit: 220 + 110 > 300.
  PutRule(100, 50, 300, 99);
  AddFish(8, kBig);
  mDraws = {0};
  Hit(8, 10, 8);
  EXPECT_TRUE(Kills().empty());
  EXPECT_EQ(mDraws.size(), 1u);  // refused before the draw
}

TEST_F(NoviceGuideRoomTest, AHitOnAVanishedFishIsStillCharged) {
  Loaded(40);
  Hit(404, 40);
  EXPECT_EQ(Me().mBulletNum, 0);
  EXPECT_EQ(Me().mBulletCacheScore, 0);
  EXPECT_EQ(Me().mCurFishCoin, 960);
  EXPECT_EQ(Me().mShowingScore, 960);
  EXPECT_TRUE(Kills().empty());
  // The charge never goes below 0.
  Me().mCurFishCoin = 5;
  Me().CountShowingScore();
  Hit(404, 40);
  EXPECT_EQ(Me().mCurFishCoin, 0);
  EXPECT_EQ(Me().mBulletNum, 0);
  EXPECT_EQ(Me().mBulletCacheScore, 0);
}

TEST_F(NoviceGuideRoomTest, ABetAndMultipleWhoseProductPassesThirtyTwoBitsCountInSixtyFourBits) {
  const std::int64_t bet = 300'000'000;  // × 10 = 3e9 > 2^31
  SeatOnly(2 * bet);
  PutRule(std::numeric_limits<std::int64_t>::max(), 99, std::numeric_limits<std::int64_t>::max(), 99);
  AddFish(1, kSmall);
  Hit(1, bet);
  EXPECT_EQ(Tutorial().mSmallFishGettedCoin, 3'000'000'000);
  EXPECT_EQ(Me().mCurFishCoin, bet + 3'000'000'000);
  // The later catch's limit sum is 64-bit too: 3e9 + 3e9 stays under a 7e9 limit.
  PutRule(7'000'000'000, 99, 1, 0);
  AddFish(2, kSmall);
  Trace().clear();
  Hit(2, bet);
  EXPECT_EQ(Kills().size(), 1u);
  EXPECT_EQ(Tutorial().mSmallFishGettedCoin, 6'000'000'000);
}

TEST_F(NoviceGuideRoomTest, EnterResetsBothTotals) {
  Tutorial().mSmallFishGettedCoin = 5;
  Tutorial().mBigFishGettedCoin = 6;
  Tutorial().Enter();
  EXPECT_EQ(Tutorial().mSmallFishGettedCoin, 0);
  EXPECT_EQ(Tutorial().mBigFishGettedCoin, 0);
}

}  // namespace
}  // namespace basetest
