// Bullets replayed with a birth time far in the past: they stand inside the field box, each
// frame moves them only by what they flew since the last one, and a long walk folded at once
// lands where the same bullet walked wall by wall, frame after frame, stands.

#include <gtest/gtest.h>

#include <cmath>

#include "FireKit.h"
#include "room/ZR_Bullet.h"
#include "room/ZR_BulletManager.h"

namespace basetest {
namespace {

constexpr float W = ZR_Bullet::MAX_WEIGHT;
constexpr float H = ZR_Bullet::MAX_HEIGHT;

class OldBulletTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    PlayGround({Ground(3, 3)}, 0);
    ZR_FishManager::Install<ScriptFish>();
  }
  ZR_BulletManager& Bullets() { return ZR_BulletManager::Instance(); }
  ZR_Bullet* FireAt(std::uint32_t id, float angle, engine::Vector3 start, std::int64_t born,
                    float speed = 100) {
    EXPECT_TRUE(Bullets().Fire(0, id, 10, angle, 0, born, speed, start, {0, -60, 0}, 1));
    return Bullets().GetBullet(id);
  }
  static void ExpectInsideTheBox(const ZR_Bullet& b, const std::string& what) {
    const engine::Vector3 p = b.CurrentPos();
    EXPECT_LE(std::fabs(p.x), W + 1e-3f) << what;
    EXPECT_LE(std::fabs(p.y), H + 1e-3f) << what;
    EXPECT_LE(std::fabs(b.mPos.x), W + 1e-3f) << what;
    EXPECT_LE(std::fabs(b.mPos.y), H + 1e-3f) << what;
  }
};

TEST_F(OldBulletTest, BornAtZeroAtTodaysClockItStandsInTheFieldAndFliesOnFromThere) {
  const std::int64_t now = 1700000000000;
  const float angles[] = {0, 90, 37, 143.5f, 200.5f, 300, 89.6f, 359.9f};
  std::uint32_t id = 1;
  At(now);
  for (float angle : angles) FireAt(id++, angle, {-10, -50, 0}, 0);
  for (int frame = 0; frame <= 60; ++frame) {
    std::vector<engine::Vector3> before;
    for (const auto& b : Bullets().mPlayerBulletList) before.push_back(b->CurrentPos());
    At(now + frame * 16);
    Bullets().Update();
    ASSERT_EQ(Bullets().mPlayerBulletList.size(), std::size(angles));
    for (std::size_t i = 0; i < before.size(); ++i) {
      const ZR_Bullet& b = *Bullets().mPlayerBulletList[i];
      const std::string what = "angle " + std::to_string(angles[i]) + ", frame " + std::to_string(frame);
      ExpectInsideTheBox(b, what);
      // 16 ms at speed 100: 1.6 units along the path, a bounce folding it back at most.
      const engine::Vector3 p = b.CurrentPos();
      EXPECT_LE(std::hypot(p.x - before[i].x, p.y - before[i].y), (frame ? 1.6f : 0) + 2e-2f) << what;
      const double flown = static_cast<double>(now + frame * 16) / 10;
      EXPECT_LE(b.mPosLen, flown + 1e-3) << what;
      EXPECT_GT(b.mPosLen, flown - 400) << what;  // the last wall lies within one crossing
    }
  }
}

TEST_F(OldBulletTest, AFoldedWalkLandsWhereTheFrameByFrameWalkStands) {
  // 120 s at speed 100: about a hundred walls, far past the walls walked one by one.
  const std::int64_t born = 10000;
  const std::int64_t end = born + 120000;
  const float angles[] = {37, 143, 200.5f, 300, 89.6f, 180, 12};
  At(born);
  std::uint32_t id = 1;
  for (float angle : angles) FireAt(id++, angle, {5, -20, 0}, born);
  for (std::int64_t t = born; t <= end; t += 50) {
    At(t);
    Bullets().Update();
  }
  ASSERT_EQ(Bullets().mPlayerBulletList.size(), std::size(angles));
  id = 100;
  for (std::size_t i = 0; i < std::size(angles); ++i) {
    const ZR_Bullet& walked = *Bullets().mPlayerBulletList[i];
    const ZR_Bullet* folded = FireAt(id++, angles[i], {5, -20, 0}, born);
    ASSERT_NE(folded, nullptr);
    const std::string what = "angle " + std::to_string(angles[i]);
    EXPECT_NEAR(folded->CurrentPos().x, walked.CurrentPos().x, 0.05f) << what;
    EXPECT_NEAR(folded->CurrentPos().y, walked.CurrentPos().y, 0.05f) << what;
    EXPECT_NEAR(folded->mPosAngle.z, walked.mPosAngle.z, 1e-2f) << what;
    EXPECT_NEAR(folded->mPosLen, walked.mPosLen, 0.05) << what;
  }
}

TEST_F(OldBulletTest, ALongWalkEndsOnAWallWithTheAngleAfterIt) {
  // Straight up from the centre: the top and bottom walls in turn, every 140 units.
  const ZR_Bullet::Segment up = ZR_Bullet::CalculateNextPoint(140.0 * 1000 + 100, {0, 0, 0}, 90, 0);
  EXPECT_NEAR(up.pos.x, 0, 1e-4f);
  // Walls at 70, 210, 350, ...: the 1001st, at 140070, is a top one again.
  EXPECT_NEAR(up.pos.y, H, 1e-4f);
  EXPECT_NEAR(up.angle, 270, 1e-4f);
  EXPECT_NEAR(up.posLen, 70 + 140.0 * 1000, 1e-3);
  // An endless distance leaves the walk where it stands.
  const ZR_Bullet::Segment inf = ZR_Bullet::CalculateNextPoint(INFINITY, {1, 2, 0}, 30, 0);
  EXPECT_TRUE(std::isfinite(inf.pos.x) && std::isfinite(inf.pos.y));
  EXPECT_LE(std::fabs(inf.pos.x), W + 1e-3f);
  EXPECT_LE(std::fabs(inf.pos.y), H + 1e-3f);
}

}  // namespace
}  // namespace basetest
