#include "room/fish/ZR_ShoalManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "room_fish/FishManagerKit.h"

namespace fishtest {
namespace {

using Entry = ZR_ShoalManager::ShoalGroupData;

class ShoalCases : public FishManagerTest {
 protected:
  // Frames every 100 ms from `from` to `to`, both included; `at` runs first in the frame of
  // its time (buffs, kills).
  static void Run(std::int64_t from, std::int64_t to, const std::function<void(std::int64_t)>& at = {}) {
    for (std::int64_t t = from; t <= to; t += 100) {
      At(t);
      if (at) at(t);
      Frame(t);
    }
  }
  // The schedule's entries as (group, first id, time after the start).
  static std::vector<std::tuple<int, std::uint32_t, std::int64_t>> Schedule(std::int64_t start) {
    std::vector<std::tuple<int, std::uint32_t, std::int64_t>> out;
    for (const Entry& e : Shoal().ShoalGroupDatas())
      if (!e.produced) out.emplace_back(e.groupID, e.startServerID, e.startTime - start);
    return out;
  }
};

TEST_F(ShoalCases, TheScheduleNumbersIdsRowByRowAndSpawnBySpawn) {
  using S = std::vector<std::tuple<int, std::uint32_t, std::int64_t>>;
  struct Case {
    int shoal;
    S expected;
  };
  const Case cases[] = {
      {1,
       {{10, 100, 0}, {10, 103, 2000}, {10, 106, 4000}, {10, 109, 6000}, {10, 112, 8000}, {10, 115, 10000}}},
      {2, {{10, 100, 5000}}},                                 // the end before the begin: one spawn
      {3, {{10, 100, 0}, {10, 103, 2000}, {20, 106, 1000}}},  // not in the order of time
      {4, {{20, 100, 0}}},                                    // no interval: one spawn
      {5, {{20, 100, 0}}},                                    // a negative interval: one spawn
      {6, {{30, 100, 0}, {20, 100, 0}}},                      // a group of no fish owns no ids
  };
  for (const Case& c : cases) {
    Shoal().Clear();
    Shoal().StartShoal(c.shoal, 100, 50'000, false);
    EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::Playing) << c.shoal;
    EXPECT_EQ(Schedule(50'000), c.expected) << c.shoal;
  }

  Shoal().Clear();
  Shoal().StartShoal(99, 100, 0, false);
  EXPECT_TRUE(Logged("当前鱼阵没有配置任何鱼群"));
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::None);
}

TEST_F(ShoalCases, AServerTimeAtTheEndOfTheClockStopsTheScheduleThere) {
  constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
  At(1000);
  ZR_BuffManager::Instance().AddBuff(8, 1000);
  Shoal().StartShoal(1, 100, MAX - 5000, false);
  std::vector<std::int64_t> times;
  for (const Entry& e : Shoal().ShoalGroupDatas()) times.push_back(e.startTime);
  EXPECT_EQ(times, (std::vector<std::int64_t>{MAX - 5000, MAX - 3000, MAX - 1000, MAX}));
  EXPECT_EQ(Shoal().DueTime(MAX), MAX);
  Frame(2000);
  EXPECT_EQ(Fish().FishCount(), 0u);
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::Playing);
}

TEST_F(ShoalCases, SpawnsAreMadeWhenDueAsShoalFishAndTheShoalEnds) {
  Entrance().mWithEffect = {1, 2};
  Shoal().StartShoal(3, 100, 0, false);
  Frame(0);
  EXPECT_EQ(Fish().FishCount(), 3u);
  ASSERT_NE(Fish().GetFish(100), nullptr);
  EXPECT_TRUE(Fish().GetFish(100)->mShoalFlag);
  EXPECT_EQ(Fish().GroupList().size(), 1u);
  EXPECT_EQ(TraceCount("FishChange"), 1);
  EXPECT_EQ(TraceCount("EnterEffect.Play 1") + TraceCount("EnterEffect.Play 2"), 0)
      << "no entrance for shoals";

  Frame(999);
  EXPECT_EQ(Fish().FishCount(), 3u);
  Frame(1000);
  EXPECT_NE(Fish().GetFish(107), nullptr);
  EXPECT_EQ(Fish().GetFish(103), nullptr);
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::Playing);
  Frame(2000);
  EXPECT_NE(Fish().GetFish(105), nullptr);
  EXPECT_EQ(Fish().FishCount(), 8u);
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::None) << "all made: over for the manager";
  EXPECT_TRUE(Shoal().ShoalGroupDatas().empty());
  Frame(2100);
  EXPECT_EQ(Fish().FishCount(), 8u) << "its fish swim on";
}

