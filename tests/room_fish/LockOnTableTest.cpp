// The lock skill's target on the table's own scene (the battle scene's builder, its fish and
// bullet cameras): the choice skips fish outside the field, and a bullet locked on the chosen
// fish flies to it and reports the hit.

#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomBattleScene.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room_fish/FishManagerKit.h"

namespace fishtest {
namespace {

class LockRoom : public AbstractBaseRoom<LockRoom> {
 public:
  void C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) override {
    Trace().push_back("Hit " + std::to_string(bullet.mBulletObjID) + " " + std::to_string(fishID));
  }
};

class LockOnTableTest : public FishManagerTest {
 protected:
  void SetUp() override {
    FishManagerTest::SetUp();
    RoomBattleScene::Build();
    engine::GameObject* battle = engine::SceneManager::FindObject("RoomBattle");
    ASSERT_NE(battle, nullptr);
    auto camera = [&](const char* root) {
      return battle->FindChild(root)->FindChild("Camera")->GetComponent<engine::Camera>();
    };
    LockRoom& room = LockRoom::Instance();
    room.fishCamera(camera("FishRoot"));
    room.bulletCamera(camera("BulletRoot"));
    room.fishRoot(battle->FindChild("FishRoot"));
    room.bulletRoot(battle->FindChild("BulletRoot"));
    room.sceneEffectRoot(battle->FindChild("SceneEffectRoot"));
    RoomPlayPhase::Instance().mCurrentRoom = &room;
    ZR_Fish::FishCamera() = room.fishCamera();
    ZR_Fish::BulletCamera() = room.bulletCamera();
    Fish().mFishRoot = room.fishRoot();
  }
  ZR_Fish* Swim(std::uint32_t id, int fishID, engine::Vector3 offset) {
    return Fish().CreateFish(0, 0, id, fishID, 1, offset, 1, Fish().mFishRoot.Get(), 1, nullptr, 0, false);
  }
};

TEST_F(LockOnTableTest, TheLockSkillPicksAFishInViewAndALockedBulletReachesIt) {
  // Fish 2 has the better lock level but swims above the top wall; fish 1 swims in view.
  ASSERT_NE(Swim(500, 2, {0, 100, 0}), nullptr);
  ASSERT_NE(Swim(501, 1, {-50, 20, 0}), nullptr);
  Frame(1000);
  EXPECT_TRUE(Fish().GetFish(500)->IsOut());
  EXPECT_FALSE(Fish().GetFish(501)->IsOut());
  const std::uint32_t target = Fish().GetSkillLockFish();
  ASSERT_EQ(target, 501u);

  ZR_BulletManager& bullets = ZR_BulletManager::Instance();
  ASSERT_TRUE(bullets.Fire(0, 9, 10, 90, target, 1000, 100, {-60, -50, 0}, {-60.4f, -58.5f, -80}, 1));
  ZR_Bullet* bullet = bullets.GetBullet(9);
  ASSERT_NE(bullet, nullptr);
  Trace().clear();
  for (std::int64_t t = 1050; t <= 3000 && bullets.GetBullet(9); t += 50) {
    Frame(t);
    bullets.Update();
    if (bullets.GetBullet(9)) {
      EXPECT_EQ(bullet->mLockFishObjID, target) << t;  // it keeps its lock all the way
    }
  }
  EXPECT_EQ(bullets.GetBullet(9), nullptr);
  std::vector<std::string> hits;
  for (const std::string& t : Trace())
    if (t.rfind("Hit ", 0) == 0) hits.push_back(t);
  EXPECT_EQ(hits, (std::vector<std::string>{"Hit 9 501"}));
}

TEST_F(LockOnTableTest, NoFishInViewIsNoTarget) {
  ASSERT_NE(Swim(500, 2, {0, 100, 0}), nullptr);
  ASSERT_NE(Swim(501, 1, {200, 0, 0}), nullptr);
  Frame(1000);
  EXPECT_EQ(Fish().GetSkillLockFish(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace fishtest
