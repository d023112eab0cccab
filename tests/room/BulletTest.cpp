// Bullets by the room clock: the wall table, the bounce walk, lock flights, the manager's list
// and id cache, and the seat geometry.

#include <gtest/gtest.h>

#include <cmath>

#include "FireKit.h"
#include "fx/InterimManager.h"
#include "room/ZR_Bullet.h"
#include "room/ZR_BulletManager.h"

namespace basetest {
namespace {

// Fires bullets with a chosen birth time, moves the room clock with At, calls Update and compares
// the result with positions worked out by hand. Times are in milliseconds and FireAt uses speed
// 100, so 100 ms of clock is 10 units of path. Positions follow from the clock, not from the
// number of updates, so At has to come before Update. HitRoom is the current room and writes each
// hit test and each hit to the trace, while ScriptFish supplies the fish that bullets lock on. The
// wall and seat tests call the static geometry directly.
constexpr float W = ZR_Bullet::MAX_WEIGHT;
constexpr float H = ZR_Bullet::MAX_HEIGHT;
constexpr float kEps = 1e-3f;

float Rad(float deg) { return deg * 3.14159265358979f / 180.0f; }

// Each argument is evaluated once, into a local. A braced vector must be wrapped in parentheses by
// the caller, because the preprocessor splits macro arguments at commas inside braces.
#define EXPECT_VEC(a, b)                  \
  do {                                    \
    const engine::Vector3 va = (a);       \
    const engine::Vector3 vb = (b);       \
    EXPECT_NEAR(va.x, vb.x, 2e-3f) << #a; \
    EXPECT_NEAR(va.y, vb.y, 2e-3f) << #a; \
    EXPECT_NEAR(va.z, vb.z, 2e-3f) << #a; \
  } while (0)

// Bullets whose test against the fish reports a hit for the ids listed.
class HitRoom : public AbstractBaseRoom<HitRoom> {
 public:
  // Records the bullet before answering, so the trace shows which bullets the walk reached even
  // when nothing is hit. Answering true makes the manager remove the bullet.
  bool CheckBulletHitFish(ZR_Bullet& bullet) override {
    Rec("Check:" + std::to_string(bullet.mBulletObjID));
    for (std::uint32_t id : mHits)
      if (id == bullet.mBulletObjID) return true;
    return false;
  }
  // A locked bullet reports here when it reaches its fish, without passing through the check
  // above.
  void C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) override {
    Rec("Hit:" + std::to_string(bullet.mBulletObjID) + "," + std::to_string(fishID));
  }
  std::vector<std::uint32_t> mHits;
};

class BulletTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    PlayGround({Ground(3, 3)}, 0);
    Phase().mCurrentRoom = &HitRoom::Instance();
    mFish = &ZR_FishManager::Install<ScriptFish>();
    // Sets the starting clock, so a bullet born at 10000 has flown nothing yet and one born at
    // 7000 is 3 s old.
    At(10000);
  }
  ZR_BulletManager& Bullets() { return ZR_BulletManager::Instance(); }
  // Returns null when no bullet of that id is flying after the shot, so callers that use the
  // result need a target out of immediate reach. EXPECT is used because ASSERT cannot return from
  // a function with a result. A lock of 0 means none.
  ZR_Bullet* FireAt(std::uint32_t id, float angle, engine::Vector3 start, std::int64_t born,
                    std::uint16_t chair = 0, std::uint32_t lock = 0, engine::Vector3 cannon = {0, -60, 0}) {
    EXPECT_TRUE(Bullets().Fire(chair, id, 10, angle, lock, born, 100, start, cannon, 1));
    return Bullets().GetBullet(id);
  }
  ScriptFish* mFish = nullptr;
};

