/*
 * Walks small hand-made paths with ZR_PathData::GetPosRotSpeed and compares position, facing,
 * speed, event and the end of the path with values worked out by hand. The caller owns a cache, a
 * point index and a time, which is handed to each call and updated by it. The case table starts
 * from a fresh cache, while the run tests carry one cache through several calls to show that it
 * does not change the answer. Scale stretches the travel between points but not the pauses, and
 * the closing tests hold OneCycleTime to the same timeline.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "room/fish/ZR_PathManager.h"
#include "room_fish/FishTestKit.h"

namespace fishtest {
namespace {

// A point in the plane z = 0 with its time in milliseconds; left at the defaults, the event fields
// mean no event and no pause.
struct Pt {
  float x, y;
  std::int64_t time;
  int eventType = 0;
  int eventTime = 0;
};

ZR_PathData MakePath(const std::vector<Pt>& pts) {
  ZR_PathData path;
  path.mPathID = 1;
  for (const Pt& p : pts) {
    ZR_PathPointData d;
    d.pos = {p.x, p.y, 0};
    d.speed = p.x;  // the speed follows x, so its interpolation is visible
    d.time = p.time;
    d.eventType = p.eventType;
    d.eventTime = p.eventTime;
    path.mPointDatas.push_back(d);
  }
  // A point's facing depends on its neighbours, so this has to come after the last point is in.
  path.ComputeRotations();
  return path;
}

// Point 0 has event 5 (no table row: no pause), point 1 pauses 500 ms by its own event time
// (event 4), point 2 pauses for the standing time of event 3 (type 1: 400 ms, type 2: 900 ms).
ZR_PathData Walked() {
  return MakePath({{0, 0, 0, 5, 0}, {10, 0, 1000, 4, 500}, {10, 10, 2000, 3, 0}, {20, 10, 3000}});
}

// Inputs and expected outputs of one call: pathTime is in milliseconds, and `over` is the return
// value.
struct WalkCase {
  const char* name;
  int fishType;
  float scale;
  float pathTime;
  bool over;
  engine::Vector3 pos;
  int eventID;
};

// For type 1 at scale 1 the walk travels to 1000, pauses to 1500, travels to 2500, pauses to 2900
// and ends at 3900. Type 2 leaves point 2 at 2500 + 900 = 3400, so 3500 is 100 ms into the last
// segment, at x 11. At scale 2 each segment takes 2000 ms: travel to 2000, pause to 2500, travel
// to 4500, pause to 4900, end at 6900.
std::vector<WalkCase> WalkCases() {
  return {
      {"before the start stands at point 0 with its event", 1, 1, -100, false, {0, 0, 0}, 5},
      {"at the start it travels", 1, 1, 0, false, {0, 0, 0}, 0},
      {"half the first segment", 1, 1, 500, false, {5, 0, 0}, 0},
      {"arrived: an own event time pauses", 1, 1, 1000, false, {10, 0, 0}, 4},
      {"still pausing", 1, 1, 1499, false, {10, 0, 0}, 4},
      {"the pause over", 1, 1, 2000, false, {10, 5, 0}, 0},
      {"an event pauses for its table row", 1, 1, 2500, false, {10, 10, 0}, 3},
      {"after that pause", 1, 1, 3400, false, {15, 10, 0}, 0},
      {"the end (outputs of the cached point)", 1, 1, 3900, true, {0, 0, 0}, 0},
      {"another fish type pauses longer", 2, 1, 3300, false, {10, 10, 0}, 3},
      {"and goes on later", 2, 1, 3500, false, {11, 10, 0}, 0},
      {"scale 2 doubles travel", 1, 2, 1000, false, {5, 0, 0}, 0},
      {"scale 2 keeps the pauses", 1, 2, 2400, false, {10, 0, 0}, 4},
      {"scale 2 second segment", 1, 2, 3500, false, {10, 5, 0}, 0},
      {"scale 2 last segment", 1, 2, 5900, false, {15, 10, 0}, 0},
      {"scale 2 end", 1, 2, 6900, true, {0, 0, 0}, 0},
  };
}

// FishTest already brings gtest's Test base, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class PathWalkTest : public FishTest, public ::testing::WithParamInterface<WalkCase> {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    // The standing time of event 3 depends on the fish type and comes from these tables, so they
    // must be in place before a walk.
    PutStandardTables();
  }
};

void ExpectPos(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_P(PathWalkTest, FromAFreshCache) {
  const WalkCase& c = GetParam();
  const ZR_PathData path = Walked();
  int index = 0;
  float at = 0;
  engine::Vector3 pos;
  engine::Quaternion rot;
  float speed = 0;
  // No case expects -1, so a call that leaves the event unwritten fails.
  int eventID = -1;
  EXPECT_EQ(path.GetPosRotSpeed(c.fishType, c.pathTime, index, at, pos, rot, speed, eventID, c.scale), c.over);
  ExpectPos(pos, c.pos, c.name);
  EXPECT_EQ(eventID, c.eventID);
  // MakePath sets each speed to the point's x, so the expected x is also the expected speed. At
  // the end of the path the speed is left unchecked.
  if (!c.over) {
    EXPECT_NEAR(speed, c.pos.x, 1e-4f);
  }
}

// Without a name function the cases are numbered; the name field appears in the failure messages
// instead.
INSTANTIATE_TEST_SUITE_P(Cases, PathWalkTest, ::testing::ValuesIn(WalkCases()));

class PathWalkRunTest : public FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    PutStandardTables();
  }
  struct Place {
    bool over;
    engine::Vector3 pos;
    int eventID;
  };
  // `index` and `at` are the caller's cache, passed on by reference so that the next call goes on
  // from there. Facing and speed are dropped.
  static Place Walk(const ZR_PathData& path, float t, int& index, float& at, float scale = 1, int type = 1) {
    Place p{};
    engine::Quaternion rot;
    float speed = 0;
    p.over = path.GetPosRotSpeed(type, t, index, at, p.pos, rot, speed, p.eventID, scale);
    return p;
  }
};

TEST_F(PathWalkRunTest, OneCacheWalkedForwardGivesWhatFreshCachesGive) {
  const ZR_PathData path = Walked();
  for (float scale : {1.0f, 2.0f}) {
    int index = 0;
    float at = 0;
    // Steps of 37 ms fall at uneven places within segments and pauses, and 7000 lies beyond the
    // longer walk's end at 6900, so both scales reach their end.
    for (float t = -200; t <= 7000; t += 37) {
      int freshIndex = 0;
      float freshAt = 0;
      const Place run = Walk(path, t, index, at, scale);
      const Place fresh = Walk(path, t, freshIndex, freshAt, scale);
      ASSERT_EQ(run.over, fresh.over) << t;
      // At the end the position is that of the cached point. The fresh cache still stands at point
      // 0 while the carried one has moved on, so the two can no longer be compared.
      if (run.over) break;
      ExpectPos(run.pos, fresh.pos, std::to_string(t));
      EXPECT_EQ(run.eventID, fresh.eventID) << t;
    }
  }
}

TEST_F(PathWalkRunTest, ATimeBeforeTheCachedPointStartsTheWalkAgain) {
  const ZR_PathData path = Walked();
  int index = 0;
  float at = 0;
  // 3400 is 500 ms into the last segment, which runs from 2900 to 3900, so the cache has moved to
  // point 2.
  Walk(path, 3400, index, at);
  ASSERT_EQ(index, 2);
  // The clock went back (a shoal start re-based it): placed as a fresh walk would place it.
  const Place back = Walk(path, 500, index, at);
  EXPECT_FALSE(back.over);
  ExpectPos(back.pos, {5, 0, 0}, "back");
  // After the restart the same cache must carry the walk forward again.
  const Place again = Walk(path, 3400, index, at);
  ExpectPos(again.pos, {15, 10, 0}, "again");
}

// Without a second point there is no segment to walk, so even a negative time counts as over, and
// the single point still gives the position. For the empty path only the return value is checked.
TEST_F(PathWalkRunTest, APathOfOnePointIsOverAtOnce) {
  const ZR_PathData path = MakePath({{3, 4, 0}});
  for (float t : {-10.0f, 0.0f, 1e6f}) {
    int index = 0;
    float at = 0;
    const Place p = Walk(path, t, index, at);
    EXPECT_TRUE(p.over);
    EXPECT_EQ(p.pos, (engine::Vector3{3, 4, 0}));
  }
  const ZR_PathData empty;
  int index = 0;
  float at = 0;
  EXPECT_TRUE(Walk(empty, 0, index, at).over);
}

TEST_F(PathWalkRunTest, AZeroLengthSegmentIsPassedWhenThePauseBeforeItEnds) {
  // Points 1 and 2 share their time; point 1 pauses 300 ms.
  const ZR_PathData path = MakePath({{0, 0, 0}, {10, 0, 1000, 0, 300}, {20, 0, 1000}, {30, 0, 2000}});
  int index = 0;
  float at = 0;
  ExpectPos(Walk(path, 1299, index, at).pos, {10, 0, 0}, "pausing at point 1");
  // The pause ends at 1000 + 300 = 1300. The next segment lasts 0 ms and has to be stepped over,
  // as a fraction of it would be a division by zero. 1800 is then 500 ms into the last segment, at
  // x 25.
  ExpectPos(Walk(path, 1300, index, at).pos, {20, 0, 0}, "passed to point 2");
  EXPECT_EQ(index, 2);
  ExpectPos(Walk(path, 1800, index, at).pos, {25, 0, 0}, "on the last segment");
}

TEST_F(PathWalkRunTest, TheLastSegmentKeepsItsHeading) {
  // East, then north: the last point faces as the point before it.
  const ZR_PathData path = MakePath({{0, 0, 0}, {10, 0, 1000}, {10, 10, 2000}});
  int index = 0;
  float at = 0;
  engine::Vector3 pos;
  engine::Quaternion rot;
  float speed = 0;
  int eventID = 0;
  // These times lie on the second segment, whose two end points both face north, so the facing
  // must not turn along the way.
  for (float t : {1100.0f, 1500.0f, 1990.0f}) {
    ASSERT_FALSE(path.GetPosRotSpeed(1, t, index, at, pos, rot, speed, eventID, 1));
    ExpectPos(rot * engine::Vector3{0, 0, 1}, {0, 1, 0}, std::to_string(t));
  }
  // The first segment starts facing east.
  index = 0;
  at = 0;
  ASSERT_FALSE(path.GetPosRotSpeed(1, 0, index, at, pos, rot, speed, eventID, 1));
  ExpectPos(rot * engine::Vector3{0, 0, 1}, {1, 0, 0}, "first");
}

TEST_F(PathWalkRunTest, TheOneCycleTimeCountsPausesUnscaled) {
  const ZR_PathData path = Walked();
  // Pauses 500 + 400 (type 1) or 500 + 900 (type 2); the last point's time scaled.
  EXPECT_EQ(path.PauseSum(1), 900);
  // The sums are 3000 * 1 + 900 = 3900, 3000 * 2 + 900 = 6900 and, for type 2, 3000 * 2 + 1400 =
  // 7400.
  EXPECT_EQ(path.OneCycleTime(1, 1), 3900);
  EXPECT_EQ(path.OneCycleTime(1, 2), 6900);
  EXPECT_EQ(path.OneCycleTime(2, 2), 7400);
  EXPECT_EQ(path.OneCycleTime(1, 0), 3900) << "a scale of 0 counts 1";
  // The walk ends at the same time.
  for (auto [type, scale, length] : {std::tuple{1, 1.0f, 3900}, {1, 2.0f, 6900}, {2, 2.0f, 7400}}) {
    int index = 0;
    float at = 0;
    // The end itself counts as over: at 3899 the first walk still runs, at 3900 it is finished.
    // Each probe starts from a fresh cache.
    EXPECT_FALSE(Walk(path, static_cast<float>(length) - 1, index, at, scale, type).over);
    index = 0;
    at = 0;
    EXPECT_TRUE(Walk(path, static_cast<float>(length), index, at, scale, type).over);
  }
}

TEST_F(PathWalkRunTest, ExtremeFixedTimesAndScalesSaturateInsteadOfOverflowing) {
  // Pairs the largest and the smallest positive fixed time with a vanishing and a huge scale. The
  // fitted path must report exactly the fixed time, even 1 ms, although the pauses alone made 900
  // ms before.
  for (std::int64_t fixed : {std::numeric_limits<std::int64_t>::max(), std::int64_t{1}}) {
    for (float scale : {1e-30f, 1e30f}) {
      ZR_PathData path = Walked();
      path.mFixedTime = fixed;
      path.FitToFixedTime(1, scale);
      EXPECT_EQ(path.OneCycleTime(1, scale), fixed);
      int index = 0;
      float at = 0;
      // No result is checked here; the call only has to return for a time beyond the 64-bit range.
      Walk(path, 1e20f, index, at, scale);
    }
  }
  ZR_PathData path = Walked();
  // 2147483647 * 1e30 is about 2.1e39, far above the 64-bit limit of about 9.2e18. Converting such
  // a float to an integer is undefined, so the value has to be capped first.
  path.mPointDatas.back().time = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(path.OneCycleTime(1, 1e30f), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace fishtest
