// Short sounds: the nine families and their caches, loads that fail or overlap, the named
// operations, the delayed gold sounds, the drill-shot limit and clips the caller owns.

#include <functional>

#include "SoundTest.h"
#include "engine/Resources.h"
#include "engine/Task.h"

namespace soundtest {
namespace {

using Family = SoundManager::SoundFamily;

// Runs the real family methods against clip files written by each test, so a first play needs a
// frame to load before its one-shot can be seen.
class SoundsTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Sound().Initialize();
  }
};

// One row per sound family. Both the call and the cache are resolved against the manager current
// at the time, because Restart between rows leaves no earlier manager to point at.
struct FamilyCase {
  std::string folder;
  std::function<void(SoundManager&, const std::string&)> play;
  // A pointer to member, read as (Sound().*c.cache); the parentheses are needed because -> and .
  // bind tighter than .*. An empty optional means the family has not been played yet.
  std::optional<SoundManager::ClipCache> SoundManager::*cache;
};

TEST_F(SoundsTest, EachFamilyLoadsFromItsFolderCachesOnceAndPlaysOnTheUISource) {
  const std::vector<FamilyCase> cases = {
      {"cannonsound", [](SoundManager& s, const std::string& n) { s.PlayBulletSound(n); }, &SoundManager::mBulletSounds},
      {"wndsound", [](SoundManager& s, const std::string& n) { s.PlayWndSound(n); }, &SoundManager::mWndSounds},
      {"classicroomcartoonsound",
       [](SoundManager& s, const std::string& n) { s.PlayClassicRoomCartoonSound(n); },
       &SoundManager::mClassicRoomCartoonSounds},
      {"turntablesound", [](SoundManager& s, const std::string& n) { s.TurntableSound(n); },
       &SoundManager::mTurntableSounds},
      {"fishsound", [](SoundManager& s, const std::string& n) { s.FishSound(n); }, &SoundManager::mFishSounds},
      {"seaboatsound", [](SoundManager& s, const std::string& n) { s.SeaBoatSound(n); }, &SoundManager::mSeaBoatSounds},
      {"others", [](SoundManager& s, const std::string& n) { s.OtherSound(n); }, &SoundManager::mOtherSounds},
      {"skillsound", [](SoundManager& s, const std::string& n) { s.SkillSound(n); }, &SoundManager::mSkillSounds},
      {"drillsound", [](SoundManager& s, const std::string& n) { s.DrillSound(n); }, &SoundManager::mDrillSounds},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.folder);
    Restart();
    Sound().Initialize();
    // At 100 s the clip far outlasts the few 0.5 s frames of a row, so earlier one-shots are still
    // sounding and the counts below add up.
    Clip(c.folder + "/s1", 100);
    // The folder others2 belongs to none of the nine families, so s2 is a miss even in the row for
    // others.
    Clip("others2/s2", 100);  // a name only another folder holds
    EXPECT_FALSE((Sound().*c.cache).has_value());
    c.play(Sound(), "s1");
    ASSERT_TRUE((Sound().*c.cache).has_value());  // made on the first play
    EXPECT_TRUE(OneShots().empty());              // the clip is still loading
    Step();
    EXPECT_EQ(OneShots(), std::vector<std::string>{"s1"});
    EXPECT_EQ((Sound().*c.cache)->count("s1"), 1u);
    // From the cache it plays at once, at volume scale 1.
    c.play(Sound(), "s1");
    // No frame runs between the play and this check: a cached clip starts inside the call itself.
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"s1", "s1"}));
    for (const auto& shot : UI().GetOneShots()) EXPECT_FLOAT_EQ(shot.volumeScale, 1);
    // A name only another folder holds plays nothing.
    c.play(Sound(), "s2");
    Step();
    EXPECT_EQ(OneShots().size(), 2u);
  }
}

TEST_F(SoundsTest, AMissingOrNonClipAssetIsNotCachedAndLoadsAgainNextTime) {
  Write("QXSound/wndsound/notclip.json", "{\"title\": 1}");
  Sound().PlayWndSound("late");
  Sound().PlayWndSound("notclip");
  Frames(3, kDt);
  EXPECT_TRUE(OneShots().empty());
  // The cache itself exists from the first play on, but a failed name leaves no entry. Storing the
  // miss would keep "late" silent after its file appears.
  EXPECT_TRUE(Sound().mWndSounds->empty());
  Clip("wndsound/late", 100);
  Clip("wndsound/notclip", 100);  // a real clip of that name beside the broken one
  Sound().PlayWndSound("late");   // loaded again, now found
  Step();
  EXPECT_EQ(OneShots(), std::vector<std::string>{"late"});
  EXPECT_EQ(Sound().mWndSounds->count("late"), 1u);
}

