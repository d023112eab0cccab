// Death effects, skill-use effects and death sounds, with recording room cameras.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishTypeCfg.h"
#include "engine/Engine.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/AutoDestroy.h"
#include "fx/EffectTest.h"
#include "fx/ZR_FishDeadEffectManager.h"
#include "fx/ZR_FishDeadSoundManager.h"

namespace {

using Entry = ZR_FishDeadEffectManager::DeadEffect;

// Fills just the two fields that the death effects are tested on; the rest keep their defaults.
ZR_FishCfg Fish(int id, std::string deadEffect) {
  ZR_FishCfg f;
  f.FishID = id;
  f.DeadEffect = std::move(deadEffect);
  return f;
}

class DeadEffectTest : public fxtest::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    // Templates by their lower-cased names; both carry the duration in their AutoDestroy.
    WriteBuiltin("boom.prefab", R"({"name": "Boom", "scale": [2, 2, 2], "rotation": [0, 0, 30],
      "components": [{"kind": "AutoDestroy", "Time": 0.5}]})");
    // The pearl version lasts 1 s against 0.5 s for the plain one, so an entry's show time tells
    // which template it was made from.
    WriteBuiltin("boom_zhenzhu.prefab", R"({"name": "Pearl", "components": [{"kind": "AutoDestroy", "Time": 1}]})");
    WriteBuiltin("OldEffects/SkillUseEffect/JiaSuUseEffect1.prefab",
                 R"({"name": "JiaSu", "components": [{"kind": "AutoDestroy", "Time": 0.75}]})");
    WriteBuiltin("OldEffects/SkillUseEffect/SuoDingUseEffect1.prefab", R"({"name": "SuoDing"})");
    WriteBuiltin("OldEffects/SkillUseEffect/BingDongUseEffect1.prefab", R"({"name": "BingDong"})");
    WriteBuiltin("OldEffects/SkillUseEffect/KuangBaoUseEffect1.prefab", R"({"name": "KuangBao"})");
    // Three kinds of row: an effect with a template, an empty effect name, and a name for which no
    // template is written.
    Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{Fish(1, "Boom"), Fish(2, ""), Fish(3, "Missing")});
    // The fish camera stands 1000 right of the scene-UI camera: a fish at x reaches x - 1000.
    mRoom->mFishCamera.Reset(&RoomCamera("FishCamera", 1000));
    mRoom->mSceneUIEffectCamera.Reset(&RoomCamera("SceneUIEffectCamera", 0));
    mRoom->mSceneUIEffectRoot.Reset(&engine::GameObject::Create("SceneUIEffectRoot"));
    mRoom->mGroundID = 2;
    Effects().Initialize();
  }
  static ZR_FishDeadEffectManager& Effects() { return ZR_FishDeadEffectManager::Instance(); }
  // The list does not exist until a death with a non-empty effect name, and Clear drops it again,
  // so this may be used only in between.
  static std::vector<Entry>& Deads() { return *Effects().mDeadEffects; }
  // One frame of dt seconds, then the manager's step as the fish manager runs it.
  static void Step(double dt) {
    // Real time moves before the manager checks it, so an effect ends in the very step that
    // reaches its show time.
    engine::Engine::Tick(dt);
    Effects().Update();
  }
};

// The tolerance leaves room for rounding on the way from one camera's world through the screen to
// the other's.
void ExpectVec(engine::Vector3 got, engine::Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.z, want.z, 0.01f);
}

