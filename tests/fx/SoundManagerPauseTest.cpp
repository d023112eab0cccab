// Pause and resume of the music around mini-game windows and boss entrances, and the volumes.

#include <functional>
#include <limits>

#include "SoundTest.h"
#include "engine/PlayerPrefs.h"

namespace soundtest {
namespace {

// Drives the sound manager's pause, resume and volume calls and checks the music source, the
// track's end time and the calls that reach the entrance effects. PauseTest replaces the window
// and effect controllers with fakes whose flags a test sets, so "a window shows" or "a boss is
// here" is one assignment. Control then runs from the manager to those fakes, and its outcome is
// read from the real audio sources or from mCalls. Restart must be followed by Prepare, which
// installs the fakes anew and refreshes the pointers. VolumeTest works on the preference store and
// the playlist state without fakes.
class PauseTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Prepare();
  }
  void Prepare() {
    mEffects = &ZR_FishEnterEffectManager::Install<FakeEnterEffects>();
    mMermaid = &MermaidPlayWndController::Install<ShownFake<MermaidPlayWndController>>();
    mBox = &MysteriousBoxWndController::Install<ShownFake<MysteriousBoxWndController>>();
    mDice = &DiceWndController::Install<ShownFake<DiceWndController>>();
    mCostRand = &CostRandWndController::Install<ShownFake<CostRandWndController>>();
    Sound().Initialize();
  }
  // The lobby track, playing 5 s into its clip.
  void LobbyPlaying() {
    Clip("bgmusic/main_bg", 30);
    Sound().PlayMainBgMusic();
    // Eleven frames of 0.5 s, with the first one spent loading, put the clip about 5 s in; a
    // restart at 0 can then be told from a resume in place.
    RunTo(5.5);
    ASSERT_TRUE(Music().IsClipPlaying());
    ASSERT_GT(Music().GetTime(), 4);
  }


 public:
  // Public because the case lambdas reach these through a PauseTest&, and a TEST_F body, being a
  // derived class, may not use protected members through a reference to its base.
  FakeEnterEffects* mEffects = nullptr;
  ShownFake<MermaidPlayWndController>* mMermaid = nullptr;
  ShownFake<MysteriousBoxWndController>* mBox = nullptr;
  ShownFake<DiceWndController>* mDice = nullptr;
  ShownFake<CostRandWndController>* mCostRand = nullptr;
};

TEST_F(PauseTest, UnPauseWaitsWhileAWindowThatHoldsTheMusicShows) {
  struct Case {
    std::string title;
    // Takes the fixture instead of a fake, since Prepare replaces the fakes for each case and a
    // pointer captured in the table would be stale.
    std::function<void(PauseTest&, bool)> hold;
  };
  const std::vector<Case> cases = {
      {"dice", [](PauseTest& t, bool on) { t.mDice->mShown = on; }},
      {"mermaid play", [](PauseTest& t, bool on) { t.mMermaid->mShown = on; }},
      {"mysterious box", [](PauseTest& t, bool on) { t.mBox->mShown = on; }},
      {"cost roll", [](PauseTest& t, bool on) { t.mCostRand->mShown = on; }},
      {"lottery drawing", [](PauseTest&, bool on) { LotteryWndController::Instance().mIsDrawing = on; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Restart();
    Prepare();
    LobbyPlaying();
    c.hold(*this, true);
    Sound().PauseBGM();
    EXPECT_FALSE(Music().IsClipPlaying());
    Sound().UnPauseBGM();
    Step();
    EXPECT_FALSE(Music().IsClipPlaying());
    c.hold(*this, false);
    Sound().UnPauseBGM();  // stopped, not paused: the clip starts from its beginning
    EXPECT_TRUE(Music().IsClipPlaying());
    EXPECT_DOUBLE_EQ(Music().GetTime(), 0);
    // The end is computed afresh from the resume: with the clock at 6 s and a 30 s clip it becomes
    // 36 s, where keeping the old end would cut the restarted track short.
    EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, engine::Time::time() + 30);
    EXPECT_EQ(Music().GetClipName(), "main_bg");
    EXPECT_TRUE(mEffects->mCalls.empty());
  }
}

TEST_F(PauseTest, TheBossRoutesPauseAndResumeToItsOwnMusic) {
  LobbyPlaying();
  mEffects->mBossing = true;
  Sound().PauseBGM();
  EXPECT_TRUE(Music().IsClipPlaying());  // the room music is not touched
  Sound().UnPauseBGM();
  EXPECT_EQ(mEffects->mCalls, (std::vector<std::string>{"PauseBgMusic", "UnPauseBgMusic"}));
  // The boss's resume also waits for the windows.
  mDice->mShown = true;
  // The window check comes before the boss route, so a refused resume adds no third call.
  Sound().UnPauseBGM();
  EXPECT_EQ(mEffects->mCalls.size(), 2u);
  mDice->mShown = false;
  // The boss gone, resume is the music source's again.
  mEffects->mBossing = false;
  Sound().PauseBGM();
  EXPECT_FALSE(Music().IsClipPlaying());
  Sound().UnPauseBGM();
  EXPECT_TRUE(Music().IsClipPlaying());
  EXPECT_EQ(mEffects->mCalls.size(), 2u);
}

TEST_F(PauseTest, WithoutAClipTheMusicStaysOff) {
  Sound().PauseBGM();
  Sound().UnPauseBGM();
  EXPECT_FALSE(Music().HasClip());
  EXPECT_FALSE(Music().IsClipPlaying());
  MusicRows({{1, "gone"}});
  Sound().PlayRoomBGMusic(1);
  Step();
  Sound().UnPauseBGM();
  EXPECT_FALSE(Music().IsClipPlaying());
  // The placeholder end is still there: with no clip loaded, the resume has no length to compute
  // an end from.
  EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, 1000);
}

