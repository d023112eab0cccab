// The room playlist while a window holds the music: no track comes back under it, and the
// resume plays the current clip from its start before the list goes on.

#include <string>
#include <vector>

#include "SoundTest.h"

namespace soundtest {
namespace {

class PausedPlaylistTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Clip("bgmusic/a", 10);
    Clip("bgmusic/b", 10);
    Prepare();
  }
  void Prepare() {
    mEffects = &ZR_FishEnterEffectManager::Install<FakeEnterEffects>();
    mDice = &DiceWndController::Install<ShownFake<DiceWndController>>();
  }
  // The room playlist of ground 1 started at 0 s, its first track loaded.
  void Room(const std::vector<std::string>& tracks) {
    std::vector<std::pair<int, std::string>> rows;
    for (const std::string& t : tracks) rows.emplace_back(1, t);
    MusicRows(rows);
    Sound().Initialize();
    Sound().PlayRoomBGMusic(1);
    Step();
    ASSERT_TRUE(Music().IsClipPlaying());
    ASSERT_EQ(Music().GetClipName(), tracks.front());
  }

  FakeEnterEffects* mEffects = nullptr;
  ShownFake<DiceWndController>* mDice = nullptr;
};

TEST_F(PausedPlaylistTest, NoTrackPlaysWhileTheDiceWindowHoldsTheMusic) {
  struct Case {
    std::vector<std::string> tracks;
    std::string after;  // the track that follows the resumed one
  };
  const Case cases[] = {{{"a"}, "a"}, {{"a", "b"}, "b"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tracks.size());
    Restart();
    Prepare();
    Room(c.tracks);
    RunTo(1);
    mDice->mShown = true;
    Sound().PauseBGM();
    for (double t : {11.0, 21.0, 30.0}) {
      RunTo(t);
      EXPECT_FALSE(Music().IsClipPlaying()) << t;
    }
    // The playlist held its place: neither stepped nor loaded anything.
    EXPECT_EQ(Sound().mRoomBGMIndex, 0);
    EXPECT_EQ(Sound().mCurBgMusicName, "a");
    EXPECT_EQ(Music().GetClipName(), "a");

    mDice->mShown = false;
    Sound().UnPauseBGM();
    EXPECT_TRUE(Music().IsClipPlaying());
    EXPECT_EQ(Music().GetClipName(), "a");
    EXPECT_DOUBLE_EQ(Music().GetTime(), 0);
    EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, engine::Time::time() + 10);
    // Then the list goes on as before.
    RunTo(40.5);
    RunTo(41);
    EXPECT_TRUE(Music().IsClipPlaying());
    EXPECT_EQ(Music().GetClipName(), c.after);
  }
}

TEST_F(PausedPlaylistTest, ATrackThatLoadsWhilePausedWaitsForTheResume) {
  MusicRows({{1, "a"}});
  Sound().Initialize();
  Sound().PlayRoomBGMusic(1);
  mDice->mShown = true;
  Sound().PauseBGM();  // before the first track has loaded
  Step();
  EXPECT_EQ(Music().GetClipName(), "a");
  EXPECT_FALSE(Music().IsClipPlaying());
  RunTo(1100);  // past the placeholder end: still nothing
  EXPECT_FALSE(Music().IsClipPlaying());
  mDice->mShown = false;
  Sound().UnPauseBGM();
  EXPECT_TRUE(Music().IsClipPlaying());
  EXPECT_DOUBLE_EQ(Music().GetTime(), 0);
}

TEST_F(PausedPlaylistTest, NewMusicEndsTheWait) {
  // Left the room while the window held the music: the lobby track plays, and a room
  // entered later steps its playlist again.
  Room({"a", "b"});
  mDice->mShown = true;
  Sound().PauseBGM();
  mDice->mShown = false;
  Clip("bgmusic/main_bg", 30);
  Sound().PlayMainBgMusic();
  Step();
  EXPECT_TRUE(Music().IsClipPlaying());
  EXPECT_EQ(Music().GetClipName(), "main_bg");

  Sound().PauseBGM();
  Sound().PlayRoomBGMusic(1);
  Step();
  EXPECT_TRUE(Music().IsClipPlaying());
  RunTo(engine::Time::time() + 11.5);
  EXPECT_EQ(Music().GetClipName(), "b");
  EXPECT_TRUE(Music().IsClipPlaying());
}

TEST_F(PausedPlaylistTest, ABossPausingTheRoomTrackKeepsItSilentUntilItsFishHasGone) {
  // The entrance pauses before its effect shows, so the boss is not counted yet.
  Room({"a"});
  RunTo(1);
  Sound().PauseBGM();
  mEffects->mBossing = true;
  RunTo(25);
  EXPECT_FALSE(Music().IsClipPlaying());
  // A mini-game during the boss pauses and resumes the boss's music only.
  Sound().PauseBGM();
  Sound().UnPauseBGM();
  RunTo(40);
  EXPECT_FALSE(Music().IsClipPlaying());
  EXPECT_EQ(mEffects->mCalls, (std::vector<std::string>{"PauseBgMusic", "UnPauseBgMusic"}));
  // The fish has gone.
  mEffects->mBossing = false;
  Sound().UnPauseBGM();
  EXPECT_TRUE(Music().IsClipPlaying());
  EXPECT_DOUBLE_EQ(Music().GetTime(), 0);
}

}  // namespace
}  // namespace soundtest