// The cameras stand 1000 apart, so a fish at 1050 shows at 50 and one at 900 at -100. The second
// death comes while the first effect runs and gets an entry of its own; the third finds both free
// and takes the first.
TEST_F(DeadEffectTest, TwoFishOfOneEffectUseTwoEntriesAndALaterOneReusesTheFirst) {
  ZR_FishCfgManager::ShowDeadEffect(1, {1050, 20, 0});
  ZR_FishCfgManager::ShowDeadEffect(1, {900, -40, 0});
  ASSERT_EQ(Deads().size(), 2u);
  engine::GameObject* first = Deads()[0].mEffectObj.Get();
  engine::GameObject* second = Deads()[1].mEffectObj.Get();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, first);
  EXPECT_EQ(first->GetParent(), mRoom->mSceneUIEffectRoot.Get());
  // At screen depth 0 of the scene-UI camera, which stands at z -10.
  ExpectVec(first->GetPosition(), {50, 20, -10});
  ExpectVec(second->GetPosition(), {-100, -40, -10});
  // The template's scale of 2 is kept, but its rotation of 30 is reset to zero.
  ExpectVec(first->GetLocalScale(), {2, 2, 2});
  ExpectVec(first->GetLocalEulerAngles(), {0, 0, 0});
  EXPECT_TRUE(first->GetActiveSelf());
  EXPECT_EQ(Deads()[0].mStatu, 1);
  // The show time is read from the Time of the template's AutoDestroy, 0.5 here.
  EXPECT_FLOAT_EQ(Deads()[0].mShowTime, 0.5f);

  Step(0.25);
  EXPECT_TRUE(first->GetActiveSelf());
  // Quarter seconds add up exactly in binary, so the sum is 0.5 and no small extra is needed to
  // reach the limit.
  Step(0.25);  // 0.5 s of real time: both end
  EXPECT_FALSE(first->GetActiveSelf());
  EXPECT_FALSE(second->GetActiveSelf());
  EXPECT_EQ(Deads()[1].mStatu, 0);

  ZR_FishCfgManager::ShowDeadEffect(1, {1000, 0, 0});
  EXPECT_EQ(Deads().size(), 2u);
  EXPECT_EQ(Deads()[0].mStatu, 1);
  EXPECT_EQ(Deads()[1].mStatu, 0);
  ExpectVec(first->GetPosition(), {0, 0, -10});

  // These turn null when their objects are destroyed; the raw pointers above cannot be tested
  // after Clear.
  engine::Ref<engine::GameObject> firstRef(first), secondRef(second);
  Effects().Clear();  // every object at once, the lists dropped
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(Effects().mDeadEffects.has_value());
}

TEST_F(DeadEffectTest, ThePearlGroundHasItsOwnEntries) {
  ZR_FishCfgManager::ShowDeadEffect(1, {1000, 0, 0});
  // Frees the plain entry first, so that the second entry below can come only from the different
  // effect name and not from the first being busy.
  Step(0.5);
  mRoom->mGroundID = 21;
  ZR_FishCfgManager::ShowDeadEffect(1, {1000, 0, 0});
  ASSERT_EQ(Deads().size(), 2u);  // the free plain entry is not taken
  // The entry keeps the row's spelling with the suffix added, although the template file is named
  // in lower case. Entries are matched for reuse by this name.
  EXPECT_EQ(Deads()[1].mEffectName, "Boom_zhenzhu");
  EXPECT_EQ(Deads()[1].mEffectObj->GetName(), "Pearl");
  EXPECT_FLOAT_EQ(Deads()[1].mShowTime, 1.0f);
  EXPECT_EQ(Deads()[0].mStatu, 0);
}

// The copy's AutoDestroy would end it after its Time on the frame clock; the pool keeps the
// copy for reuse, so its destroying is off and only the pool hides it.
TEST_F(DeadEffectTest, APooledEffectSurvivesItsTime) {
  ZR_FishCfgManager::ShowDeadEffect(1, {1000, 0, 0});
  engine::Ref<engine::GameObject> obj = Deads()[0].mEffectObj;
  // These steps cover 2.5 s, five times the template's 0.5 s, so a copy still able to destroy
  // itself would be gone.
  for (int i = 0; i < 10; ++i) Step(0.25);
  ASSERT_TRUE(obj);
  EXPECT_FALSE(obj->GetActiveSelf());
  ZR_FishCfgManager::ShowDeadEffect(1, {1000, 0, 0});
  // The same wait after a reuse shows that hiding and showing the copy again does not bring its
  // own timer back.
  for (int i = 0; i < 10; ++i) Step(0.25);
  ASSERT_TRUE(obj);
  EXPECT_EQ(Deads().size(), 1u);
}

TEST_F(DeadEffectTest, MissingRowsTemplatesAndEmptyEffectsShowNothing) {
  ZR_FishCfgManager::ShowDeadEffect(99, {0, 0, 0});
  EXPECT_TRUE(Logged("ZR_FishCfg Not Found! fishID:99"));
  ZR_FishCfgManager::ShowDeadEffect(2, {0, 0, 0});
  // An empty effect name returns before the list is made. The missing template below gets further:
  // the list exists then but has no entry.
  EXPECT_FALSE(Effects().mDeadEffects.has_value());
  ZR_FishCfgManager::ShowDeadEffect(3, {0, 0, 0});
  EXPECT_TRUE(Logged("Missing Not Found!"));
  EXPECT_TRUE(Deads().empty());
  ZR_FishCfgManager::ShowDeadEffect(1, {1000, 0, 0});  // and the next effect still shows
  EXPECT_EQ(Deads().size(), 1u);
  Step(0.5);
}