TEST_F(BulletTest, WallTable) {
  struct Case {
    const char* what;
    engine::Vector3 pos;
    float angle;
    engine::Vector3 point;
    float len;
    float newAngle;
  };
  const float t20 = std::tan(Rad(20));
  // Side walls turn the angle to 180 minus it, top and bottom to 360 minus it, brought into 0 to
  // 360: 20 gives 160, 60 gives 300, 200 gives 340. Angles close to an axis count as the axis
  // itself. So 359.5 keeps y at 5 and returns exactly 180, and 270.5 returns exactly 90.
  const Case cases[] = {
      {"right", {0, 0, 5}, 0, {W, 0, 5}, W, 180},
      {"right, just below 360", {10, 5, 0}, 359.5f, {W, 5, 0}, W - 10, 180},
      {"up", {3, 10, 0}, 90, {3, H, 0}, H - 10, 270},
      {"left", {3, 10, 0}, 180, {-W, 10, 0}, 3 + W, 0},
      {"down", {3, 10, 0}, 270.5f, {3, -H, 0}, 10 + H, 90},
      // 20 degrees from the origin meets the right wall first.
      {"first quadrant, side", {0, 0, 0}, 20, {W, W * t20, 0}, W / std::cos(Rad(20)), 160},
      // 60 degrees meets the top wall first.
      {"first quadrant, top", {0, 0, 0}, 60, {H / std::tan(Rad(60)), H, 0}, H / std::sin(Rad(60)), 300},
      {"second quadrant, top", {0, 0, 0}, 120, {-H / std::tan(Rad(60)), H, 0}, H / std::sin(Rad(60)), 240},
      {"second quadrant, side", {0, 0, 0}, 160, {-W, W * t20, 0}, W / std::cos(Rad(20)), 20},
      {"third quadrant, side", {0, 0, 0}, 200, {-W, -W * t20, 0}, W / std::cos(Rad(20)), 340},
      {"third quadrant, bottom", {0, 0, 0}, 240, {-H / std::tan(Rad(60)), -H, 0}, H / std::sin(Rad(60)), 120},
      {"fourth quadrant, bottom", {0, 0, 0}, 300, {H / std::tan(Rad(60)), -H, 0}, H / std::sin(Rad(60)), 60},
      {"fourth quadrant, side", {0, 0, 0}, 340, {W, -W * t20, 0}, W / std::cos(Rad(20)), 200},
      {"at 360 or more: nothing", {1, 2, 3}, 400, {1, 2, 3}, 0, 0},
  };
  for (const Case& c : cases) {
    // The angle goes in twice, in degrees and in radians, and the two must agree.
    const ZR_Bullet::Boundary b = ZR_Bullet::CalculateLen2TheBoundary(c.pos, c.angle, Rad(c.angle));
    EXPECT_NEAR(b.point.x, c.point.x, kEps) << c.what;
    EXPECT_NEAR(b.point.y, c.point.y, kEps) << c.what;
    EXPECT_NEAR(b.point.z, c.point.z, kEps) << c.what;
    EXPECT_NEAR(b.len, c.len, 2e-3f) << c.what;
    EXPECT_NEAR(b.angle, c.newAngle, kEps) << c.what;
  }
}

TEST_F(BulletTest, CornersReverse) {
  // With H at 70 and W at about 124.44 this is about 29.36 degrees, the direction from the centre
  // into the corner. Both walls are met at once, so the bullet goes straight back, at 209.36,
  // where one wall alone would give 150.64 or 330.64.
  const float corner = std::atan2(H, W) * 180.0f / 3.14159265358979f;
  struct Case {
    float angle;
    engine::Vector3 point;
    float newAngle;
  };
  for (const Case& c :
       {Case{corner, {W, H, 0}, corner + 180}, Case{180 - corner, {-W, H, 0}, 360 - corner},
        Case{180 + corner, {-W, -H, 0}, corner}, Case{360 - corner, {W, -H, 0}, 180 - corner}}) {
    const ZR_Bullet::Boundary b = ZR_Bullet::CalculateLen2TheBoundary({0, 0, 0}, c.angle, Rad(c.angle));
    EXPECT_VEC(b.point, c.point);
    EXPECT_NEAR(b.angle, c.newAngle, kEps) << c.angle;
    EXPECT_NEAR(b.len, std::hypot(W, H), 1e-2f);
  }
}

