// The bullet, muzzle-fire and net pools and the fire and net recycle behaviours.

#include <gtest/gtest.h>

#include "tables/ZR_CannonTypeConfig.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "fx/EffectTest.h"
#include "fx/ZR_BulletEffectManager.h"
#include "fx/ZR_BulletFireEffectManager.h"
#include "fx/ZR_BulletFireRecycle.h"
#include "fx/ZR_BulletNetEffectManager.h"
#include "fx/ZR_BulletNetRecycle.h"

namespace {

using fxtest::EffectTest;

class BulletPoolTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    ZR_BulletEffectManager::Instance().Initialize();
  }
  static ZR_BulletEffectManager& Bullets() { return ZR_BulletEffectManager::Instance(); }
  static ZR_BulletFireEffectManager& Fires() { return ZR_BulletFireEffectManager::Instance(); }
  static ZR_BulletNetEffectManager& Nets() { return ZR_BulletNetEffectManager::Instance(); }
  // A shown effect object named as the seat names it: its cannon type text.
  static engine::GameObject& Shown(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent);
  }
};

TEST_F(BulletPoolTest, ObjectsComeBackInTheOrderTheyWereReturned) {
  engine::GameObject& a = Shown("1");
  engine::GameObject& b = Shown("1");
  Fires().Recycle(&a);
  Fires().Recycle(&b);
  EXPECT_FALSE(a.GetActiveSelf());
  EXPECT_FALSE(b.GetActiveSelf());
  EXPECT_EQ(Fires().GetGameObjObj("1"), &a);
  EXPECT_EQ(Fires().GetGameObjObj("1"), &b);
  EXPECT_EQ(Fires().GetGameObjObj("1"), nullptr);  // the list is empty now: nothing, no failure

  engine::GameObject& c = Shown("Bullet_7");
  engine::GameObject& d = Shown("Bullet_8");
  Bullets().Recycle("12", &c);  // bullets go by the name their owner gives, not their own
  Bullets().Recycle("12", &d);
  EXPECT_EQ(Bullets().GetGameObjObj("Bullet_7"), nullptr);
  EXPECT_EQ(Bullets().GetGameObjObj("12"), &c);
  EXPECT_EQ(Bullets().GetGameObjObj("12"), &d);
}

TEST_F(BulletPoolTest, ANetUnderAnotherNameIsNeverHandedOutForTheCannonType) {
  engine::GameObject& net = Shown("NetEffect(Clone)");
  Nets().Recycle(&net);
  EXPECT_EQ(Nets().GetGameObjObj("3"), nullptr);
  EXPECT_EQ(Nets().mCachObjs.Count("NetEffect(Clone)"), 1u);
  EXPECT_EQ(Nets().GetGameObjObj("unknown"), nullptr);
}

TEST_F(BulletPoolTest, NothingOrANamelessObjectIsIgnored) {
  engine::GameObject& nameless = Shown("");
  Fires().Recycle(nullptr);
  Fires().Recycle(&nameless);
  Nets().Recycle(&nameless);
  Bullets().Recycle("1", nullptr);
  EXPECT_TRUE(nameless.GetActiveSelf());
  EXPECT_EQ(Fires().mCachObjs.Count(""), 0u);
  EXPECT_EQ(Nets().mCachObjs.Count(""), 0u);
  EXPECT_EQ(Bullets().mCachObjs.Count("1"), 0u);
}

TEST_F(BulletPoolTest, ClearDuringAVolleyDestroysOnlyPooledObjects) {
  engine::GameObject& pooledBullet = Shown("Bullet_1");
  engine::GameObject& pooledFire = Shown("2");
  engine::GameObject& pooledNet = Shown("2");
  Bullets().Recycle("2", &pooledBullet);
  Fires().Recycle(&pooledFire);
  Nets().Recycle(&pooledNet);
  engine::Ref<engine::GameObject> bulletRef(pooledBullet), fireRef(pooledFire), netRef(pooledNet);
  engine::GameObject& flyingFire = Shown("2");  // still showing when the room clears
  engine::GameObject& flyingNet = Shown("2");

  Bullets().Clear();  // clears the fire and net pools too

  EXPECT_FALSE(bulletRef);
  EXPECT_FALSE(fireRef);
  EXPECT_FALSE(netRef);
  EXPECT_FALSE(Bullets().mCachObjs.HasMap());
  EXPECT_FALSE(Fires().mCachObjs.HasMap());
  EXPECT_FALSE(Nets().mCachObjs.HasMap());
  EXPECT_TRUE(flyingFire.GetActiveSelf());

  Fires().Recycle(&flyingFire);  // comes back afterwards into a fresh map
  Nets().Recycle(&flyingNet);
  EXPECT_EQ(Fires().GetGameObjObj("2"), &flyingFire);
  EXPECT_EQ(Nets().GetGameObjObj("2"), &flyingNet);
}

TEST_F(BulletPoolTest, InitializeAndUpdateReachTheEffectPools) {
  Bullets().Clear();
  EXPECT_FALSE(Fires().mCachObjs.HasMap());
  Bullets().Initialize();
  Bullets().Update();
  EXPECT_TRUE(Bullets().mCachObjs.HasMap());
  EXPECT_TRUE(Fires().mCachObjs.HasMap());
  EXPECT_TRUE(Nets().mCachObjs.HasMap());
}

