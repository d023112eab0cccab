/*
 * Plays background music on one audio source and short sounds on another, loading clips in tasks
 * that run on the entry object. A music request records its name first, and the finished load
 * plays only if that name is still current. Room music is a playlist that Update steps by end
 * time. Short sounds pass through PlayFamilySound, which plays from a cache per family or loads
 * the clip and then plays it. Update also releases delayed sounds. The volumes are shared with the
 * fish-enter effects.
 */
#include "fx/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "tables/ZR_GroundMusicConfig.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "minigames/DiceWndController.h"
#include "minigames/MermaidPlayWndController.h"
#include "minigames/MysteriousBoxWndController.h"
#include "rewards/LotteryWndController.h"
#include "roomui/CostRandWndController.h"

namespace {

constexpr const char* ENTRY_OBJECT_NAME = "SceneMain";
constexpr const char* UI_SOUND_OBJECT_NAME = "UISound";
// Music grounds a match ground without rows of its own falls back to, in order.
constexpr int MATCH_MUSIC_GROUND = 100;
constexpr int MATCH_MUSIC_FALLBACK_GROUND = 21;

// A stored volume as the sources take it: 0..1, and the default for a value that is no number.
float CheckedVolume(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f; }

// A folder and a name joined in kept room, for a load that copies its path at once: stepping
// the playlist makes no new text. Main thread only.
std::string_view JoinedPath(const char* folder, const std::string& name) {
  // The result points into this one text, so the next call overwrites what an earlier result
  // shows.
  static std::string path;
  path.assign(folder);
  path += name;
  return path;
}

}  // namespace

SoundManager::SoundManager() {
  // The drill-shot limit is process-wide; a test's reset of the process starts it again.
  static const bool registered = [] {
    engine::Registry::AddReset("fx.SoundManager.drill", [] { mDrillShootSoundLastTime = 0; });
    return true;
  }();
  (void)registered;
}

// --- lifecycle ------------------------------------------------------------------------------

void SoundManager::Initialize() {
  // A stored 1.7 comes out as 1, -0.2 as 0, and NaN or infinity as 1.
  mMusicVolume = CheckedVolume(engine::PlayerPrefs::GetFloat(SAVEKEY_MUSICVOLUME, 1));
  mSoundVolume = CheckedVolume(engine::PlayerPrefs::GetFloat(SAVEKEY_SOUNDVOLUME, 1));
  if (engine::AudioSource* music = MainAudioSource()) music->SetVolume(mMusicVolume);
  if (engine::AudioSource* ui = UISoundAudioSource()) ui->SetVolume(mSoundVolume);
  RoomBGClear();
}

void SoundManager::Update() {
  RoomBGMusicUpdate();
  OtherSoundDelayUpdate();
}

// Forgets the playlist but does not stop the source. With the current name empty, a load still
// under way drops its clip, and PlayLoopedTrack no longer takes its track for one already playing.
void SoundManager::RoomBGClear() {
  mRoomBGMFlag = false;
  mBGMPausedFlag = false;
  mRoomBGMIndex = 0;
  mCurBgMusicName.clear();
  mRoomBGMNames.clear();
}

// --- sources --------------------------------------------------------------------------------

engine::GameObject* SoundManager::EntryObject() {
  // The entry component's object is preferred; the search by name serves while there is no
  // GameEntry instance. With neither, no load can start and there is no music source.
  if (GameEntry* main = GameEntry::Instance()) return &main->GetGameObject();
  return engine::SceneManager::FindObject(ENTRY_OBJECT_NAME);
}

engine::AudioSource* SoundManager::MainAudioSource() {
  // Looked up again whenever the kept reference is empty, so a failed lookup is simply retried by
  // the next caller.
  if (!mMainAudioSource) {
    engine::GameObject* entry = EntryObject();
    if (!entry) return nullptr;
    mMainAudioSource.Reset(&entry->GetOrAddComponent<engine::AudioSource>());
  }
  return mMainAudioSource.Get();
}

engine::AudioSource* SoundManager::UISoundAudioSource() {
  if (!mUISoundAudioSource) {
    engine::GameObject& go = engine::GameObject::Create(UI_SOUND_OBJECT_NAME);
    mUISoundAudioSource.Reset(&go.AddComponent<engine::AudioSource>());
    // The object is kept across scene loads, so the source and the sounds on it outlive a change
    // of scene.
    engine::DontDestroyOnLoad(go);
  }
  return mUISoundAudioSource.Get();
}

