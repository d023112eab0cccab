// The table's scene as the room builds it: what each camera shows, where the fish plane lands on
// the bullet plane, where the shipped seat templates put the cannons, and the bullet-fish test
// through those cameras.

#include <gtest/gtest.h>

#include "FireKit.h"
#include "TableSceneKit.h"
#include "engine/Engine.h"

namespace basetest {
namespace {

// Each case calls LoadAndSeat first, since that loads the scene and binds the cameras it then
// projects points through. The projections cover the walls, the fish and the cannons, and the last
// case feeds the same cameras into the room's hit test. EXPECT_XY evaluates its point once and
// leaves z unchecked; its arguments must not use a variable called a, which the macro's own local
// would hide.
#define EXPECT_XY(actual, ex, ey, tol)                \
  do {                                                \
    const engine::Vector3 a = (actual);               \
    EXPECT_NEAR(a.x, (ex), (tol)) << #actual << " x"; \
    EXPECT_NEAR(a.y, (ey), (tol)) << #actual << " y"; \
  } while (0)

TEST_F(TableSceneTest, TheBulletCameraShowsTheFieldBox) {
  LoadAndSeat(0);
  EXPECT_XY(BulletCam().WorldToScreenPoint({W, H, 0}), 1280, 720, 0.5f);
  EXPECT_XY(BulletCam().WorldToScreenPoint({-W, -H, 0}), 0, 0, 0.5f);
  EXPECT_XY(BulletCam().ScreenToWorldPoint({640, 360, 0}), 0, 0, 1e-3f);
  // The nets and the cannons stand on the same plane.
  EXPECT_XY(Room().sceneEffectCamera()->WorldToScreenPoint({W, H, 0}), 1280, 720, 0.5f);
  EXPECT_XY(Room().cannonCamera()->WorldToScreenPoint({-W, H, 0}), 0, 720, 0.5f);
}

TEST_F(TableSceneTest, OnAFourToThreeScreenTheSideWallsStayAtTheEdges) {
  // The size has to be set before Init, which derives the camera scale from it, and the room's
  // load then applies that scale. 1280x720 is 16:9, so 4:3 gives (16/9) / (4/3) = 4/3.
  engine::Application::screenWidth = 1024;
  engine::Application::screenHeight = 768;
  Phase().Init();
  ASSERT_NEAR(Phase().mCameraScale, 4.0f / 3.0f, 1e-5f);
  LoadAndSeat(0);
  // The half-height grows by 4/3 so that the half-width, H * 4/3 * 4/3 = H * 16/9, is still W.
  EXPECT_NEAR(BulletCam().mOrthographicSize, H * 4 / 3, 1e-3f);
  EXPECT_NEAR(BulletCam().WorldToScreenPoint({W, 0, 0}).x, 1024, 0.5f);
  EXPECT_NEAR(BulletCam().WorldToScreenPoint({-W, 0, 0}).x, 0, 0.5f);
  // The screen is taller than the box: the top and bottom walls stand inside it.
  const float top = BulletCam().WorldToScreenPoint({0, H, 0}).y;
  // The wall lands near 384 + 384 * 3/4 = 672, between the screen's middle and its top edge.
  EXPECT_GT(top, 384);
  EXPECT_LT(top, 768);
}

TEST_F(TableSceneTest, TheFishPlaneLandsOnTheBulletPlane) {
  LoadAndSeat(0);
  EXPECT_FALSE(FishCam().mOrthographic);
  EXPECT_XY(OnBulletPlane({50, 20, 0}), 50, 20, 0.01f);
  EXPECT_XY(OnBulletPlane({-100, -60, 0}), -100, -60, 0.01f);

  ScriptFish& fishes = ZR_FishManager::Install<ScriptFish>();
  struct Case {
    engine::Vector3 pos;
    bool out;
  };
  // The cases bracket the limits: x turns out between 124 and 125, y between 69 and 70.5.
  const Case cases[] = {{{50, 20, 0}, false},
                        {{-100, -60, 0}, false},
                        {{125, 0, 0}, true},
                        {{0, -70.5f, 0}, true},
                        {{124, 69, 0}, false}};
  std::uint32_t id = 500;
  for (const Case& c : cases) {
    ZR_Fish& fish = fishes.Add(id++, 1, c.pos);
    EXPECT_EQ(fish.IsOut(), c.out) << c.pos.x << "," << c.pos.y;
  }
}

TEST_F(TableSceneTest, EachSeatTemplatePutsItsCannonAtItsSeat) {
  // Chairs 0 and 2 sit on opposite sides, so both orientations of the view are covered.
  for (std::uint16_t myChair : {std::uint16_t{0}, std::uint16_t{2}}) {
    LoadAndSeat(myChair);
    for (std::uint16_t chair = 0; chair < 4; ++chair) {
      RoomPlayer& seat = Seat(chair);
      ASSERT_EQ(seat.mChair, chair);
      const int index = ZR_BulletManager::ChairToIndex(chair, myChair);
      ASSERT_EQ(seat.mShowIndex, index);
      const engine::Vector3 onPlane =
          ZR_BulletManager::MapBetween(Room().cannonCamera(), &BulletCam(), seat.CannonRootPos());
      const engine::Vector3 sit = ZR_BulletManager::SITPOS[static_cast<std::size_t>(index)];
      SCOPED_TRACE("chair " + std::to_string(chair) + ", mine " + std::to_string(myChair));
      EXPECT_XY(onPlane, sit.x, sit.y, 2);
    }
    // Leaving lets the next pass load and seat the table again from another chair.
    Room().Leave();
    StepFor(2);
  }
}

TEST_F(TableSceneTest, ABulletOverAFishHitsItThroughTheCameras) {
  LoadAndSeat(0);
  RecRoomSocket& socket = RoomSocketManager::Install<RecRoomSocket>();
  ScriptFish& fishes = ZR_FishManager::Install<ScriptFish>();
  FishModel(*fishes.Add(77, 1, {50, 20, 0}).mModel);
  At(20000);
  ZR_BulletManager& bullets = ZR_BulletManager::Instance();
  ASSERT_TRUE(bullets.Fire(0, 10, 10, 90, 0, 20000, 100, {50, 20, 0}, {-60.4f, -58.5f, -80}, 1));
  // Same shot as bullet 10 but for its id and its place, which is well clear of the fish's 16 by 8
  // box.
  ASSERT_TRUE(bullets.Fire(0, 11, 10, 90, 0, 20000, 100, {-50, -20, 0}, {-60.4f, -58.5f, -80}, 1));
  EXPECT_TRUE(Room().CheckBulletHitFish(*bullets.GetBullet(10)));
  ASSERT_EQ(socket.mSent.size(), 1u);
  // The record is little-endian: 50 x 100 = 5000 = 0x1388 is sent as 88 13.
  EXPECT_EQ(socket.mSent[0].what, "HitFish");
  // Bullet 10, fish 77 at (50, 20, 0) x 100.
  EXPECT_EQ(Hex(socket.mSent[0].bytes), "0A 00 00 00 4D 00 00 00 88 13 00 00 D0 07 00 00 00 00 00 00");
  EXPECT_FALSE(Room().CheckBulletHitFish(*bullets.GetBullet(11)));
  EXPECT_EQ(socket.mSent.size(), 1u);
}

}  // namespace
}  // namespace basetest