// A pooled object that went with the room's tree while it waited (returned after a clear, say)
// is skipped and dropped, so the getter makes a new one instead of handing out a dead object.
TEST_F(BulletPoolTest, APooledObjectDestroyedWithItsParentIsNeverHandedOut) {
  engine::GameObject& room = engine::GameObject::Create("Room");
  engine::GameObject& gone = Shown("5", &room);
  engine::GameObject& pending = Shown("5", &room);
  engine::GameObject& kept = Shown("5");
  Fires().Recycle(&gone);
  Fires().Recycle(&pending);
  Fires().Recycle(&kept);
  engine::DestroyImmediate(&gone);
  engine::Destroy(&pending);  // asked for this frame, not yet done
  EXPECT_EQ(Fires().GetGameObjObj("5"), &kept);
  EXPECT_EQ(Fires().mCachObjs.Count("5"), 0u);

  engine::GameObject& bullet = Shown("Bullet_3", &room);
  Bullets().Recycle("5", &bullet);
  engine::DestroyImmediate(&room);
  EXPECT_EQ(Bullets().GetGameObjObj("5"), nullptr);

  WriteBuiltin("Bullet/BulletEffect/5.prefab", R"({"name": "Bullet5"})");
  engine::GameObject* fresh = ZR_CannonTypeConfigManager::GetBulletObj(5);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
  EXPECT_EQ(fresh->GetName(), "Bullet5");
}

// Fire and net objects made from their templates return by themselves after ShowTime seconds
// of real time, on every activation.
TEST_F(BulletPoolTest, RecycleBehavioursReturnTheirObjectAfterShowTimeEachTimeItShows) {
  WriteBuiltin("Bullet/FireEffect/3.prefab",
               R"({"name": "Fire", "components": [{"kind": "ZR_BulletFireRecycle", "ShowTime": 0.5}]})");
  WriteBuiltin("Bullet/NetEffect/3.prefab",
               R"({"name": "Net", "components": [{"kind": "ZR_BulletNetRecycle", "ShowTime": 1}]})");
  engine::GameObject* fire = ZR_CannonTypeConfigManager::GetFireObj(3);
  engine::GameObject* net = ZR_CannonTypeConfigManager::GetNetObj(3, false);
  ASSERT_NE(fire, nullptr);
  ASSERT_NE(net, nullptr);
  ASSERT_NE(fire->GetComponent<ZR_BulletFireRecycle>(), nullptr);
  EXPECT_FLOAT_EQ(fire->GetComponent<ZR_BulletFireRecycle>()->ShowTime, 0.5f);
  fire->SetName("3");
  net->SetName("3");

  // The behaviours first run in the frame that ends at 0.25 s, which sets their end again.
  Frames(2, 0.25);  // 0.5 s
  EXPECT_TRUE(fire->GetActiveSelf());
  Frames(1, 0.25);  // 0.75 s
  EXPECT_FALSE(fire->GetActiveSelf());
  EXPECT_TRUE(net->GetActiveSelf());
  EXPECT_EQ(Fires().mCachObjs.Count("3"), 1u);
  Frames(1, 0.25);
  EXPECT_TRUE(net->GetActiveSelf());
  Frames(1, 0.25);  // 1.25 s
  EXPECT_FALSE(net->GetActiveSelf());
  EXPECT_EQ(Nets().mCachObjs.Count("3"), 1u);

  // Shown again: the pool hands it out and it stays ShowTime from this activation.
  ASSERT_EQ(ZR_CannonTypeConfigManager::GetFireObj(3), fire);
  fire->SetActive(true);
  Frames(1, 0.25);
  EXPECT_TRUE(fire->GetActiveSelf());
  Frames(1, 0.2);
  EXPECT_TRUE(fire->GetActiveSelf());
  Frames(1, 0.05);
  EXPECT_FALSE(fire->GetActiveSelf());
  EXPECT_EQ(ZR_CannonTypeConfigManager::GetFireObj(3), fire);

  // The scaled clock does not count: with time stopped the object still returns on time.
  ASSERT_EQ(ZR_CannonTypeConfigManager::GetNetObj(3, false), net);
  engine::Time::SetTimeScale(0);
  net->SetActive(true);
  Frames(4, 0.25);
  EXPECT_FALSE(net->GetActiveSelf());
  engine::Time::SetTimeScale(1);
}

TEST_F(BulletPoolTest, ABehaviourThatNeverBecameActiveNeverReturns) {
  ZR_BulletNetRecycle never;
  EXPECT_GE(never.mEndTime, 3.0e38);
  engine::GameObject& holder = engine::GameObject::Create("3");
  holder.SetActive(false);
  auto& recycle = holder.AddComponent<ZR_BulletNetRecycle>();
  recycle.ShowTime = 0.1f;
  Frames(5, 0.1);
  EXPECT_EQ(Nets().mCachObjs.Count("3"), 0u);
}

}  // namespace