TEST_F(ShoalCases, AStopBuffDelaysEveryLaterSpawnAndItsFishAreBornAtTheShiftedTime) {
  Shoal().StartShoal(7, 100, 0, false);  // spawns of two fish at 0, 2000, 4000, 6000
  Frame(0);
  At(1000);
  ZR_BuffManager::Instance().AddBuff(8, 1000);  // stop 3 s
  EXPECT_EQ(Shoal().GetTotalSpeedChangeBuffTime(2500), 1500);
  EXPECT_EQ(Shoal().DueTime(2000), 5000);
  Run(1000, 4900);
  EXPECT_EQ(Fish().GetFish(102), nullptr);
  // Noticed late in a frame at 5050, still born at 5000.
  Frame(5050);
  ASSERT_NE(Fish().GetFish(103), nullptr);
  EXPECT_EQ(Fish().GetFishStartTime(102), 5000);
  EXPECT_EQ(Fish().GetFishStartTime(103), 5000);
  Run(5100, 9000);
  EXPECT_EQ(Fish().GetFishStartTime(104), 7000);
  EXPECT_EQ(Fish().GetFishStartTime(106), 9000);
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::None);
}

TEST_F(ShoalCases, TheDueTimeFollowsTheScheduleClockThroughSlowAndStoppedSpans) {
  Shoal().StartShoal(1, 100, 0, false);
  At(1000);
  ZR_BuffManager::Instance().AddBuff(2, 1000);  // half speed 1000 to 5000
  At(6000);
  ZR_BuffManager::Instance().AddBuff(8, 6000);  // stop 6000 to 9000
  // The lost time is truncated toward zero as every moving object counts it: under half
  // speed the clock is a millisecond ahead on odd spans.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0},       {1000, 1000}, {2000, 2999}, {3000, 4999},
      {3500, 5500}, {4000, 6000}, {4001, 9001}, {6000, 11000},
  };
  for (auto [start, due] : cases) EXPECT_EQ(Shoal().DueTime(start), due) << start;
  EXPECT_EQ(Shoal().GetTotalSpeedChangeBuffTime(20'000), 2000 + 3000);

  // A buff before the shoal's start costs it nothing; one pushed while no shoal plays is not taken.
  Shoal().Clear();
  ZR_BuffManager::Instance().AddBuff(8, 7000);
  Shoal().StartShoal(1, 100, 12'000, false);
  EXPECT_EQ(Shoal().DueTime(12'000), 12'000);
}

TEST_F(ShoalCases, ANewStartReplacesTheScheduleStillPlaying) {
  Shoal().StartShoal(1, 100, 0, false);  // six spawns
  Frame(0);
  Shoal().StartShoal(2, 500, 1000, false);  // one spawn at 6000
  EXPECT_EQ(Schedule(1000), (std::vector<std::tuple<int, std::uint32_t, std::int64_t>>{{10, 500, 5000}}));
  Run(100, 5900);
  EXPECT_EQ(Fish().GetFish(103), nullptr) << "the old shoal's spawns are dropped";
  Frame(6000);
  EXPECT_NE(Fish().GetFish(502), nullptr);
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::None);
}

// A join at `join` rebuilds the shoal the normal run played from 0: the same fish and group
// nodes at the same places then and later, whatever buff came before the join.
struct SyncCase {
  const char* name;
  std::int64_t buffAt;  // buff 8 (stop 3 s) starts here
  std::int64_t join;
};

class ShoalSyncCases : public ShoalCases, public ::testing::WithParamInterface<SyncCase> {};

void ExpectSame(const FishManagerTest::Snapshot& normal, const FishManagerTest::Snapshot& synced,
                const std::string& when) {
  ASSERT_EQ(synced.births, normal.births) << when;
  ASSERT_EQ(synced.groupBirths, normal.groupBirths) << when;
  for (const auto& [id, pos] : normal.fish)
    ExpectNear(synced.fish.at(id), pos, when + " fish " + std::to_string(id));
  for (const auto& [id, pos] : normal.groups)
    ExpectNear(synced.groups.at(id), pos, when + " group " + std::to_string(id));
}

TEST_P(ShoalSyncCases, AJoinRebuildsWhatTheNormalRunMade) {
  const SyncCase& c = GetParam();
  const std::int64_t later = 9500;
  // Shoal 8: group 10 (ids 100-102, 103-105, 106-108) at 0, 3000, 6000; group 20 (109, 110)
  // at 1000. Fish 101 is caught at 800.
  const auto events = [&](std::int64_t t) {
    if (t == c.buffAt) ZR_BuffManager::Instance().AddBuff(8, t);
    if (t == 800) Fish().KillFish(101, 0);
  };
  Shoal().StartShoal(8, 100, 0, false);
  Run(0, c.join, events);
  Frame(c.join);  // the group nodes placed before the fish are read
  const Snapshot atJoin = Take();
  std::vector<std::uint32_t> alive;
  for (const auto& [id, pos] : atJoin.fish) alive.push_back(id);
  Run(c.join + 100, later, events);
  Frame(later);
  const Snapshot atLater = Take();
  ASSERT_FALSE(atJoin.groups.empty());
  ASSERT_EQ(atJoin.fish.count(101), 0u);

  // Another client joins: the room is cleared, the buffs replayed, the shoal synced.
  Fish().Clear();
  Shoal().Clear();
  ZR_BuffManager::Instance().Clear();
  Frames(1);
  Trace().clear();
  At(c.join);
  ZR_BuffManager::Instance().AddBuff(8, c.buffAt);
  Shoal().StartShoalForSync(8, 100, 0, alive);
  EXPECT_TRUE(Shoal().SyncFlag());
  Frame(c.join);
  Frame(c.join);
  EXPECT_EQ(Fish().GetFish(101), nullptr) << "a caught fish is not brought back";
  ExpectSame(atJoin, Take(), "at the join");
  EXPECT_EQ(TraceCount("FishChange"), 0) << "a join gives no fish-change notice";
  Run(c.join + 100, later);
  Frame(later);
  ExpectSame(atLater, Take(), "later");
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::None);
}

INSTANTIATE_TEST_SUITE_P(Buffs, ShoalSyncCases,
                         ::testing::Values(SyncCase{"StopBeforeTheSpawns", 500, 5000},
                                           SyncCase{"StopBetweenTheSpawnAndTheJoin", 2000, 6000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShoalCases, AJoinMakesOnlyTheAliveFishOfBornSpawnsButTheirNodeAlways) {
  At(4000);
  Shoal().StartShoalForSync(8, 100, 0, {109});
  // Born: group 10 at 0 and 3000, group 20 at 1000. Not born: group 10 at 6000, made in full.
  EXPECT_EQ(Shoal().SyncAliveObjIDs(), (std::vector<std::uint32_t>{106, 107, 108, 109}));
  Frame(4000);
  EXPECT_EQ(Fish().FishCount(), 1u);
  EXPECT_NE(Fish().GetFish(109), nullptr);
  EXPECT_EQ(Fish().GroupList().size(), 2u) << "nodes of both born formations, fish or not";
  Frame(6000);
  EXPECT_EQ(Fish().FishCount(), 4u);
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::None);
  EXPECT_FALSE(Shoal().SyncFlag());
}

TEST_F(ShoalCases, TheBuffManagerPushesBuffsToTheScheduleOnlyWhilePlaying) {
  ZR_BuffManager::Instance().AddBuff(8, 0);
  Shoal().StartShoal(1, 100, 5000, false);
  EXPECT_EQ(Shoal().DueTime(5000), 5000) << "the earlier stop ended before the start";
  At(6000);
  ZR_BuffManager::Instance().AddBuff(2, 6000);  // half speed 4 s
  EXPECT_EQ(Shoal().GetTotalSpeedChangeBuffTime(8000), 1000);
  Shoal().Reset();
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::None);
  EXPECT_EQ(Shoal().GetTotalSpeedChangeBuffTime(8000), 0);
}

}  // namespace
}  // namespace fishtest