TEST_F(BulletTest, StraightUpBouncesOffTheTopWallAndBack) {
  ZR_Bullet* bullet = FireAt(1, 90, {0, 0, 0}, 10000);
  ASSERT_NE(bullet, nullptr);
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{0, 0, 0}));
  // 700 ms is exactly the 70 units to the top wall. Arriving already counts as the bounce, so the
  // angle is 270 while the bullet still stands on the wall.
  At(10700);
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{0, 70, 0}));
  EXPECT_NEAR(bullet->mPosAngle.z, 270, kEps);
  At(11400);
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{0, 0, 0}));
  At(12100);
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{0, -70, 0}));
  // The path length at the latest bounce: 70 up, then 140 down to the bottom wall.
  EXPECT_NEAR(bullet->mPosLen, 210, 1e-2f);
}

TEST_F(BulletTest, AnOldBulletStandsWhereItHasFlown) {
  // Born 3 s ago at 0 degrees: 124.44 to the right wall, then 175.56 back to the left.
  ZR_Bullet* bullet = FireAt(2, 0, {0, 0, 0}, 7000);
  // Fire itself places the bullet at the current clock, with no Update needed. 300 units flown
  // less 124.44 leaves 175.56, so x is 124.44 - 175.56 = -51.12.
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{W - (300 - W), 0, 0}));
  // mPosLen holds the path up to the last wall, not the 300 units flown in all.
  EXPECT_NEAR(bullet->mPosLen, W, kEps);
  EXPECT_NEAR(bullet->mPosAngle.z, 180, kEps);
  // The start is flattened onto the bullet plane.
  ZR_Bullet* high = FireAt(3, 90, {5, 0, -80}, 10000);
  EXPECT_VEC(high->mStartPos, (engine::Vector3{5, 0, 0}));
}

TEST_F(BulletTest, AClockMovedBackPutsTheBulletWhereAFreshOneWouldStand) {
  ZR_Bullet* bullet = FireAt(4, 90, {0, 0, 0}, 10000);
  At(11000);  // past the top wall
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{0, 40, 0}));
  // Only 30 units are flown now, less than the 70 stored at the bounce. The walk therefore has to
  // start over from the start position, and the angle returns from 270 to 90.
  At(10300);  // a shoal start moved the clock back
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{0, 30, 0}));
  EXPECT_NEAR(bullet->mPosAngle.z, 90, kEps);
  // The flown length would be negative here; the bullet must wait at its start, not move
  // backwards.
  At(9000);  // before its birth: at its start
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{0, 0, 0}));
}

TEST_F(BulletTest, AcrossTheTableTheAngleTurnsHalfARound) {
  struct Case {
    std::uint16_t chair;
    float angle;
    float flown;
  };
  // Chairs 2 and 3 get 180 added and chair 1 keeps its angle: 90 becomes 270 for chair 3. A sum of
  // 360 or more is expected as 0, for 180 + 180 as well as for 200 + 180.
  for (const Case& c : {Case{2, 180, 0}, Case{3, 90, 270}, Case{1, 90, 90}, Case{2, 200, 0}}) {
    // The ids come out as 300, 220, 200 and 320. They must differ, since Fire refuses an id that
    // is already flying.
    ZR_Bullet* bullet =
        FireAt(100 + c.chair * 10 + static_cast<std::uint32_t>(c.angle), c.angle, {0, 0, 0}, 10000, c.chair);
    EXPECT_NEAR(bullet->mAngle, c.flown, kEps) << c.chair << "/" << c.angle;
  }
}

