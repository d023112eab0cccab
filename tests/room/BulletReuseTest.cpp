// Bullets taken again from the manager's pool: a shot after a hit reuses the gone bullet's
// object, which starts as a new one (no lock, fresh placement, its own id), and the id map
// answers for the new id only.

#include <gtest/gtest.h>

#include "FireKit.h"
#include "room/ZR_Bullet.h"
#include "room/ZR_BulletManager.h"

namespace basetest {
namespace {

class ReuseRoom : public AbstractBaseRoom<ReuseRoom> {
 public:
  bool CheckBulletHitFish(ZR_Bullet& bullet) override {
    for (std::uint32_t id : mHits)
      if (id == bullet.mBulletObjID) return true;
    return false;
  }
  void C_Hit_Fish(ZR_Bullet&, std::uint32_t) override {}
  std::vector<std::uint32_t> mHits;
};

class BulletReuseTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    PlayGround({Ground(3, 3)}, 0);
    Phase().mCurrentRoom = &ReuseRoom::Instance();
    mFish = &ZR_FishManager::Install<ScriptFish>();
    At(10000);
  }
  ZR_BulletManager& Bullets() { return ZR_BulletManager::Instance(); }
  ScriptFish* mFish = nullptr;
};

TEST_F(BulletReuseTest, AShotAfterAHitReusesTheGoneBulletAsANewOne) {
  mFish->Add(50, 1, {0, 100, 0});
  // A locked bullet with its own coin and chair, gone when its fish is caught.
  ASSERT_TRUE(Bullets().Fire(1, 7, 500, 45, 50, 9000, 80, {10, 10, 0}, {0, -60, 0}, 1));
  ZR_Bullet* first = Bullets().GetBullet(7);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->IsLocked());
  Bullets().DestroyBullet(first);
  ASSERT_EQ(Bullets().GetBullet(7), nullptr);
  Bullets().Update();  // the gone bullet joins the pool at the walk

  ASSERT_TRUE(Bullets().Fire(0, 8, 10, 90, 0, 10000, 100, {0, 0, 0}, {0, -60, 0}, 1));
  ZR_Bullet* second = Bullets().GetBullet(8);
  EXPECT_EQ(second, first);  // the same object, taken again
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->mBulletObjID, 8u);
  EXPECT_EQ(second->mChair, 0);
  EXPECT_EQ(second->mBulletFishCoin, 10);
  EXPECT_FALSE(second->IsLocked());
  EXPECT_FLOAT_EQ(second->mSpeed, 100);
  EXPECT_EQ(Bullets().GetBullet(7), nullptr);
  ASSERT_EQ(Bullets().mPlayerBulletList.size(), 1u);
  EXPECT_EQ(Bullets().mPlayerBulletList[0].get(), second);

  // It flies as a fresh bullet does: straight up from the start at the room clock.
  ReuseRoom::Instance().mHits.clear();
  At(10500);
  Bullets().Update();
  EXPECT_NEAR(second->CurrentPos().x, 0, 1e-3f);
  EXPECT_NEAR(second->CurrentPos().y, 50, 1e-2f);
}

TEST_F(BulletReuseTest, ReusedIdNodesKeepTheMapRightThroughManyShots) {
  // Many rounds of fire and hit: every live id is found, every gone one not.
  for (std::uint32_t round = 0; round < 20; ++round) {
    const std::uint32_t base = 100 + round * 10;
    for (std::uint32_t k = 0; k < 5; ++k)
      ASSERT_TRUE(Bullets().Fire(0, base + k, 10, 90, 0, 10000, 100, {static_cast<float>(k), 0, 0},
                                 {0, -60, 0}, 1));
    ReuseRoom::Instance().mHits = {base + 1, base + 3};
    Bullets().Update();
    EXPECT_EQ(Bullets().GetBullet(base + 1), nullptr);
    EXPECT_EQ(Bullets().GetBullet(base + 3), nullptr);
    for (std::uint32_t k : {0u, 2u, 4u}) {
      ZR_Bullet* b = Bullets().GetBullet(base + k);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->mBulletObjID, base + k);
    }
    for (std::uint32_t k : {0u, 2u, 4u}) Bullets().DestroyBullet(Bullets().GetBullet(base + k));
    EXPECT_TRUE(Bullets().mPlayerBulletList.empty());
    EXPECT_TRUE(Bullets().mPlayerBulletDic.empty());
  }
}

}  // namespace
}  // namespace basetest
