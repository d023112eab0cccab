#include <gtest/gtest.h>

#include "room/fish/ZR_BuffManager.h"
#include "room_fish/FishTestKit.h"

namespace fishtest {
namespace {

class BuffTest : public FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    PutStandardTables();
  }
  static ZR_BuffManager& Buffs() { return ZR_BuffManager::Instance(); }
  static RecFishManager& FishSink() { return static_cast<RecFishManager&>(ZR_FishManager::Instance()); }
  static RecShoalManager& ShoalSink() { return static_cast<RecShoalManager&>(ZR_ShoalManager::Instance()); }

  // An object born at `birth`, set up from the history as a fish is at its creation.
  static ZR_SpeedChangeBuffHolder BornAt(std::int64_t birth, std::int64_t now) {
    At(now);
    ZR_SpeedChangeBuffHolder h;
    h.InitFromHistory(birth);
    return h;
  }
};

TEST_F(BuffTest, ASpeedChangeIsKeptAndPushedToTheFishAndTheShoalSchedule) {
  Buffs().AddBuff(2, 1000);
  ASSERT_EQ(Buffs().History().size(), 1u);
  const ZR_SpeedChangeBuffInfo& b = Buffs().History()[0];
  EXPECT_EQ(b.ID, 2);
  EXPECT_EQ(b.StartTime, 1000);
  EXPECT_EQ(b.EndTime, 5000);
  EXPECT_FLOAT_EQ(b.SpeedRate, 0.5f);
  ASSERT_EQ(FishSink().mBuffs.size(), 1u);
  ASSERT_EQ(ShoalSink().mBuffs.size(), 1u);
  EXPECT_EQ(FishSink().mBuffs[0].EndTime, 5000);
  EXPECT_EQ(ShoalSink().mBuffs[0].ID, 2);

  Buffs().Clear();
  EXPECT_TRUE(Buffs().History().empty());
}

TEST_F(BuffTest, OnlyASpeedChangeWithANumericRateCounts) {
  for (int id : {4, 5, 7, 99}) Buffs().AddBuff(id, 1000);
  EXPECT_TRUE(Buffs().History().empty());
  EXPECT_TRUE(FishSink().mBuffs.empty());
  EXPECT_TRUE(ShoalSink().mBuffs.empty());
  EXPECT_TRUE(Logged("BuffCfg Not Found! ID:99"));
}

