/*
 * Checks the model pool, which keeps two stores by template name: recycled models waiting for
 * reuse, and the loaded templates that new copies are made from. Models come out in the order they
 * went in, and those destroyed along with a parent are passed over. A template is looked up once,
 * and a failed lookup is remembered too. The preload needs a running SceneMain as its host and
 * loads one template per frame, so those cases start the entry object first and then count frames.
 */
#include "room/fish/ZR_FishObjectPoolManager.h"

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroundFishTypeConfig.h"
#include "room/RoomPlayPhase.h"
#include "room_fish/FishTestKit.h"
#include "support/TestSandbox.h"

namespace fishtest {
namespace {

constexpr const char* MODEL_1 = "FishRes/NewPrefab/1";
// The mirrored model of type 2, the only type here with a mirrored file.
constexpr const char* MODEL_2_INV = "FishRes/NewPrefab/2_Inv";

class FishPoolTest : public FishTest {
 protected:
  // The ground table gives ground 1 the types 1 and 2 and ground 2 the type 3. The base SetUp
  // comes first, since the tables and model files are put into the sandbox it prepares.
  void SetUp() override {
    FishTest::SetUp();
    PutStandardTables();
    Put<ZR_GroundFishTypeConfigManager>(std::vector<ZR_GroundFishTypeConfig>{{1, 1}, {1, 2}, {2, 3}});
    for (const char* model : {"1", "2", "2_Inv"}) WriteModel(model);
  }
  static ZR_FishObjectPoolManager& Pool() { return ZR_FishObjectPoolManager::Instance(); }
  // The entry object, host of the background preload.
  void StartEntryObject() {
    GLOBAL::ShowSplashCompeny = false;
    engine::testing::PointStartUpAtNoServer();  // its update reaches no server
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    // The entry object needs one frame before SceneMain::Instance is checked.
    Frames(1);
    ASSERT_NE(SceneMain::Instance(), nullptr);
    // Called after that first frame, so the test tables are the ones in force when a preload
    // starts.
    UseTestTables();
  }
};

// Recycling a null model adds no entry, which the count of 2 shows. A lookup on an empty or
// unknown name returns null, and making a copy is left to the caller.
TEST_F(FishPoolTest, ModelsComeBackOldestFirstPerTemplate) {
  engine::GameObject& a = engine::GameObject::Create("a");
  engine::GameObject& b = engine::GameObject::Create("b");
  engine::GameObject& c = engine::GameObject::Create("c");
  engine::GameObject& holder = engine::GameObject::Create("holder");
  b.SetParent(&holder);
  Pool().FishRecycle("X", &a);
  Pool().FishRecycle("X", &b);
  Pool().FishRecycle("Y", &c);
  Pool().FishRecycle("X", nullptr);
  EXPECT_EQ(Pool().PooledCount("X"), 2u);
  EXPECT_FALSE(a.GetActiveSelf());
  EXPECT_EQ(b.GetParent(), &holder) << "a recycled model stays where it was";

  EXPECT_EQ(Pool().GetFishObj("X"), &a);
  EXPECT_EQ(Pool().GetFishObj("X"), &b);
  EXPECT_EQ(Pool().GetFishObj("X"), nullptr);
  EXPECT_EQ(Pool().GetFishObj("Y"), &c);
  EXPECT_EQ(Pool().GetFishObj("Z"), nullptr);
}

TEST_F(FishPoolTest, AModelThatWentWithItsNodeIsSkipped) {
  engine::GameObject& group = engine::GameObject::Create("Group_1_100");
  engine::GameObject& gone = engine::GameObject::Create("100", &group);
  engine::GameObject& kept = engine::GameObject::Create("101");
  Pool().FishRecycle(MODEL_1, &gone);
  Pool().FishRecycle(MODEL_1, &kept);
  // Takes the child with it at once, so the oldest entry in the pool is dead when the lookup
  // reaches it.
  engine::DestroyImmediate(&group);
  EXPECT_EQ(Pool().GetFishObj(MODEL_1), &kept);

  // With only dead entries the lookup makes a new copy of the template.
  engine::GameObject& group2 = engine::GameObject::Create("Group_1_200");
  Pool().FishRecycle(MODEL_1, &engine::GameObject::Create("200", &group2));
  engine::DestroyImmediate(&group2);
  std::string name;
  engine::GameObject* fresh = ZR_FishTypeCfgManager::GetGroundFishObj(1, false, false, name);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(name, MODEL_1);
  EXPECT_EQ(fresh->GetName(), "Fish");
  // The dead entry was removed on the way and the new copy is not counted, as it is in use.
  EXPECT_EQ(Pool().PooledCount(MODEL_1), 0u);
}

TEST_F(FishPoolTest, TemplatesAreLoadedOnceAndKeptEvenWhenMissing) {
  const engine::GameObject* source = Pool().GetFishObjSource(MODEL_1);
  ASSERT_NE(source, nullptr);
  EXPECT_NE(source->GetComponent<engine::BoxCollider>(), nullptr);
  // With the source gone, only a stored template can still answer the next call.
  RemoveBuiltin("FishRes/NewPrefab/1.prefab");
  EXPECT_EQ(Pool().GetFishObjSource(MODEL_1), source) << "kept, not loaded again";

  EXPECT_EQ(Pool().GetFishObjSource("FishRes/NewPrefab/9"), nullptr);
  // Having a source means that the lookup was made, not that it found a model.
  EXPECT_TRUE(Pool().HasSource("FishRes/NewPrefab/9"));
  // Written too late: the empty result is already stored, so the type stays without a model until
  // the pool is cleared.
  WriteModel("9");
  EXPECT_EQ(Pool().GetFishObjSource("FishRes/NewPrefab/9"), nullptr) << "stored as an empty template";
  std::string name;
  EXPECT_EQ(ZR_FishTypeCfgManager::GetGroundFishObj(3, false, false, name), nullptr);
  EXPECT_TRUE(Logged("GroundFishObj Not Found!fishType:3"));
}

TEST_F(FishPoolTest, ClearDestroysThePooledModelsAndForgetsTheTemplates) {
  engine::GameObject& a = engine::GameObject::Create("a");
  engine::Ref<engine::GameObject> ref(&a);
  Pool().FishRecycle(MODEL_1, &a);
  ASSERT_NE(Pool().GetFishObjSource(MODEL_1), nullptr);
  Pool().Clear();
  // Checked without a frame in between, so the destruction must not be deferred.
  EXPECT_FALSE(ref) << "destroyed at once";
  EXPECT_EQ(Pool().PooledCount(MODEL_1), 0u);
  EXPECT_FALSE(Pool().HasSource(MODEL_1));
  EXPECT_EQ(TraceCount("EnterEffect.Clear"), 1);
}

// Start clears the old stores before it looks at the ground, so the clear is traced even though
// ground 0 starts nothing.
TEST_F(FishPoolTest, StartWithoutAGroundPreloadsNothing) {
  StartEntryObject();
  RoomPlayPhase::Instance().mGroundID = 0;
  Pool().Start();
  Frames(3);
  EXPECT_FALSE(Pool().HasSource(MODEL_1));
  EXPECT_EQ(TraceCount("EnterEffect.Clear"), 1);
  EXPECT_EQ(TraceCount("EnterEffect.Start 0"), 0);
}

// Start itself loads no template; the first comes with the next frame and the second with the one
// after. Type 3 belongs to ground 2 and is not part of this run.
TEST_F(FishPoolTest, StartPreloadsTheGroundsTemplatesOneByOne) {
  StartEntryObject();
  RoomPlayPhase::Instance().mGroundID = 1;
  RoomPlayPhase::Instance().mMyChairID = 2;  // across the table: mirrored models where they exist
  Pool().Start();
  EXPECT_EQ(TraceCount("EnterEffect.Start 1"), 1);
  EXPECT_FALSE(Pool().HasSource(MODEL_1));
  Frames(1);
  EXPECT_TRUE(Pool().HasSource(MODEL_1));
  EXPECT_FALSE(Pool().HasSource(MODEL_2_INV));
  Frames(1);
  EXPECT_TRUE(Pool().HasSource(MODEL_2_INV));
  EXPECT_FALSE(Pool().HasSource("FishRes/NewPrefab/2"));
  EXPECT_NE(Pool().GetFishObjSource(MODEL_2_INV), nullptr);
}

// Stops after the first of two templates. If the preload lived on past Clear, the following frames
// would fill the emptied store again.
TEST_F(FishPoolTest, AClearEndsAPreloadStillRunning) {
  StartEntryObject();
  RoomPlayPhase::Instance().mGroundID = 1;
  Pool().Start();
  Frames(1);
  ASSERT_TRUE(Pool().HasSource(MODEL_1));
  Pool().Clear();
  Frames(3);
  EXPECT_FALSE(Pool().HasSource(MODEL_1));
  // The chair is not set to the far side here, so the plain name is the one that would have come
  // next.
  EXPECT_FALSE(Pool().HasSource("FishRes/NewPrefab/2"));
}

}  // namespace
}  // namespace fishtest