// --- volumes --------------------------------------------------------------------------------

void SoundManager::OnMusicVolumeChange(float value) {
  // Takes effect at once on the source and the fish-enter effects, but reaches the preferences
  // only through SaveVolumeChange.
  mMusicVolume = value;
  if (engine::AudioSource* music = MainAudioSource()) music->SetVolume(value);
  ZR_FishEnterEffectManager::Instance().SetMusicVolume(value);
}

void SoundManager::OnSoundVolumeChange(float value) {
  mSoundVolume = value;
  if (engine::AudioSource* ui = UISoundAudioSource()) ui->SetVolume(value);
  ZR_FishEnterEffectManager::Instance().SetSoundVolume(value);
}

void SoundManager::SaveVolumeChange() {
  engine::PlayerPrefs::SetFloat(SAVEKEY_MUSICVOLUME, mMusicVolume);
  engine::PlayerPrefs::SetFloat(SAVEKEY_SOUNDVOLUME, mSoundVolume);
  engine::PlayerPrefs::Save();
}

// --- music ----------------------------------------------------------------------------------

void SoundManager::StartMusicLoad(const std::string& name, bool loop) {
  // Without an entry object nothing is loaded, and the current name stays as requested.
  if (engine::GameObject* entry = EntryObject()) engine::StartTask(*entry, LoadBgMusicAudioClipAsync(name, loop));
}

// The name is taken by value: the caller passes mCurBgMusicName, which may change while the task
// waits, and the comparison after the load needs the name as it was asked for.
engine::Task SoundManager::LoadBgMusicAudioClipAsync(std::string name, bool loop) {
  std::shared_ptr<engine::Asset> asset =
      co_await engine::Resources::LoadAsync(JoinedPath(BG_MUSIC_FOLDER, name), engine::AssetType::AudioClip);
  // The manager may be gone by the time the load ends, so this is tested before it is used.
  if (!HasInstance()) co_return;
  SoundManager& self = Instance();
  // A newer request has taken over: the clip is dropped here.
  if (self.mCurBgMusicName.empty() || self.mCurBgMusicName != name) co_return;
  engine::AudioSource* music = self.MainAudioSource();
  if (!music) co_return;
  // The old track is not stopped until the load of its successor has finished, so loading in
  // itself cuts no music short.
  music->Stop();
  std::shared_ptr<engine::AudioClip> clip =
      asset && asset->GetType() == engine::AssetType::AudioClip
          ? std::static_pointer_cast<engine::AudioClip>(asset)
          : nullptr;
  if (!clip) {
    // The track did not load: the source stays silent without a clip; a room's placeholder
    // end stays, after which the playlist steps on.
    music->ClearClip();
    co_return;
  }
  music->SetLoop(loop);
  music->SetVolume(self.mMusicVolume);
  music->SetClip(clip->GetName(), clip->GetLength());
  // Paused meanwhile: the clip waits on the source for UnPauseBGM, which plays it from its
  // start and sets the end time.
  if (self.mBGMPausedFlag) co_return;
  music->Play();
  // Replaces the room's placeholder end with the real one: a clip of 180 s started at 50 ends at
  // 230, when RoomBGMusicUpdate steps on.
  self.mRoomBGMEndTime = engine::Time::time() + clip->GetLength();
}

void SoundManager::PlayLoopedTrack(const char* name) {
  // Asking again for the current track changes nothing, so moving between windows that want the
  // same music does not restart it.
  if (mCurBgMusicName == name) return;
  mCurBgMusicName = name;
  mBGMPausedFlag = false;
  StartMusicLoad(mCurBgMusicName, true);
  // Takes the room playlist out of Update, which would otherwise step to its next track over the
  // looped one.
  mRoomBGMFlag = false;
}

void SoundManager::PlayLoginBgMusic() { PlayLoopedTrack(LOGIN_BG_MUSIC_NAME); }

void SoundManager::PlayMainBgMusic() { PlayLoopedTrack(MAIN_BG_MUSIC_NAME); }

