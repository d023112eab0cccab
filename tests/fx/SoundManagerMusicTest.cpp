// Music: the login and lobby tracks, the room playlist stepped on the frame clock, and what a
// load that arrives late or never does.

#include "SoundTest.h"

namespace soundtest {
namespace {

class MusicTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Sound().Initialize();
  }
  // The clip sounding on the music source, or "" when none does.
  std::string Playing() { return Music().IsClipPlaying() ? Music().GetClipName() : ""; }
};

struct PlaylistCase {
  std::string title;
  std::vector<std::pair<int, std::string>> rows;
  std::map<std::string, double> clips;  // track -> length
  int ground;
  struct Check {
    double at;         // frame clock
    std::string clip;  // sounding on the music source
    double end;        // the playlist's end time
  };
  std::vector<Check> checks;
};

// Frames are 0.5 s. A track requested in one frame loads and plays in the next one and ends
// one length later; a track requested by a step first holds the 1000 s placeholder.
TEST_F(MusicTest, PlaylistsStepThroughTheirEnds) {
  const std::vector<PlaylistCase> cases = {
      {"one row repeats once per length",
       {{1, "a"}, {2, "x"}},
       {{"a", 10}, {"x", 3}},
       1,
       {{1, "a", 10.5}, {11, "a", 20.5}, {21, "a", 30.5}}},
      {"a name following itself replays, then the list wraps",
       {{1, "a"}, {1, "a"}, {1, "b"}},
       {{"a", 10}, {"b", 4}},
       1,
       {{1, "a", 10.5}, {11, "a", 20.5}, {21, "b", 25}, {25.5, "a", 35.5}, {36, "a", 45.5}}},
      {"empty names are skipped",
       {{3, ""}, {3, "b"}, {3, ""}},
       {{"b", 4}},
       3,
       {{1, "b", 4.5}, {5, "b", 8.5}}},
      {"a match ground without rows takes ground 100",
       {{21, "p"}, {100, "m"}},
       {{"m", 6}, {"p", 5}},
       150,
       {{1, "m", 6.5}, {7, "m", 12.5}}},
      {"a match ground without rows and no ground 100 takes ground 21",
       {{21, "p"}, {22, "q"}},
       {{"p", 5}, {"q", 5}},
       120,
       {{1, "p", 5.5}, {6, "p", 10.5}}},
      {"a match ground with rows keeps its own",
       {{100, "m"}, {150, "own"}},
       {{"m", 6}, {"own", 7}},
       150,
       {{1, "own", 7.5}}},
  };
  for (const PlaylistCase& c : cases) {
    SCOPED_TRACE(c.title);
    Restart();
    MusicRows(c.rows);
    for (const auto& [name, length] : c.clips) Clip("bgmusic/" + name, length);
    Sound().Initialize();
    Sound().PlayRoomBGMusic(c.ground);
    EXPECT_TRUE(Sound().mRoomBGMFlag);
    EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, 1000);
    for (const auto& check : c.checks) {
      RunTo(check.at);
      SCOPED_TRACE("at " + std::to_string(check.at));
      EXPECT_EQ(Playing(), check.clip);
      EXPECT_FALSE(Music().GetLoop());
      EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, check.end);
    }
  }
}

TEST_F(MusicTest, ANonMatchGroundWithoutRowsStopsTheMusicAndTheLobbyComesBack) {
  MusicRows({{100, "m"}});
  Clip("bgmusic/main_bg", 60);
  Sound().PlayMainBgMusic();
  RunTo(1);
  ASSERT_EQ(Playing(), "main_bg");
  Sound().PlayRoomBGMusic(7);
  EXPECT_EQ(Playing(), "");
  EXPECT_FALSE(Sound().mRoomBGMFlag);
  EXPECT_TRUE(Sound().mRoomBGMNames.empty());
  RunTo(2000);
  EXPECT_EQ(Playing(), "");
  // Back in the lobby its track starts again.
  Sound().PlayMainBgMusic();
  Step();
  EXPECT_EQ(Playing(), "main_bg");
}