TEST_F(SoundsTest, TwoOverlappingLoadsOfOneNamePlayTwiceAndCacheOnce) {
  Clip("others/boom", 100);
  Sound().PlayBOOMSound();
  Sound().PlayBOOMSound();
  // The second call finds nothing cached, because the first load has not finished, and starts a
  // load of its own.
  EXPECT_EQ(engine::RunningTaskCount(), 2u);
  Step();
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"boom", "boom"}));
  // Both loads finish in the same frame and each plays its sound, but they share one key, so the
  // cache holds a single entry.
  EXPECT_EQ(Sound().mOtherSounds->size(), 1u);
}

TEST_F(SoundsTest, AnEmptyNameLoadsAndPlaysNothing) {
  Sound().PlayWndSound("");
  Sound().FishSound("");
  EXPECT_EQ(engine::RunningTaskCount(), 0u);
  // The call gives up before it makes the family's cache, unlike a failed load, which leaves an
  // empty cache behind.
  EXPECT_FALSE(Sound().mWndSounds.has_value());
  EXPECT_FALSE(Sound().mFishSounds.has_value());
  Step();
  EXPECT_TRUE(OneShots().empty());
}

TEST_F(SoundsTest, ASoundVolumeOfZeroSilencesTheUISourceButFamilySoundsStillStart) {
  Clip("wndsound/open2", 100);
  Sound().OnSoundVolumeChange(0);
  Sound().PlayWndSound_Open2();
  Step();
  // Family plays do not look at the volume; the silence comes from the source's own volume of 0.
  // PlayUISound differs and starts nothing at 0.
  EXPECT_EQ(OneShots(), std::vector<std::string>{"open2"});
  EXPECT_FLOAT_EQ(UI().GetVolume(), 0);
}

TEST_F(SoundsTest, PlayUISoundNeedsAClipAndASoundVolumeAboveZero) {
  auto clip = std::make_shared<engine::AudioClip>("spin", 100);
  Sound().PlayUISound(nullptr);
  EXPECT_TRUE(OneShots().empty());
  Sound().OnSoundVolumeChange(0);
  Sound().PlayUISound(clip);
  EXPECT_TRUE(OneShots().empty());
  Sound().OnSoundVolumeChange(0.3f);
  Sound().PlayUISound(clip);
  // The caller hands over a clip that is already loaded, so it sounds without a frame in between.
  // Only this third call passes both conditions, hence a single entry.
  ASSERT_EQ(OneShots(), std::vector<std::string>{"spin"});
  EXPECT_FLOAT_EQ(UI().GetOneShots()[0].volumeScale, 1);
}

TEST_F(SoundsTest, TheUISourceLivesOnItsOwnObjectKeptAcrossLoadsAndMusicOnTheEntryObject) {
  engine::GameObject* ui = engine::SceneManager::FindObject("UISound");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->GetComponent<engine::AudioSource>(), &UI());
  engine::GameObject* entry = engine::SceneManager::FindObject("SceneMain");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetComponent<engine::AudioSource>(), &Music());
  // The new scene builds no objects, so a UISound found after the load can only have been carried
  // over. Comparing pointers also rules out a replacement made under the same name.
  engine::SceneManager::RegisterScene("Other", [] {});
  ASSERT_TRUE(engine::SceneManager::LoadScene("Other"));
  EXPECT_EQ(engine::SceneManager::FindObject("UISound"), ui);
}

// Swaps in a manager that overrides the nine family methods to note "family:name". The named
// operations still run their real code down to that call, so no clips, loads or frames are needed
// to check which sound they choose.
class NamedSoundsTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    mRec = &SoundManager::Install<RecordingSound>();
  }
  // Not owned: it points at the installed manager and must be fetched again after another Install.
  RecordingSound* mRec = nullptr;
};

