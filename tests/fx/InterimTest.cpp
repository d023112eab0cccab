// The stage-change wave: which wave and escape side for the own chair, the front followed on
// the screen, the locks of all seats dropped, the wave gone with the stage, one wave at most.

#include <gtest/gtest.h>

#include <vector>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "fx/EffectTest.h"
#include "fx/InterimManager.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_FishManager.h"

namespace {

// Stands in for the bullet manager and notes each chair it is asked to unlock, in call order. The
// base method is not called, so no real lock changes.
class RecBullets : public ZR_BulletManager {
 public:
  void UnLockLockBullet(std::uint16_t chair) override { mUnlocked.push_back(chair); }
  std::vector<std::uint16_t> mUnlocked;
};

class InterimTest : public fxtest::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    mBullets = &ZR_BulletManager::Install<RecBullets>();
    mUICamera = &RoomCamera("SceneUIEffectCamera", 0);
    mFishCamera = &RoomCamera("FishCamera", 1000);
    // Front has to stay the first child: the tests expect the wave's child 0 to be the followed
    // front, and its x of 300 is the start for the screen position check.
    for (const char* name : {"Ef_hailan_Right2Left", "Ef_hailan_Left2Right"})
      WriteBuiltin(std::string("OldEffects/Ef_GuoChang/") + name + ".prefab",
                   std::string(R"({"name": ")") + name + R"(", "children": [
                     {"name": "Front", "position": [300, 20, 0]}, {"name": "Tail", "position": [-300, 0, 0]}]})");
    WriteBuiltin("OldEffects/Ef_GuoChang/ShoalGoing.prefab", R"({"name": "ShoalGoing", "children": [
      {"name": "Body", "children": [{"name": "Sound", "components": [{"kind": "AudioSource", "clip": "tide", "clipLength": 4}]}]}]})");
  }
  // Sets the own chair before Init and shows nothing, so a test calls Show itself. Calling it
  // while a wave stands clears that wave.
  void Start(std::uint16_t chair) {
    mRoom->mMyChairID = chair;
    InterimManager::Instance().Init(mUICamera, mFishCamera);
  }
  // Looks at scene roots only, so an object parented below another one is not counted.
  static int CountRoots(const std::string& name) {
    int n = 0;
    for (engine::GameObject* g : engine::Engine::Roots())
      if (g->GetName() == name) ++n;
    return n;
  }

  RecBullets* mBullets = nullptr;
  engine::Camera* mUICamera = nullptr;
  engine::Camera* mFishCamera = nullptr;
};