TEST_F(PauseTest, BgMusicPauseFlagFollowsTheMysteriousBoxWindow) {
  EXPECT_FALSE(SoundManager::BgMusicPauseFlag());
  mBox->mShown = true;
  EXPECT_TRUE(SoundManager::BgMusicPauseFlag());
}

TEST_F(PauseTest, VolumeChangesApplyAtOnceAndReachTheEntranceEffects) {
  LobbyPlaying();
  Sound().OnMusicVolumeChange(0.25f);
  Sound().OnSoundVolumeChange(0.5f);
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, 0.25f);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, 0.5f);
  EXPECT_FLOAT_EQ(Music().GetVolume(), 0.25f);
  EXPECT_FLOAT_EQ(UI().GetVolume(), 0.5f);
  // The exact list also shows that Initialize and the lobby track sent the effects nothing.
  EXPECT_EQ(mEffects->mCalls,
            (std::vector<std::string>{"SetMusicVolume " + std::to_string(0.25f),
                                      "SetSoundVolume " + std::to_string(0.5f)}));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SAVEKEY_MUSICVOLUME"));
  // A track that loads later takes the music volume.
  Clip("bgmusic/login_bg", 20);
  Sound().PlayLoginBgMusic();
  Step();
  EXPECT_EQ(Music().GetClipName(), "login_bg");
  EXPECT_FLOAT_EQ(Music().GetVolume(), 0.25f);
}

// Tests here call Initialize themselves, because some must fill the store or the tables first.
class VolumeTest : public SoundTest {};

TEST_F(VolumeTest, VolumesSurviveAReopenedPreferenceStoreOnlyAfterSaveVolumeChange) {
  Sound().Initialize();
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, 1);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, 1);
  EXPECT_FLOAT_EQ(Music().GetVolume(), 1);
  EXPECT_FLOAT_EQ(UI().GetVolume(), 1);
  Sound().OnMusicVolumeChange(0.2f);
  Sound().OnSoundVolumeChange(0.6f);
  engine::PlayerPrefs::Save();  // anything else saving the store does not save the sliders
  Restart();
  Sound().Initialize();
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, 1);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, 1);

  Sound().OnMusicVolumeChange(0.2f);
  Sound().OnSoundVolumeChange(0.6f);
  // No PlayerPrefs::Save follows, so this call alone has to get both values through the restart.
  Sound().SaveVolumeChange();
  Restart();
  Sound().Initialize();
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, 0.2f);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, 0.6f);
  EXPECT_FLOAT_EQ(Music().GetVolume(), 0.2f);
  EXPECT_FLOAT_EQ(UI().GetVolume(), 0.6f);
}

TEST_F(VolumeTest, StoredVolumesOutsideTheRangeAreBroughtIntoIt) {
  struct Case {
    float stored;
    float read;
  };
  const std::vector<Case> cases = {
      {0.0f, 0.0f}, {0.75f, 0.75f}, {3.0f, 1.0f}, {-2.0f, 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::PlayerPrefs::SetFloat("SAVEKEY_MUSICVOLUME", c.stored);
    engine::PlayerPrefs::SetFloat("SAVEKEY_SOUNDVOLUME", c.stored);
    Sound().Initialize();
    EXPECT_FLOAT_EQ(Sound().mMusicVolume, c.read);
    EXPECT_FLOAT_EQ(Sound().mSoundVolume, c.read);
  }
}

TEST_F(VolumeTest, InitializeResetsThePlaylist) {
  MusicRows({{1, "a"}});
  Clip("bgmusic/a", 10);
  Sound().Initialize();
  Sound().PlayRoomBGMusic(1);
  ASSERT_TRUE(Sound().mRoomBGMFlag);
  // No frame has run since the play call, so Clear meets a load still under way.
  Sound().Clear();
  EXPECT_FALSE(Sound().mRoomBGMFlag);
  EXPECT_EQ(Sound().mRoomBGMIndex, 0);
  EXPECT_EQ(Sound().mCurBgMusicName, "");
  EXPECT_TRUE(Sound().mRoomBGMNames.empty());
  Step();  // the load finds its track no longer current
  EXPECT_FALSE(Music().HasClip());
  Sound().PlayRoomBGMusic(1);
  Sound().Initialize();
  EXPECT_FALSE(Sound().mRoomBGMFlag);
  EXPECT_TRUE(Sound().mRoomBGMNames.empty());
}

}  // namespace
}  // namespace soundtest