void SoundManager::PlayRoomBGMusic(int groundID) {
  mRoomBGMNames.clear();
  const ZR_GroundMusicConfigManager& table = ZR_GroundMusicConfigManager::Instance();
  const ZR_GroundMusicConfigManager::Group* rows = table.GetCollection(groundID);
  // Only a match ground without rows borrows music: it takes the rows of ground 100, and those of
  // 21 when 100 has no group at all. Other grounds without rows go on to the silent case below.
  if ((!rows || rows->empty()) && GLOBAL::IsMatchGround(groundID)) {
    rows = table.GetCollection(MATCH_MUSIC_GROUND);
    if (!rows) rows = table.GetCollection(MATCH_MUSIC_FALLBACK_GROUND);
  }
  if (rows)
    for (const ZR_GroundMusicConfig* row : *rows)
      if (row && !row->MusicName.empty()) mRoomBGMNames.push_back(row->MusicName);

  if (mRoomBGMNames.empty()) {
    if (engine::AudioSource* music = MainAudioSource()) music->Stop();
    mRoomBGMFlag = false;
    // No track is current any more: a load still under way drops its clip, and the lobby
    // track starts again when the lobby comes back.
    mCurBgMusicName.clear();
    return;
  }
  mRoomBGMIndex = 0;
  // Set before the load starts, because the finished load compares its name with this one.
  mCurBgMusicName = mRoomBGMNames.front();
  mBGMPausedFlag = false;
  StartMusicLoad(mCurBgMusicName, false);
  mRoomBGMFlag = true;
  // The clip's length is not known until it has loaded. The placeholder keeps Update from stepping
  // in the meantime, and if the load fails it is what moves the list on.
  mRoomBGMEndTime = engine::Time::time() + ROOM_BGM_PLACEHOLDER_SECONDS;
}

void SoundManager::RoomBGMusicUpdate() {
  if (!mRoomBGMFlag || mRoomBGMNames.empty() || engine::Time::time() < mRoomBGMEndTime) return;
  // Paused: the playlist holds its place; UnPauseBGM replays the current clip and sets the
  // end time from which the list goes on.
  if (mBGMPausedFlag) return;
  ++mRoomBGMIndex;
  // The list wraps round: with three tracks the index goes from 2 to 3 and back to 0.
  if (mRoomBGMIndex < 0 || mRoomBGMIndex >= static_cast<int>(mRoomBGMNames.size())) mRoomBGMIndex = 0;
  // The list does not change here: the name is read where it stands.
  const std::string& next = mRoomBGMNames[static_cast<std::size_t>(mRoomBGMIndex)];
  // This is the usual case for a list of one track, which is replayed from the clip already on the
  // source, without a load.
  if (next == mCurBgMusicName) {
    engine::AudioSource* music = MainAudioSource();
    // Without a clip this track never loaded: it is asked for again below.
    if (music && music->HasClip()) {
      music->Play();
      mRoomBGMEndTime = engine::Time::time() + music->GetClipLength();
      return;
    }
  }
  mCurBgMusicName = next;
  StartMusicLoad(mCurBgMusicName, false);
  mRoomBGMFlag = true;
  // The placeholder stands in again until the new clip reports its length; left at the old end
  // time, the list would step once more on the next frame.
  mRoomBGMEndTime = engine::Time::time() + ROOM_BGM_PLACEHOLDER_SECONDS;
}

void SoundManager::PauseBGM() {
  ZR_FishEnterEffectManager& effects = ZR_FishEnterEffectManager::Instance();
  // During a boss the pause goes to the effect manager and this manager's flag stays as it was;
  // UnPauseBGM makes the same choice.
  if (effects.IsBossing()) {
    effects.PauseBgMusic();
    return;
  }
  if (engine::AudioSource* music = MainAudioSource()) music->Stop();
  // The flag does more than the stop: it keeps a clip that arrives later from starting and holds
  // the playlist in its place.
  mBGMPausedFlag = true;
}

void SoundManager::UnPauseBGM() {
  // While one of these windows shows, or a lottery is being drawn, the request is ignored and the
  // flag stays up. The music comes back only with a further call after they are done.
  if (MermaidPlayWndController::Instance().IsShow() || MysteriousBoxWndController::Instance().IsShow() ||
      DiceWndController::Instance().IsShow() || CostRandWndController::Instance().IsShow() ||
      LotteryWndController::Instance().mIsDrawing)
    return;
  ZR_FishEnterEffectManager& effects = ZR_FishEnterEffectManager::Instance();
  if (effects.IsBossing()) {
    effects.UnPauseBgMusic();
    return;
  }
  // Cleared before the clip is tested: if the source has none yet, a load under way now starts its
  // clip itself on arrival.
  mBGMPausedFlag = false;
  engine::AudioSource* music = MainAudioSource();
  if (!music || !music->HasClip()) return;
  music->Play();
  // PauseBGM stopped the source, so the clip plays from its start and its full length counts
  // again.
  mRoomBGMEndTime = engine::Time::time() + music->GetClipLength();
}

