// Fish entrance effects with the room music, the mysterious-box window and the skip panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishEnterEffectConfig.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "fx/EffectTest.h"
#include "fx/FishEnterEffectAutoDestroy.h"
#include "fx/ZR_FishDeadEffectManager.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "minigames/MysteriousBoxWndController.h"
#include "roomui/GroundBaseFunctionWnd.h"

namespace {

class ShownFunctionWnd : public GroundBaseFunctionWnd {
 public:
  bool IsShow() override { return true; }
};
class ScriptedBox : public MysteriousBoxWndController {
 public:
  bool IsShow() override { return mShown; }
  bool mShown = false;
};

// An entrance effect of fish id with music (a looping source that starts with its object),
// a sound, a visible part and its animation.
std::string EffectTemplate(const std::string& name, int fishID, bool music, bool big, double time) {
  std::string musicRef = music ? R"("MusicAudioSource": "Music", )" : "";
  return R"({"name": ")" + name + R"(", "components": [
    {"kind": "Animator", "defaultState": "Play", "states": [{"name": "Play", "length": 3}]},
    {"kind": "FishEnterEffectAutoDestroy", "Time": )" +
         std::to_string(time) + R"(, "FishID": )" + std::to_string(fishID) + R"(, "IsBig": )" +
         (big ? "true" : "false") + ", " + musicRef + R"("SoundAudioSource": "Sound", "RootAnimator": ".",
     "ShowObjs": ["Parts"]}],
    "children": [
      {"name": "Music", "components": [{"kind": "AudioSource", "clip": "boss_bg", "clipLength": 30, "loop": true, "playOnAwake": true}]},
      {"name": "Sound", "components": [{"kind": "AudioSource", "clip": "roar", "clipLength": 2, "playOnAwake": true}]},
      {"name": "Parts"}]})";
}

ZR_FishCfg Fish(int id, std::string enter) {
  ZR_FishCfg f;
  f.FishID = id;
  f.EnterEffect = std::move(enter);
  return f;
}

ZR_FishEnterEffectConfig EffectRow(int ground, std::string name) {
  ZR_FishEnterEffectConfig r;
  r.GroundID = ground;
  r.EnterEffectPrefabName = std::move(name);
  return r;
}

class EnterEffectTest : public fxtest::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    ZR_FishDeadEffectManager::Instance().Initialize();  // the effect kinds
    mWnd = &GroundBaseFunctionWnd::Install<ShownFunctionWnd>();
    mBox = &MysteriousBoxWndController::Install<ScriptedBox>();
    WriteBuiltin("BossA.prefab", EffectTemplate("BossA", 100, true, true, 3));
    WriteBuiltin("BossB.prefab", EffectTemplate("BossB", 101, true, false, 3));
    WriteBuiltin("Small.prefab", EffectTemplate("Small", 102, false, false, 1));
    WriteBuiltin("BossADup.prefab", EffectTemplate("BossADup", 100, false, false, 1));
    WriteBuiltin("Plain.prefab", R"({"name": "Plain"})");
    Put<ZR_FishEnterEffectConfigManager>(std::vector<ZR_FishEnterEffectConfig>{
        EffectRow(5, "BossA"), EffectRow(5, "Plain"), EffectRow(5, "BossADup"), EffectRow(5, "BossB"),
        EffectRow(5, "Small"), EffectRow(5, "Gone"), EffectRow(6, "Small")});
    Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{Fish(100, "boss"), Fish(101, "boss"), Fish(102, "small"),
                                                   Fish(103, ""), Fish(104, "none loaded")});
    // The room music plays on the entry object.
    engine::GameObject::Create("SceneMain");
    mRoomMusic = SoundManager::Instance().MainAudioSource();
    mRoomMusic->SetClip("room_bg", 100);
    mRoomMusic->Play();
    Frames(1, 1);  // a second into the room track
    Effects().Start(5);
  }
  static ZR_FishEnterEffectManager& Effects() { return ZR_FishEnterEffectManager::Instance(); }
  static FishEnterEffectAutoDestroy& Effect(int fishID) { return *Effects().Find(fishID); }
  static engine::AudioSource& Music(int fishID) { return *Effect(fishID).MusicAudioSource; }
  static bool Parts(int fishID) { return Effect(fishID).GetGameObject().FindChild("Parts")->GetActiveSelf(); }

  GroundBaseFunctionWnd* mWnd = nullptr;
  ScriptedBox* mBox = nullptr;
  engine::AudioSource* mRoomMusic = nullptr;
};