TEST_F(BulletTest, OwnIdCache) {
  // With nothing cached the answer is 0, so 0 is not usable as an id.
  EXPECT_EQ(Bullets().GetBulletID(), 0u);
  CMD_S_BulletID ids;
  ids.bAdd = true;
  ids.dwCache[0] = 7;
  ids.dwCache[1] = 8;
  Bullets().AddMyBulletIDs(ids);
  EXPECT_EQ(Bullets().GetBulletID(), 7u);
  EXPECT_EQ(Bullets().GetBulletID(), 7u);  // the id stays cached
  ids.dwCache[0] = 9;
  ids.dwCache[1] = 0;
  // The 0 in the second slot is passed over, so only 9 is appended.
  Bullets().AddMyBulletIDs(ids);
  EXPECT_EQ(Bullets().mMyBulletIDs, (std::vector<std::uint32_t>{7, 8, 9}));
  ids.bAdd = false;
  ids.dwCache[0] = 20;
  Bullets().AddMyBulletIDs(ids);  // replaces
  EXPECT_EQ(Bullets().mMyBulletIDs, (std::vector<std::uint32_t>{20}));
  FireAt(20, 90, {0, 0, 0}, 10000);  // creating its bullet takes the id out
  EXPECT_EQ(Bullets().GetBulletID(), 0u);

  EXPECT_FALSE(Bullets().Fire(0, 20, 1, 0, 0, 10000, 100, {}, {}, 1));  // already flying
  EXPECT_EQ(Bullets().mPlayerBulletList.size(), 1u);
  // Must empty the id lookup along with the list, or GetBullet would still answer for 20.
  Bullets().DestroyAllBullet();
  EXPECT_TRUE(Bullets().mPlayerBulletList.empty());
  EXPECT_EQ(Bullets().GetBullet(20), nullptr);
}

TEST_F(BulletTest, ABulletDestroyedDuringTheWalkLetsTheNextWaitAFrame) {
  FireAt(1, 90, {0, 0, 0}, 10000);
  FireAt(2, 90, {10, 0, 0}, 10000);
  FireAt(3, 90, {20, 0, 0}, 10000);
  HitRoom::Instance().mHits = {1};
  Trace().clear();
  Bullets().Update();
  // Bullet 1 leaves the front of the list, 2 moves into its place, and the walk goes on with the
  // second place, which now holds 3. Bullet 2 is tested again from the next Update on.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Check:1", "Check:3"}));
  EXPECT_EQ(Bullets().GetBullet(1), nullptr);
  ASSERT_EQ(Bullets().mPlayerBulletList.size(), 2u);
  EXPECT_EQ(Bullets().mPlayerBulletList[0]->mBulletObjID, 2u);
  Trace().clear();
  Bullets().Update();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Check:2", "Check:3"}));
}

TEST_F(BulletTest, NoHitTestWhileTheFishTideShows) {
  FireAt(1, 90, {0, 0, 0}, 10000);
  InterimManager::Instance().mIsShow = true;
  Trace().clear();
  Bullets().Update();
  EXPECT_TRUE(TraceOf("Check").empty());
  // The manager is shared, so the flag is put back. The check above is an EXPECT, so a failure
  // still reaches this line.
  InterimManager::Instance().mIsShow = false;
}