bool SoundManager::BgMusicPauseFlag() { return MysteriousBoxWndController::Instance().IsShow(); }

// --- short sounds ---------------------------------------------------------------------------

void SoundManager::PlayUISound(const std::shared_ptr<engine::AudioClip>& clip) {
  // Written as a negation so that a NaN volume counts as silent too.
  if (!clip || !(mSoundVolume > 0)) return;
  if (engine::AudioSource* ui = UISoundAudioSource()) ui->PlayOneShot(clip->GetName(), clip->GetLength(), 1);
}

const char* SoundManager::FolderOf(SoundFamily family) {
  switch (family) {
    case SoundFamily::Bullet: return "QXSound/cannonsound/";
    case SoundFamily::Wnd: return "QXSound/wndsound/";
    case SoundFamily::ClassicRoomCartoon: return "QXSound/classicroomcartoonsound/";
    case SoundFamily::Turntable: return "QXSound/turntablesound/";
    case SoundFamily::Fish: return "QXSound/fishsound/";
    case SoundFamily::SeaBoat: return "QXSound/seaboatsound/";
    case SoundFamily::Other: return "QXSound/others/";
    case SoundFamily::Skill: return "QXSound/skillsound/";
    case SoundFamily::Drill: return "QXSound/drillsound/";
  }
  return "QXSound/";
}

std::optional<SoundManager::ClipCache>& SoundManager::CacheOf(SoundFamily family) {
  switch (family) {
    case SoundFamily::Bullet: return mBulletSounds;
    case SoundFamily::Wnd: return mWndSounds;
    case SoundFamily::ClassicRoomCartoon: return mClassicRoomCartoonSounds;
    case SoundFamily::Turntable: return mTurntableSounds;
    case SoundFamily::Fish: return mFishSounds;
    case SoundFamily::SeaBoat: return mSeaBoatSounds;
    case SoundFamily::Other: return mOtherSounds;
    case SoundFamily::Skill: return mSkillSounds;
    case SoundFamily::Drill: return mDrillSounds;
  }
  return mOtherSounds;
}

void SoundManager::PlayFamily(SoundFamily family, const std::string& name) {
  switch (family) {
    case SoundFamily::Bullet: return PlayBulletSound(name);
    case SoundFamily::Wnd: return PlayWndSound(name);
    case SoundFamily::ClassicRoomCartoon: return PlayClassicRoomCartoonSound(name);
    case SoundFamily::Turntable: return TurntableSound(name);
    case SoundFamily::Fish: return FishSound(name);
    case SoundFamily::SeaBoat: return SeaBoatSound(name);
    case SoundFamily::Other: return OtherSound(name);
    case SoundFamily::Skill: return SkillSound(name);
    case SoundFamily::Drill: return DrillSound(name);
  }
}

void SoundManager::PlayFamilySound(SoundFamily family, const std::string& name) {
  if (name.empty()) return;
  std::optional<ClipCache>& cache = CacheOf(family);
  // The cache is created on the family's first request.
  if (!cache) cache.emplace();
  // A cached clip sounds at once. Otherwise the sound starts when the load ends, so the first
  // request for a name is heard later than the following ones.
  if (auto it = cache->find(name); it != cache->end()) {
    // The sound volume is not tested: the UI source's volume governs.
    if (engine::AudioSource* ui = UISoundAudioSource())
      ui->PlayOneShot(it->second->GetName(), it->second->GetLength(), 1);
    return;
  }
  if (engine::GameObject* entry = EntryObject()) engine::StartTask(*entry, GetAudioClipAsync(family, name));
}

engine::Task SoundManager::GetAudioClipAsync(SoundFamily family, std::string name) {
  std::shared_ptr<engine::Asset> asset =
      co_await engine::Resources::LoadAsync(JoinedPath(FolderOf(family), name), engine::AssetType::AudioClip);
  // A missing asset or one that is no clip is not cached: the next request loads again.
  if (!asset || asset->GetType() != engine::AssetType::AudioClip || !HasInstance()) co_return;
  SoundManager& self = Instance();
  std::optional<ClipCache>& cache = self.CacheOf(family);
  if (!cache) cache.emplace();
  // Two requests made before the clip was there run two loads; emplace keeps the first clip, and
  // both requests still play.
  cache->emplace(name, std::static_pointer_cast<engine::AudioClip>(asset));
  // Goes back through the family's own method, which now finds the clip in the cache, so this
  // cannot lead to another load.
  self.PlayFamily(family, name);
}