TEST_F(NamedSoundsTest, NamedOperationsPlayTheirFamilyAndName) {
  struct Case {
    std::function<void(SoundManager&)> call;
    std::vector<std::string> played;
  };
  // Rows worth keeping are those at the edges of a mapping. Skills 1 to 4 have a sound, while 0
  // and 5 play nothing; cartoon numbers outside 1 to 5, such as 0 and -3, fall back to cartoon6. A
  // gold delay of 0 or less plays at once instead of joining the delayed list.
  const std::vector<Case> cases = {
      {[](SoundManager& s) { s.PlaySkillUseSound(1); }, {"skill:suoding"}},
      {[](SoundManager& s) { s.PlaySkillUseSound(2); }, {"skill:bingdong"}},
      {[](SoundManager& s) { s.PlaySkillUseSound(3); }, {"skill:kuangbao"}},
      {[](SoundManager& s) { s.PlaySkillUseSound(4); }, {"skill:jiasu"}},
      {[](SoundManager& s) { s.PlaySkillUseSound(5); }, {}},
      {[](SoundManager& s) { s.PlaySkillUseSound(0); }, {}},
      {[](SoundManager& s) { s.PlayClassicRoomCartoonSound(0); }, {"cartoon:cartoon6"}},
      {[](SoundManager& s) { s.PlayClassicRoomCartoonSound(1); }, {"cartoon:cartoon1"}},
      {[](SoundManager& s) { s.PlayClassicRoomCartoonSound(4); }, {"cartoon:cartoon4"}},
      {[](SoundManager& s) { s.PlayClassicRoomCartoonSound(5); }, {"cartoon:cartoon5"}},
      {[](SoundManager& s) { s.PlayClassicRoomCartoonSound(6); }, {"cartoon:cartoon6"}},
      {[](SoundManager& s) { s.PlayClassicRoomCartoonSound(-3); }, {"cartoon:cartoon6"}},
      {[](SoundManager& s) { s.PlaySeaBoatSwingSound(); }, {"seaboat:Swimming"}},
      {[](SoundManager& s) { s.PlayLightningSound(); }, {"others:fire_Lightning"}},
      {[](SoundManager& s) { s.PlayBOOMSound(); }, {"others:boom"}},
      {[](SoundManager& s) { s.PlayWarheadLaunchSound(); }, {"others:Warhead_launch"}},
      {[](SoundManager& s) { s.PlayWarheadExplosionSound(); }, {"others:Warhead_explosion"}},
      {[](SoundManager& s) { s.PlayGoldDropSound(0); }, {"others:fish_large_coins_collec"}},
      {[](SoundManager& s) { s.PlayGoldDropSound(-1); }, {"others:fish_large_coins_collec"}},
      {[](SoundManager& s) { s.PlayDiamondDropSound(); }, {"others:fish_pearl"}},
      {[](SoundManager& s) { s.PlayCannonCoinChangeSound(7); }, {"others:CannonCoinChange"}},
      {[](SoundManager& s) { s.PlayDrillSound("drill_fly"); }, {"drill:drill_fly"}},
      {[](SoundManager& s) { s.PlayWndSound_Open1(); }, {"window:open1"}},
      {[](SoundManager& s) { s.PlayWndSound_Open3(); }, {"window:open3"}},
      {[](SoundManager& s) { s.PlayWndSound_Open4(); }, {"window:open4"}},
      {[](SoundManager& s) { s.PlayWndSound_Open5(); }, {"window:open5"}},
      {[](SoundManager& s) { s.PlayWndSound_Open6(); }, {"window:open6"}},
      {[](SoundManager& s) { s.PlayWndSound_Open8(); }, {"window:open8"}},
      {[](SoundManager& s) { s.PlayWndSound_Close1(); }, {"window:close1"}},
      {[](SoundManager& s) { s.PlayWndSound_Close2(); }, {"window:close2"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // The recorder is shared by the rows, so what the previous one played has to go first.
    mRec->mPlayed.clear();
    cases[i].call(*mRec);
    EXPECT_EQ(mRec->mPlayed, cases[i].played);
  }
}

TEST_F(NamedSoundsTest, DelayedGoldSoundsDueTogetherPlayOnePerFrameInListOrder) {
  mRec->PlayGoldDropSound(1.0f);
  mRec->PlayGoldDropSound(1.0f);
  mRec->PlayGoldDropSound(2.5f);
  ASSERT_EQ(mRec->mOtherSoundDelayPlays.size(), 3u);
  // PlayTime is a point on the frame clock, not a remaining delay: the call was made at 0 s, so 0
  // + 2.5 gives 2.5.
  EXPECT_DOUBLE_EQ(mRec->mOtherSoundDelayPlays[2].PlayTime, 2.5);
  RunTo(0.5);
  EXPECT_TRUE(mRec->mPlayed.empty());
  // Each frame the entry object's SoundDriver calls Update on the installed manager, which here is
  // the recorder; that is what works off the list.
  RunTo(1.0);  // both due now: one this frame
  EXPECT_EQ(mRec->mPlayed.size(), 1u);
  RunTo(1.5);  // the other on the next
  EXPECT_EQ(mRec->mPlayed.size(), 2u);
  // Nothing is due between 1.5 and 2.5 s, so the count must stand still here.
  RunTo(2.0);
  EXPECT_EQ(mRec->mPlayed.size(), 2u);
  RunTo(2.5);
  EXPECT_EQ(mRec->mPlayed, std::vector<std::string>(3, "others:fish_large_coins_collec"));
  EXPECT_TRUE(mRec->mOtherSoundDelayPlays.empty());
}

TEST_F(NamedSoundsTest, DrillShotsPlayAtMostOncePerSecondOfRealTime) {
  const std::vector<std::string> one = {"drill:drill_shoot"};
  mRec->PlayDrillShootSound();
  mRec->PlayDrillShootSound();
  EXPECT_EQ(mRec->mPlayed, one);
  engine::Time::SetTimeScale(0);  // the frame clock stops; real time goes on
  Frames(1, 0.5);
  // Refused, and it must not restart the wait: the next call comes only 0.5 s after this one but 1
  // s after the last sound, and it plays.
  mRec->PlayDrillShootSound();  // 0.5 s later
  EXPECT_EQ(mRec->mPlayed, one);
  Frames(1, 0.5);
  mRec->PlayDrillShootSound();  // a whole second later
  // Four calls have made two sounds, so refused shots are dropped and not played later. The limit
  // is inclusive, as exactly 1 s is enough.
  EXPECT_EQ(mRec->mPlayed.size(), 2u);
  // The limit is the process's, not the manager's.
  SoundManager::Install<RecordingSound>();
  // The old pointer refers to the manager just replaced. The cast holds because the line above
  // installed a RecordingSound.
  mRec = static_cast<RecordingSound*>(&SoundManager::Instance());
  mRec->PlayDrillShootSound();
  // No real time has passed since the last shot, so even a manager that has never played one is
  // refused. A limit kept per instance would let this shot through.
  EXPECT_TRUE(mRec->mPlayed.empty());
  // The time scale is static engine state, so it is put back to its normal value here.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace soundtest

namespace soundtest {
namespace {

// Every fixed name the manager plays has a clip in the client's own built-in resources.
class BuiltinSoundsTest : public engine::testing::EngineTest {};

TEST_F(BuiltinSoundsTest, EveryFixedNameHasAClip) {
  // The class derives from EngineTest and not SoundTest, whose SetUp would point the built-in
  // folder at an empty temporary one; this test needs the real assets of the source tree.
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  using M = SoundManager;
  // Built from the manager's own constants, so a changed name is checked against the assets
  // without editing this table. A newly added constant is covered only once it is listed here.
  const std::vector<std::pair<M::SoundFamily, std::vector<const char*>>> names = {
      {M::SoundFamily::Wnd,
       {M::WNDSOUND_OPEN1, M::WNDSOUND_OPEN2, M::WNDSOUND_OPEN3, M::WNDSOUND_OPEN4, M::WNDSOUND_OPEN5,
        M::WNDSOUND_OPEN6, M::WNDSOUND_OPEN8, M::WNDSOUND_CLOSE1, M::WNDSOUND_CLOSE2}},
      {M::SoundFamily::ClassicRoomCartoon,
       {M::CLASSIC_ROOM_CARTOON_SOUND1, M::CLASSIC_ROOM_CARTOON_SOUND2, M::CLASSIC_ROOM_CARTOON_SOUND3,
        M::CLASSIC_ROOM_CARTOON_SOUND4, M::CLASSIC_ROOM_CARTOON_SOUND5, M::CLASSIC_ROOM_CARTOON_SOUND6}},
      {M::SoundFamily::SeaBoat, {M::SEA_BOAT_SWING_SOUND}},
      {M::SoundFamily::Other,
       {M::LIGHTNING_SOUND, M::BOOM, M::WARHEAD_LAUNCH, M::WARHEAD_EXPLOSION, M::FISH_LARGE_COINS_COLLEC,
        M::FISH_PEARL, M::CANNONCOIN_CHANGE_SOUND}},
      {M::SoundFamily::Skill, {M::SKILL1_USE_SOUND, M::SKILL2_USE_SOUND, M::SKILL3_USE_SOUND, M::SKILL4_USE_SOUND}},
      {M::SoundFamily::Drill,
       {M::DRILL_SOUND_DRILL_ADDGUN, M::DRILL_SOUND_DRILL_FLY, M::DRILL_SOUND_DRILL_HIT, M::DRILL_SOUND_DRILL_HIT_2,
        M::DRILL_SOUND_DRILL_SHOOT}},
  };
  // Folder and name are joined with nothing in between, so the text from FolderOf has to end in
  // its own separator. Load returns the clip directly, so no frames are run, and the message names
  // the sound that has no asset.
  for (const auto& [family, list] : names)
    for (const char* name : list)
      EXPECT_NE(engine::Resources::Load<engine::AudioClip>(std::string(M::FolderOf(family)) + name), nullptr)
          << name;
  // The two fixed tracks belong to no sound family and take their folder from BG_MUSIC_FOLDER.
  // Room tracks are left out because their names come from the music table.
  for (const char* track : {M::LOGIN_BG_MUSIC_NAME, M::MAIN_BG_MUSIC_NAME})
    EXPECT_NE(engine::Resources::Load<engine::AudioClip>(std::string(M::BG_MUSIC_FOLDER) + track), nullptr)
        << track;
}

}  // namespace
}  // namespace soundtest