// Types 1 to 3 have an effect and a sound each, while 4 and 7 share JiaSu.
TEST_F(DeadEffectTest, SkillUseEffectsByTypeWithTheSoundOnlyForTheOwnSeat) {
  struct Case {
    int skillType;
    const char* object;
    const char* sound;
  };
  const Case cases[] = {{1, "SuoDing", "skill:suoding"},
                        {2, "BingDong", "skill:bingdong"},
                        {3, "KuangBao", "skill:kuangbao"},
                        {4, "JiaSu", "skill:jiasu"},
                        {7, "JiaSu", "skill:jiasu"}};
  mRoom->mMyChairID = 1;
  engine::GameObject& slot = engine::GameObject::Create("SkillUseRoot");
  slot.SetPosition({30, 40, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillType);
    // Drops the entries of the case before, so the effect under test is entry 0 and the size is 1,
    // even for type 7, which could otherwise reuse the entry of type 4.
    Effects().Clear();
    mSound->mPlayed.clear();
    Effects().ShowSkillUseEffect(1, c.skillType, &slot);
    ASSERT_EQ(Effects().mSkillUseEffects->size(), 1u);
    engine::GameObject* obj = (*Effects().mSkillUseEffects)[0].mEffectObj.Get();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetName(), c.object);
    EXPECT_EQ(obj->GetParent(), &slot);
    ExpectVec(obj->GetLocalPosition(), {0, 0, 0});
    ExpectVec(obj->GetLocalScale(), {0, 0, 0});
    EXPECT_TRUE(obj->GetActiveSelf());
    EXPECT_EQ(mSound->mPlayed, std::vector<std::string>{c.sound});
  }

  // Another seat: the effect, no sound; it ends after the template's Time on real time.
  Effects().Clear();
  mSound->mPlayed.clear();
  // Chair 3 is not the viewer's chair 1, so the effect shows without a sound. Its template's Time
  // is 0.75, hence visible at 0.5 s and hidden at 0.75 s.
  Effects().ShowSkillUseEffect(3, 4, &slot);
  EXPECT_TRUE(mSound->mPlayed.empty());
  engine::GameObject* obj = (*Effects().mSkillUseEffects)[0].mEffectObj.Get();
  Step(0.5);
  EXPECT_TRUE(obj->GetActiveSelf());
  Step(0.25);
  EXPECT_FALSE(obj->GetActiveSelf());
  Effects().ShowSkillUseEffect(3, 7, &slot);  // the same name: the entry is reused
  EXPECT_EQ(Effects().mSkillUseEffects->size(), 1u);
  EXPECT_TRUE(obj->GetActiveSelf());
}

TEST_F(DeadEffectTest, AMissingSkillTemplateIsLoggedAndShowsNothing) {
  std::filesystem::remove(mRoot / "builtin/OldEffects/SkillUseEffect/SuoDingUseEffect1.prefab");
  engine::GameObject& slot = engine::GameObject::Create("SkillUseRoot");
  Effects().ShowSkillUseEffect(0, 1, &slot);
  EXPECT_TRUE(Logged("OldEffects/SkillUseEffect/SuoDingUseEffect1 Not Found!"));
  // The list has been made by now but holds no entry, and nothing is left under the slot, so a
  // failed load leaves nothing behind to clean up.
  EXPECT_TRUE(Effects().mSkillUseEffects->empty());
  EXPECT_EQ(slot.GetChildCount(), 0u);
}

ZR_FishTypeCfg Type(int type, std::vector<std::string> sounds) {
  ZR_FishTypeCfg t;
  t.FishType = type;
  // Pads a short list with empty strings so that the six reads below stay in range: {"a", "b"}
  // fills slots 1 and 2 and leaves 3 to 6 empty.
  sounds.resize(6);
  t.DeadSound1 = sounds[0];
  t.DeadSound2 = sounds[1];
  t.DeadSound3 = sounds[2];
  t.DeadSound4 = sounds[3];
  t.DeadSound5 = sounds[4];
  t.DeadSound6 = sounds[5];
  return t;
}