TEST_F(BuffTest, AStopBuffOnAnObjectThatExists) {
  // Stop for 5 s from 10 s on a fish born at 0.
  ZR_SpeedChangeBuffHolder fish = BornAt(0, 10'000);
  Buffs().AddBuff(1, 10'000);
  fish.AddBuff(FishSink().mBuffs.at(0), 10'000);
  EXPECT_EQ(fish.GetTotalSpeedChangeBuffTime(12'000), 2000);
  EXPECT_EQ(fish.mSpeedChangeBuffInfo.ID, 1) << "still in force";
  bool expired = false;
  EXPECT_EQ(fish.GetTotalSpeedChangeBuffTime(16'000, &expired), 5000);
  EXPECT_TRUE(expired);
  EXPECT_EQ(fish.mSpeedChangeBuffInfo.ID, 0);
  EXPECT_EQ(fish.mSpeedChangeBuffPreTime, 5000);
  EXPECT_EQ(fish.GetTotalSpeedChangeBuffTime(30'000), 5000);
}

TEST_F(BuffTest, AnObjectBornDuringTheBuffLosesOnlyFromItsBirth) {
  At(10'000);
  Buffs().AddBuff(1, 10'000);
  std::int64_t pre = -1;
  At(12'000);
  const auto active = Buffs().GetActiveSpeedChangeBuff(12'000, pre);
  ASSERT_TRUE(active);
  EXPECT_EQ(active->ID, 1);
  EXPECT_EQ(pre, 0);
  ZR_SpeedChangeBuffHolder fish = BornAt(12'000, 12'000);
  EXPECT_EQ(fish.GetTotalSpeedChangeBuffTime(14'000), 2000);
  EXPECT_EQ(fish.GetTotalSpeedChangeBuffTime(20'000), 3000);
}

TEST_F(BuffTest, AnObjectBornAfterTheBuffLosesNothing) {
  Buffs().AddBuff(1, 10'000);
  std::int64_t pre = -1;
  At(20'000);
  EXPECT_FALSE(Buffs().GetActiveSpeedChangeBuff(20'000, pre));
  EXPECT_EQ(pre, 0);
}

TEST_F(BuffTest, TheHistoryWalkCountsAReplacedBuffUntilTheNextOneStarts) {
  // Half speed 0..4000, then a stop 2000..6000; born at 0, asked at 7000.
  Buffs().AddBuff(2, 0);
  Buffs().AddBuff(6, 2000);
  std::int64_t pre = -1;
  At(7000);
  EXPECT_FALSE(Buffs().GetActiveSpeedChangeBuff(0, pre));
  EXPECT_EQ(pre, 1000 + 4000);
  // Asked at 3000, the stop is still in force: it comes back, its loss is the object's own.
  At(3000);
  const auto active = Buffs().GetActiveSpeedChangeBuff(0, pre);
  ASSERT_TRUE(active);
  EXPECT_EQ(active->ID, 6);
  EXPECT_EQ(pre, 1000);
}

TEST_F(BuffTest, ASpeedUpGivesANegativeLoss) {
  ZR_SpeedChangeBuffHolder fish = BornAt(0, 1000);
  Buffs().AddBuff(3, 1000);
  fish.AddBuff(FishSink().mBuffs.at(0), 1000);
  EXPECT_EQ(fish.GetTotalSpeedChangeBuffTime(3000), -1000);
  EXPECT_EQ(fish.GetTotalSpeedChangeBuffTime(10'000), -1500);
}

TEST_F(BuffTest, LostTimeIsTruncatedInSinglePrecision) {
  // 0.7 x 3 ms = 2.1 -> 2; with 1 ms lost before: 3.1 -> 3.
  EXPECT_EQ(ZR_BuffManager::LostTime(0.3f, 0, 3), 2);
  EXPECT_EQ(ZR_BuffManager::LostTime(0.3f, 0, 3, 1), 3);
  // A speed-up truncates toward zero: -0.5 x 3 = -1.5 -> -1.
  EXPECT_EQ(ZR_BuffManager::LostTime(1.5f, 0, 3), -1);
  // Single precision: 16777217 ms is not a float; it counts as 16777216.
  EXPECT_EQ(ZR_BuffManager::LostTime(0, 0, 16'777'217), 16'777'216);
}

// A buff that reaches a live object late (its start lies before now) must leave that object
// where an object created afterwards puts itself.
TEST_F(BuffTest, AnObjectAliveWhenALateBuffArrivesLosesWhatOneCreatedAfterItLoses) {
  ZR_SpeedChangeBuffHolder alive = BornAt(0, 8000);
  Buffs().AddBuff(2, 8000);  // half speed 8000..12000
  alive.AddBuff(FishSink().mBuffs.at(0), 8000);
  At(11'000);
  Buffs().AddBuff(1, 10'000);  // a stop from 10000, told at 11000
  alive.AddBuff(FishSink().mBuffs.at(1), 11'000);

  ZR_SpeedChangeBuffHolder later = BornAt(0, 12'000);
  EXPECT_EQ(later.GetTotalSpeedChangeBuffTime(13'000), 1000 + 3000);
  for (std::int64_t t : {12'000, 13'000, 14'999, 15'000, 20'000})
    EXPECT_EQ(alive.GetTotalSpeedChangeBuffTime(t), later.GetTotalSpeedChangeBuffTime(t)) << t;
}

}  // namespace
}  // namespace fishtest