TEST_F(EnterEffectTest, LoadingKeepsTheFirstEffectOfAFishAndDropsTheRest) {
  ASSERT_EQ(Effects().mFishEnterEffectAutoDestroys.size(), 3u);
  EXPECT_EQ(Effect(100).GetGameObject().GetName(), "BossA");
  EXPECT_TRUE(Effect(100).MusicAudioSource);
  for (int id : {100, 101, 102}) EXPECT_FALSE(Effect(id).GetGameObject().GetActiveSelf()) << id;
  EXPECT_EQ(engine::SceneManager::FindObject("Plain"), nullptr);
  EXPECT_EQ(engine::SceneManager::FindObject("BossADup"), nullptr);
  EXPECT_TRUE(Logged("Gone Not Found!"));

  engine::Ref<engine::GameObject> small(Effect(102).GetGameObject());
  Effects().Start(6);  // another ground: the old effects go at once
  EXPECT_FALSE(small);
  ASSERT_EQ(Effects().mFishEnterEffectAutoDestroys.size(), 1u);
  Effects().Clear();
  EXPECT_TRUE(Effects().mFishEnterEffectAutoDestroys.empty());
}

TEST_F(EnterEffectTest, ABossWithMusicStopsTheRoomMusicWhichRestartsWhenItLeaves) {
  ASSERT_TRUE(Effects().PlayFishEnterEffect(100));
  EXPECT_FALSE(mRoomMusic->IsClipPlaying());
  EXPECT_TRUE(Music(100).IsClipPlaying());
  EXPECT_TRUE(Parts(100));
  EXPECT_TRUE(Effects().IsBossing());
  EXPECT_TRUE(mWnd->mBossEnterEffectPanelActive);  // a big effect

  Frames(3, 1);  // its Time: the parts end, the music plays on
  EXPECT_FALSE(Effect(100).mShowFlag);
  EXPECT_FALSE(Parts(100));
  EXPECT_TRUE(Effect(100).GetGameObject().GetActiveSelf());
  EXPECT_TRUE(Music(100).IsClipPlaying());
  EXPECT_FALSE(mWnd->mBossEnterEffectPanelActive);
  EXPECT_FALSE(mRoomMusic->IsClipPlaying());

  Effects().FishDisapear(100);
  EXPECT_FALSE(Effect(100).GetGameObject().GetActiveSelf());
  EXPECT_FALSE(Music(100).IsClipPlaying());
  EXPECT_FALSE(Effects().IsBossing());
  EXPECT_TRUE(mRoomMusic->IsClipPlaying());
  EXPECT_DOUBLE_EQ(mRoomMusic->GetTime(), 0);  // from the start of its track
}

TEST_F(EnterEffectTest, TwoBossesWithMusicHandTheMusicToEachOther) {
  Effects().PlayFishEnterEffect(100);
  Effects().PlayFishEnterEffect(101);  // the first boss's music is paused for the second's
  EXPECT_TRUE(Music(100).IsPaused());
  EXPECT_TRUE(Music(101).IsClipPlaying());
  EXPECT_FALSE(Music(101).IsPaused());

  Effects().FishDisapear(100);  // the second boss's music goes on, the room music stays off
  EXPECT_TRUE(Effects().IsBossing());
  EXPECT_FALSE(Music(101).IsPaused());
  EXPECT_FALSE(mRoomMusic->IsClipPlaying());

  Effects().FishDisapear(101);
  EXPECT_FALSE(Effects().IsBossing());
  EXPECT_TRUE(mRoomMusic->IsClipPlaying());
}

TEST_F(EnterEffectTest, ABossDuringTheMysteriousBoxKeepsItsMusicPausedUntilTheBoxCloses) {
  mBox->mShown = true;
  ASSERT_TRUE(Effects().PlayFishEnterEffect(100));
  EXPECT_TRUE(Music(100).IsPaused());
  SoundManager::Instance().UnPauseBGM();  // the box still holds the music
  EXPECT_TRUE(Music(100).IsPaused());
  mBox->mShown = false;
  SoundManager::Instance().UnPauseBGM();
  EXPECT_FALSE(Music(100).IsPaused());
  EXPECT_TRUE(Music(100).IsClipPlaying());
  EXPECT_FALSE(mRoomMusic->IsClipPlaying());
}