TEST_F(MusicTest, ASingleRowWhoseClipIsMissingIsRequestedAgainAfterThePlaceholder) {
  MusicRows({{1, "late"}});
  Sound().PlayRoomBGMusic(1);
  RunTo(1);
  EXPECT_FALSE(Music().HasClip());
  EXPECT_EQ(Playing(), "");
  EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, 1000);
  Clip("bgmusic/late", 8);  // the track turns up; nothing asks for it before the end
  RunTo(999.5);
  EXPECT_EQ(Playing(), "");
  RunTo(1000);  // the step onto the same name finds no clip and asks again
  EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, 2000);
  RunTo(1000.5);
  EXPECT_EQ(Playing(), "late");
  EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, 1008.5);
  RunTo(1009);
  EXPECT_EQ(Playing(), "late");
  EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, 1016.5);
}

TEST_F(MusicTest, LoginAndLobbyTracksLoopAndDoNotRestartWhileCurrent) {
  MusicRows({{1, "a"}});
  Clip("bgmusic/login_bg", 20);
  Clip("bgmusic/main_bg", 30);
  Clip("bgmusic/a", 10);
  Sound().PlayLoginBgMusic();
  Step();
  EXPECT_EQ(Playing(), "login_bg");
  EXPECT_TRUE(Music().GetLoop());
  EXPECT_FLOAT_EQ(Music().GetVolume(), 1);

  Sound().PlayMainBgMusic();
  RunTo(5);
  EXPECT_EQ(Playing(), "main_bg");
  EXPECT_TRUE(Music().GetLoop());
  const double into = Music().GetTime();
  EXPECT_GT(into, 3);
  Sound().PlayMainBgMusic();  // current: not restarted
  Step();
  EXPECT_DOUBLE_EQ(Music().GetTime(), into + kDt);
  RunTo(40);  // looped past its length
  EXPECT_EQ(Playing(), "main_bg");

  // After a room playlist the lobby track loads again and turns the playlist off.
  Sound().PlayRoomBGMusic(1);
  Step();
  EXPECT_EQ(Playing(), "a");
  Sound().PlayMainBgMusic();
  EXPECT_FALSE(Sound().mRoomBGMFlag);
  Step();
  EXPECT_EQ(Playing(), "main_bg");
  EXPECT_TRUE(Music().GetLoop());
  RunTo(100);  // no playlist step takes over
  EXPECT_EQ(Playing(), "main_bg");
}

TEST_F(MusicTest, ALobbyLoadOvertakenByTheRoomDropsItsClip) {
  MusicRows({{1, "a"}});
  Clip("bgmusic/main_bg", 30);
  Clip("bgmusic/a", 10);
  Sound().PlayMainBgMusic();
  Sound().PlayRoomBGMusic(1);  // before the lobby clip arrived
  Step();
  EXPECT_EQ(Playing(), "a");
  EXPECT_FALSE(Music().GetLoop());
  EXPECT_DOUBLE_EQ(Sound().mRoomBGMEndTime, 10.5);
  RunTo(5);
  EXPECT_EQ(Playing(), "a");
}

TEST_F(MusicTest, ALoadOfATrackNoLongerCurrentChangesNothing) {
  Clip("bgmusic/login_bg", 20);
  Clip("bgmusic/main_bg", 30);
  Sound().PlayMainBgMusic();
  Step();
  ASSERT_EQ(Playing(), "main_bg");
  Sound().PlayLoginBgMusic();
  Sound().RoomBGClear();  // no track current any more
  RunTo(3);
  EXPECT_EQ(Playing(), "main_bg");
  EXPECT_EQ(Sound().mCurBgMusicName, "");
}

}  // namespace
}  // namespace soundtest