void SoundManager::PlayBulletSound(const std::string& SoundName) { PlayFamilySound(SoundFamily::Bullet, SoundName); }
void SoundManager::PlayWndSound(const std::string& SoundName) { PlayFamilySound(SoundFamily::Wnd, SoundName); }
void SoundManager::PlayClassicRoomCartoonSound(const std::string& SoundName) {
  PlayFamilySound(SoundFamily::ClassicRoomCartoon, SoundName);
}
void SoundManager::TurntableSound(const std::string& SoundName) { PlayFamilySound(SoundFamily::Turntable, SoundName); }
void SoundManager::FishSound(const std::string& SoundName) { PlayFamilySound(SoundFamily::Fish, SoundName); }
void SoundManager::SeaBoatSound(const std::string& SoundName) { PlayFamilySound(SoundFamily::SeaBoat, SoundName); }
void SoundManager::OtherSound(const std::string& SoundName) { PlayFamilySound(SoundFamily::Other, SoundName); }
void SoundManager::SkillSound(const std::string& SoundName) { PlayFamilySound(SoundFamily::Skill, SoundName); }
void SoundManager::DrillSound(const std::string& SoundName) { PlayFamilySound(SoundFamily::Drill, SoundName); }

void SoundManager::PlayClassicRoomCartoonSound(int groundID) {
  static const char* const kCartoons[] = {CLASSIC_ROOM_CARTOON_SOUND1, CLASSIC_ROOM_CARTOON_SOUND2,
                                          CLASSIC_ROOM_CARTOON_SOUND3, CLASSIC_ROOM_CARTOON_SOUND4,
                                          CLASSIC_ROOM_CARTOON_SOUND5};
  // Grounds 1 to 5 have their own sound and the rest share the sixth: ground 3 reads index 2,
  // CLASSIC_ROOM_CARTOON_SOUND3, while 0 or 9 gives CLASSIC_ROOM_CARTOON_SOUND6.
  PlayClassicRoomCartoonSound(std::string(groundID >= 1 && groundID <= 5 ? kCartoons[groundID - 1]
                                                                         : CLASSIC_ROOM_CARTOON_SOUND6));
}

void SoundManager::PlayGoldDropSound(float delayTime) {
  // Kept: every catch plays it.
  static const std::string kGoldDrop(FISH_LARGE_COINS_COLLEC);
  // A delay of 0 or less plays at once; a positive one is queued on the game clock for
  // OtherSoundDelayUpdate.
  if (delayTime > 0) {
    mOtherSoundDelayPlays.emplace_back(engine::Time::time() + delayTime, kGoldDrop);
    return;
  }
  OtherSound(kGoldDrop);
}

void SoundManager::OtherSoundDelayUpdate() {
  const double now = engine::Time::time();
  // Entries stand in the order they were requested, not by due time, so the scan cannot stop at
  // the first one that is still waiting.
  for (auto it = mOtherSoundDelayPlays.begin(); it != mOtherSoundDelayPlays.end(); ++it) {
    if (it->PlayTime <= now) {
      const std::string& name = *it->SoundName;
      mOtherSoundDelayPlays.erase(it);
      OtherSound(name);
      // At most one sound is released per update, and the loop has to end here because the erase
      // invalidated its iterator. With two due at 5.0 and 5.1, an update at 5.2 plays the first
      // and the next update the second.
      return;
    }
  }
}

void SoundManager::PlaySkillUseSound(int skillType) {
  switch (skillType) {
    case 1: return SkillSound(SKILL1_USE_SOUND);
    case 2: return SkillSound(SKILL2_USE_SOUND);
    case 3: return SkillSound(SKILL3_USE_SOUND);
    case 4: return SkillSound(SKILL4_USE_SOUND);
    // Other skill types make no sound.
    default: return;
  }
}

void SoundManager::PlayDrillShootSound() {
  const double now = engine::Time::realtimeSinceStartup();
  // The field holds the earliest time at which the sound may play again, not the time of the last
  // one. After a shot heard at 20 s it stands at 20 plus the interval, and shots before that are
  // silent and do not push it further.
  if (now < mDrillShootSoundLastTime) return;
  mDrillShootSoundLastTime = now + DRILL_SHOOT_SOUND_INTERVAL;
  DrillSound(DRILL_SOUND_DRILL_SHOOT);
}