TEST_F(EnterEffectTest, TwoPressesOnTheSkipPanelEndTheShowingParts) {
  Effects().PlayFishEnterEffect(100);
  Effects().PlayFishEnterEffect(102);
  ASSERT_TRUE(mWnd->mBossEnterEffectPanelActive);
  mWnd->OnBossEnterEffectPanelPress();  // a single press does nothing
  EXPECT_TRUE(Effect(100).mShowFlag);
  Frames(1, 2.5);  // more than 2 s later the count starts again
  mWnd->OnBossEnterEffectPanelPress();
  EXPECT_TRUE(Effect(100).mShowFlag);
  EXPECT_TRUE(mWnd->mBossEnterEffectPanelActive);
  Frames(1, 0.25);
  mWnd->OnBossEnterEffectPanelPress();  // the second press within 2 s: skip
  EXPECT_FALSE(Effect(100).mShowFlag);
  EXPECT_FALSE(Parts(100));
  EXPECT_TRUE(Music(100).IsClipPlaying());  // the boss music plays on until the boss leaves
  EXPECT_FALSE(Effect(102).GetGameObject().GetActiveSelf());  // no music: hidden whole
  EXPECT_FALSE(mWnd->mBossEnterEffectPanelActive);
  EXPECT_EQ(mWnd->mBossEnterEffectPressCount, 0);
}

TEST_F(EnterEffectTest, AGroupShowsTheEffectOfItsFirstFishThatHasOne) {
  int shownBy = 0;
  for (int fishID : {103, 104, 102, 100}) {  // no effect, none loaded, then two that have one
    if (ZR_FishCfgManager::ShowEnterEffect(fishID)) {
      shownBy = fishID;
      break;
    }
  }
  EXPECT_EQ(shownBy, 102);
  EXPECT_TRUE(Effect(102).mShowFlag);
  EXPECT_FALSE(Effect(100).GetGameObject().GetActiveSelf());
  EXPECT_TRUE(mRoomMusic->IsClipPlaying());  // no music of its own: the room music goes on
  EXPECT_FALSE(mWnd->mBossEnterEffectPanelActive);

  EXPECT_FALSE(Effects().PlayFishEnterEffect(99));
  EXPECT_TRUE(Logged("ZR_FishCfg Not Found!fishID:99"));
  Effects().FishDisapear(99);  // nothing loaded for it: nothing happens
}

TEST_F(EnterEffectTest, AVolumeChangeDuringAnEntranceReachesTheEffectAtOnce) {
  SoundManager& sound = SoundManager::Instance();
  sound.OnMusicVolumeChange(0.5f);
  sound.OnSoundVolumeChange(0.25f);
  Effects().PlayFishEnterEffect(100);
  EXPECT_FLOAT_EQ(Music(100).GetVolume(), 0.5f);
  EXPECT_FLOAT_EQ(Effect(100).SoundAudioSource->GetVolume(), 0.25f);
  sound.OnMusicVolumeChange(0.2f);
  sound.OnSoundVolumeChange(0.1f);
  EXPECT_FLOAT_EQ(Music(100).GetVolume(), 0.2f);
  EXPECT_FLOAT_EQ(Effect(100).SoundAudioSource->GetVolume(), 0.1f);
  EXPECT_FLOAT_EQ(Music(101).GetVolume(), 1.0f);  // an effect not showing is left alone
}

TEST_F(EnterEffectTest, ASecondGroupOfABossInTheMusicOnlyStateIsNotShownAgain) {
  Effects().PlayFishEnterEffect(100);
  Frames(3, 1);
  ASSERT_FALSE(Effect(100).mShowFlag);
  ASSERT_TRUE(Effect(100).GetGameObject().GetActiveSelf());
  EXPECT_TRUE(Effects().PlayFishEnterEffect(100));
  EXPECT_FALSE(Effect(100).mShowFlag);
  EXPECT_FALSE(Parts(100));
  EXPECT_TRUE(Music(100).IsPaused());  // until the next UnPauseBGM
  SoundManager::Instance().UnPauseBGM();
  EXPECT_FALSE(Music(100).IsPaused());
  EXPECT_FALSE(mRoomMusic->IsClipPlaying());

  Effects().FishDisapear(100);  // hidden: the next group shows it again in full
  EXPECT_TRUE(Effects().PlayFishEnterEffect(100));
  EXPECT_TRUE(Effect(100).mShowFlag);
  EXPECT_TRUE(Parts(100));
}

}  // namespace