TEST_F(InterimTest, WaveAndEscapeSideFollowTheOwnChair) {
  struct Case {
    std::uint16_t chair;
    const char* wave;
    bool toLeft;
  };
  // Chairs 0 and 1 get the right-to-left wave with the fish escaping left; chairs 2 and 3 get the
  // reverse.
  for (const Case& c : {Case{0, "Ef_hailan_Right2Left", true}, Case{1, "Ef_hailan_Right2Left", true},
                        Case{2, "Ef_hailan_Left2Right", false}, Case{3, "Ef_hailan_Left2Right", false}}) {
    SCOPED_TRACE(c.chair);
    // Preset to the opposite side, so the check below passes only if Show really writes the flag.
    ZR_FishManager::Instance().mEscapToLeft = !c.toLeft;
    Start(c.chair);
    InterimManager& interim = InterimManager::Instance();
    interim.Show();
    EXPECT_TRUE(interim.mIsShow);
    ASSERT_TRUE(interim.mEffectTran);
    EXPECT_EQ(interim.mEffectTran->GetName(), c.wave);
    EXPECT_EQ(interim.mEffectTran->GetPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(interim.mEffectFontTran.Get(), interim.mEffectTran->GetChild(0));
    EXPECT_EQ(ZR_FishManager::Instance().mEscapToLeft, c.toLeft);
    interim.Hide();
  }
}

TEST_F(InterimTest, FrontScreenPositionTakenAtOnceAndFollowedEveryFrame) {
  Start(0);
  InterimManager& interim = InterimManager::Instance();
  interim.Show();
  // Copied by value, because Update overwrites the field that is compared against it later.
  const engine::Vector3 first = interim.mEffectFontScreenPos;
  EXPECT_EQ(first, mUICamera->WorldToScreenPoint({300, 20, 0}));
  // One world unit is one screen pixel in this camera.
  interim.mEffectFontTran->SetPosition({100, 20, 0});
  // Moving the front from x 300 to 100 must lower the screen x by 200 pixels.
  interim.Update();
  EXPECT_FLOAT_EQ(interim.mEffectFontScreenPos.x, first.x - 200);
  // Once hidden the position is no longer followed.
  interim.Hide();
  const engine::Vector3 kept = interim.mEffectFontScreenPos;
  // The wave is gone by now, so Update has to cope with a missing front and leave the last
  // position as it was.
  interim.Update();
  EXPECT_EQ(interim.mEffectFontScreenPos, kept);
}

TEST_F(InterimTest, ShowDropsTheLocksOfAllFourSeats) {
  Start(2);
  InterimManager::Instance().Show();
  // The comparison also fixes the order, and it includes the own chair 2.
  EXPECT_EQ(mBullets->mUnlocked, (std::vector<std::uint16_t>{0, 1, 2, 3}));
}

TEST_F(InterimTest, SoundObjectStartsAtTheSoundVolumeAndIsNotKept) {
  // Has to be set before Show: the new sound object is expected to carry this volume without a
  // later volume change.
  mSound->mSoundVolume = 0.25f;
  Start(0);
  InterimManager& interim = InterimManager::Instance();
  interim.Show();
  ASSERT_EQ(CountRoots("ShoalGoing"), 1);
  engine::GameObject* sound = nullptr;
  // The sound object is a root of its own rather than a child of the wave, which is why destroying
  // the wave does not end it.
  for (engine::GameObject* g : engine::Engine::Roots())
    if (g->GetName() == "ShoalGoing") sound = g;
  EXPECT_EQ(sound->GetLocalPosition(), (engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(sound->GetActiveSelf());
  auto* audio = sound->FindDeep("Sound")->GetComponent<engine::AudioSource>();
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->GetVolume(), 0.25f);
  // The stage change takes the wave, not the sound.
  interim.Hide();
  // Gives a destruction put off to the end of a frame the chance to happen before the count.
  Frames(1);
  EXPECT_EQ(CountRoots("ShoalGoing"), 1);
}

TEST_F(InterimTest, StageChangeDestroysTheWave) {
  Start(1);
  InterimManager& interim = InterimManager::Instance();
  interim.Show();
  ASSERT_EQ(CountRoots("Ef_hailan_Right2Left"), 1);
  interim.Hide();
  EXPECT_FALSE(interim.mIsShow);
  EXPECT_FALSE(interim.mEffectTran);
  // No frame runs between Hide and this count, so the wave has to be gone at once.
  EXPECT_EQ(CountRoots("Ef_hailan_Right2Left"), 0);
  // Init clears a wave as well.
  interim.Show();
  Start(1);
  EXPECT_FALSE(interim.mIsShow);
  EXPECT_EQ(CountRoots("Ef_hailan_Right2Left"), 0);
}

TEST_F(InterimTest, RepeatedTransitionStageLeavesOneWave) {
  Start(3);
  InterimManager& interim = InterimManager::Instance();
  interim.Show();
  // Shown again with no Hide between. If the first wave were merely forgotten, the counts below
  // would find two waves now and one left after Hide.
  interim.Show();
  Frames(1);
  EXPECT_EQ(CountRoots("Ef_hailan_Left2Right"), 1);
  interim.Hide();
  EXPECT_EQ(CountRoots("Ef_hailan_Left2Right"), 0);
}

TEST_F(InterimTest, MissingWaveTemplateIsLoggedAndTheStageGoesOn) {
  // Chair 0 needs exactly this template, so the load fails while the sound template remains.
  std::filesystem::remove(mRoot / "builtin/OldEffects/Ef_GuoChang/Ef_hailan_Right2Left.prefab");
  Start(0);
  InterimManager& interim = InterimManager::Instance();
  interim.Show();
  EXPECT_TRUE(Logged("OldEffects/Ef_GuoChang/Ef_hailan_Right2Left Not Found!"));
  // A failed load must not cut Show short: the flag, the four unlocks, the escape side and the
  // sound are all still expected.
  EXPECT_TRUE(interim.mIsShow);
  EXPECT_FALSE(interim.mEffectTran);
  EXPECT_EQ(mBullets->mUnlocked.size(), 4u);
  EXPECT_TRUE(ZR_FishManager::Instance().mEscapToLeft);
  EXPECT_EQ(CountRoots("ShoalGoing"), 1);
  // Both calls run with an empty wave reference and must get through without using it.
  interim.Update();
  interim.Hide();
  EXPECT_FALSE(interim.mIsShow);
}

}  // namespace

namespace {

TEST_F(InterimTest, BuiltInWavesHaveAFrontAndTheSoundObjectEndsItself) {
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  // One chair from each side, so both wave templates are loaded.
  for (std::uint16_t chair : {0, 3}) {
    SCOPED_TRACE(chair);
    Start(chair);
    InterimManager& interim = InterimManager::Instance();
    interim.Show();
    ASSERT_TRUE(interim.mEffectFontTran);
    interim.Hide();
  }
  // One sound object per Show; the two Hide calls took neither.
  EXPECT_EQ(CountRoots("ShoalGoing"), 2);
  Frames(1);
  // A hundred steps of 0.1 s make ten seconds, within which the sound objects have to remove
  // themselves.
  Frames(100, 0.1);
  EXPECT_EQ(CountRoots("ShoalGoing"), 0);
}

}  // namespace