TEST_F(BulletTest, LockFlights) {
  mFish->Add(50, 1, {0, 40, 0});
  // A fish nearer than the muzzle is hit at once.
  Trace().clear();
  // Measured from the cannon at y 0, the fish is at 40 and the muzzle at 50. The hit happens
  // inside Fire, which returns true although no bullet remains to be found.
  EXPECT_TRUE(Bullets().Fire(0, 1, 10, 90, 50, 10000, 100, {0, 50, 0}, {0, 0, 0}, 1));
  EXPECT_EQ(TraceOf("Hit"), (std::vector<std::string>{"Hit:1,50"}));
  EXPECT_EQ(Bullets().GetBullet(1), nullptr);

  // Otherwise it flies at the fish and hits it on arrival.
  ZR_Bullet* bullet = FireAt(2, 90, {0, 0, 0}, 10000, 0, 50, {0, -10, 0});
  ASSERT_NE(bullet, nullptr);
  At(10200);
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{0, 20, 0}));
  Trace().clear();
  At(10400);
  Bullets().Update();
  EXPECT_EQ(TraceOf("Hit"), (std::vector<std::string>{"Hit:2,50"}));
  // On its way a locked bullet is not tested against other fish.
  EXPECT_TRUE(TraceOf("Check").empty());
  EXPECT_EQ(Bullets().GetBullet(2), nullptr);

  // A lock target that dies turns the bullet straight from where it is, from now.
  mFish->Add(60, 1, {100, 0, 0});
  bullet = FireAt(3, 0, {0, 0, 0}, 10400, 0, 60, {0, -10, 0});
  At(10700);
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{30, 0, 0}));
  mFish->GetFish(60)->mFishStatu = ZR_EFishStatu::InDeath;
  At(10800);
  // The bullet finds its fish dead and starts anew from its last placed position, 30, with birth
  // time 10800. The 100 ms since the last update add nothing. By 11000 it has flown 200 ms more
  // and stands at 50.
  Bullets().Update();
  EXPECT_EQ(bullet->mLockFishObjID, ZR_Bullet::NO_LOCK);
  EXPECT_EQ(bullet->mProduceTime, 10800);
  EXPECT_VEC(bullet->mStartPos, (engine::Vector3{30, 0, 0}));
  At(11000);
  Bullets().Update();
  EXPECT_VEC(bullet->CurrentPos(), (engine::Vector3{50, 0, 0}));

  // A lock on a fish already gone is no lock.
  bullet = FireAt(4, 90, {0, 0, 0}, 11000, 0, 99);
  // A lock refused at firing leaves 0, while one dropped in flight is checked against NO_LOCK.
  EXPECT_EQ(bullet->mLockFishObjID, 0u);
}

TEST_F(BulletTest, UnlockOnRequest) {
  mFish->Add(50, 1, {0, 100, 0});
  ZR_Bullet* bullet = FireAt(1, 90, {0, 0, 0}, 10000, 1, 50, {0, -10, 0});
  At(10300);
  Bullets().Update();
  Bullets().UnLockLockBullet(0);  // another chair's bullets stay locked
  EXPECT_EQ(bullet->mLockFishObjID, 50u);
  Bullets().UnLockLockBullet(1);
  EXPECT_EQ(bullet->mLockFishObjID, ZR_Bullet::NO_LOCK);
  // Unlocking makes the present position the new start: 300 ms of flight, so y is 30.
  EXPECT_VEC(bullet->mStartPos, (engine::Vector3{0, 30, 0}));
}

TEST_F(BulletTest, SeatGeometry) {
  struct Case {
    std::uint16_t chair, myChair;
    int index;
  };
  // Seen from chair 0 or 1, the index is the chair. From 2 or 3 the table is turned by two places,
  // (chair + 2) % 4: chair 3 seen from 2 gives 5 % 4 = 1. IndexToChair must undo this for the same
  // viewer.
  for (const Case& c :
       {Case{0, 0, 0}, Case{3, 1, 3}, Case{0, 2, 2}, Case{3, 2, 1}, Case{2, 3, 0}, Case{1, 3, 3}}) {
    EXPECT_EQ(ZR_BulletManager::ChairToIndex(c.chair, c.myChair), c.index) << c.chair << "/" << c.myChair;
    EXPECT_EQ(ZR_BulletManager::IndexToChair(c.index, c.myChair), c.chair);
  }
  EXPECT_VEC(ZR_BulletManager::SeatToPos(0, 2), ZR_BulletManager::SITPOS[2]);
  EXPECT_VEC(ZR_BulletManager::SeatToPos(1, 0), (engine::Vector3{58, -58.5f, -80}));
  EXPECT_FLOAT_EQ(ZR_BulletManager::SeatToAngle(3, 1, 40), 40);
  // A turned view shifts the angle by half a turn, down for index 1 (40 - 180) and up for index 2
  // (40 + 180). The result is not brought into 0 to 360.
  EXPECT_FLOAT_EQ(ZR_BulletManager::SeatToAngle(3, 2, 40), -140);
  EXPECT_FLOAT_EQ(ZR_BulletManager::SeatToAngle(0, 2, 40), 220);
}

}  // namespace
}  // namespace basetest