// Each fish type counts its deaths on its own, and the sound is the count modulo the filled slots.
// With two sounds, five deaths play a, b, a, b, a. A gap ends the count of slots, so a sound after
// it is not reached.
TEST_F(DeadEffectTest, DeathSoundsCycleThroughTheFilledSlots) {
  Put<ZR_FishTypeCfgManager>(std::vector<ZR_FishTypeCfg>{
      Type(1, {"a", "b"}), Type(2, {}), Type(3, {"x", "y", "", "w"}), Type(4, {"1", "2", "3", "4", "5", "6"})});
  struct Case {
    int fishType;
    int deaths;
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {1, 5, {"fish:a", "fish:b", "fish:a", "fish:b", "fish:a"}},
      {2, 3, {}},
      {3, 4, {"fish:x", "fish:y", "fish:x", "fish:y"}},  // up to the first empty slot only
      {4, 7, {"fish:1", "fish:2", "fish:3", "fish:4", "fish:5", "fish:6", "fish:1"}},
  };
  ZR_FishDeadSoundManager& sounds = ZR_FishDeadSoundManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fishType);
    mSound->mPlayed.clear();
    for (int i = 0; i < c.deaths; ++i) sounds.FishDead(c.fishType, true);
    EXPECT_EQ(mSound->mPlayed, c.played);
  }
  EXPECT_EQ(sounds.mFishDeadIndexDir->count(2), 0u);  // no sound at all: the index stays
  std::uint32_t index = 0;
  // The index is passed by reference and moves on only when a sound is found; a type without
  // sounds returns an empty name and leaves it alone.
  EXPECT_EQ(sounds.FishDeadSound(2, index), "");
  EXPECT_EQ(index, 0u);
  index = 13;  // 13 mod 6 = slot 2
  EXPECT_EQ(sounds.FishDeadSound(4, index), "2");
  // The stored index grows by one and is not wrapped; the modulo is taken when a slot is picked.
  EXPECT_EQ(index, 14u);

  mSound->mPlayed.clear();
  // A type without a row is logged and plays nothing.
  sounds.FishDead(99, true);
  EXPECT_TRUE(Logged("ZR_FishTypeCfg Not Found!fishType:99"));
  EXPECT_TRUE(mSound->mPlayed.empty());
}

TEST_F(DeadEffectTest, AutoDestroyEndsItsObjectAfterTimeOnTheFrameClock) {
  WriteBuiltin("Fx/Short.prefab", R"({"name": "Short", "components": [{"kind": "AutoDestroy", "Time": 0}]})");
  WriteBuiltin("Fx/Long.prefab", R"({"name": "Long", "components": [{"kind": "AutoDestroy", "Time": 1}]})");
  auto shortTpl = engine::Resources::Load<engine::LayoutTemplate>("Fx/Short");
  auto longTpl = engine::Resources::Load<engine::LayoutTemplate>("Fx/Long");
  ASSERT_TRUE(shortTpl && shortTpl->GetTemplate());
  ASSERT_TRUE(longTpl && longTpl->GetTemplate());
  engine::Ref<engine::GameObject> shortObj(engine::Instantiate(*shortTpl->GetTemplate()));
  engine::Ref<engine::GameObject> longObj(engine::Instantiate(*longTpl->GetTemplate()));
  Step(0.25);  // Time 0 ends on its first frame
  EXPECT_FALSE(shortObj);
  ASSERT_TRUE(longObj);
  // The end is set on the first run, when the clock stands at 0.25, so it is 0.25 + 1 and not 1
  // from the moment of copying.
  EXPECT_DOUBLE_EQ(longObj->GetComponent<AutoDestroy>()->mEndTime, 1.25);  // counted from its first run
  engine::Time::SetTimeScale(0.5);  // the frame clock, not real time
  // At half speed a step of 1 s moves the frame clock by 0.5, to 0.75, and the next to 1.25, which
  // is the end time. On real time the object would already have been gone after this first step.
  Step(1);
  EXPECT_TRUE(longObj);
  Step(1);
  EXPECT_FALSE(longObj);
  // The scale belongs to the engine's clock and not to this object, so it is put back to 1 before
  // the case ends.
  engine::Time::SetTimeScale(1);
}

}  // namespace
