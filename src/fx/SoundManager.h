#pragma once
// Music and short sounds of the client: the music source (login track, lobby track or a room
// playlist), the UI source every short sound plays once on, nine sound families with a clip
// cache each, the two volumes, delayed sounds, the drill-shot rate limit, and the pause and
// resume of music around mini-game windows and boss entrances.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
}

class SoundManager : public ManagerBase<SoundManager> {
 public:
  // A sound of the "others" family to play at PlayTime (frame clock).
  // A sound waiting for its time; the name is a kept one (the delayed sounds are the
  // manager's own), so queueing one makes no string.
  struct OtherSoundDelayPlayData {
    OtherSoundDelayPlayData(double playTime, const std::string& soundName)
        : PlayTime(playTime), SoundName(&soundName) {}
    double PlayTime;
    const std::string* SoundName;
  };

  // The families of short sounds; each has its folder under "QXSound/" and its cache.
  enum class SoundFamily { Bullet, Wnd, ClassicRoomCartoon, Turntable, Fish, SeaBoat, Other, Skill, Drill };

  static constexpr const char* MAIN_BG_MUSIC_NAME = "main_bg";
  static constexpr const char* LOGIN_BG_MUSIC_NAME = "login_bg";
  static constexpr const char* WNDSOUND_OPEN1 = "open1";
  static constexpr const char* WNDSOUND_OPEN2 = "open2";
  static constexpr const char* WNDSOUND_OPEN3 = "open3";
  static constexpr const char* WNDSOUND_OPEN4 = "open4";
  static constexpr const char* WNDSOUND_OPEN5 = "open5";
  static constexpr const char* WNDSOUND_OPEN6 = "open6";
  static constexpr const char* WNDSOUND_OPEN7 = "open7";
  static constexpr const char* WNDSOUND_OPEN8 = "open8";
  static constexpr const char* WNDSOUND_CLOSE1 = "close1";
  static constexpr const char* WNDSOUND_CLOSE2 = "close2";
  static constexpr const char* CLASSIC_ROOM_CARTOON_SOUND1 = "cartoon1";
  static constexpr const char* CLASSIC_ROOM_CARTOON_SOUND2 = "cartoon2";
  static constexpr const char* CLASSIC_ROOM_CARTOON_SOUND3 = "cartoon3";
  static constexpr const char* CLASSIC_ROOM_CARTOON_SOUND4 = "cartoon4";
  static constexpr const char* CLASSIC_ROOM_CARTOON_SOUND5 = "cartoon5";
  static constexpr const char* CLASSIC_ROOM_CARTOON_SOUND6 = "cartoon6";
  static constexpr const char* SEA_BOAT_SWING_SOUND = "Swimming";
  static constexpr const char* LIGHTNING_SOUND = "fire_Lightning";
  static constexpr const char* BOOM = "boom";
  static constexpr const char* WARHEAD_LAUNCH = "Warhead_launch";
  static constexpr const char* WARHEAD_EXPLOSION = "Warhead_explosion";
  static constexpr const char* FISH_LARGE_COINS_COLLEC = "fish_large_coins_collec";
  static constexpr const char* FISH_PEARL = "fish_pearl";
  static constexpr const char* CANNONCOIN_CHANGE_SOUND = "CannonCoinChange";
  static constexpr const char* SKILL1_USE_SOUND = "suoding";
  static constexpr const char* SKILL2_USE_SOUND = "bingdong";
  static constexpr const char* SKILL3_USE_SOUND = "kuangbao";
  static constexpr const char* SKILL4_USE_SOUND = "jiasu";
  static constexpr const char* DRILL_SOUND_DRILL_ADDGUN = "drill_addgun";
  static constexpr const char* DRILL_SOUND_DRILL_HIT_2 = "drill_hit_2";
  static constexpr const char* DRILL_SOUND_DRILL_HIT = "drill_hit";
  static constexpr const char* DRILL_SOUND_DRILL_FLY = "drill_fly";
  static constexpr const char* DRILL_SOUND_DRILL_SHOOT = "drill_shoot";

  static constexpr const char* BG_MUSIC_FOLDER = "QXSound/bgmusic/";
  static constexpr const char* SAVEKEY_MUSICVOLUME = "SAVEKEY_MUSICVOLUME";
  static constexpr const char* SAVEKEY_SOUNDVOLUME = "SAVEKEY_SOUNDVOLUME";
  // The end a requested room track holds until its clip plays and gives the real one.
  static constexpr double ROOM_BGM_PLACEHOLDER_SECONDS = 1000;
  // Real seconds between two drill-shot sounds.
  static constexpr double DRILL_SHOOT_SOUND_INTERVAL = 1;

  SoundManager();

  // Volumes from the preferences, both sources made, the playlist reset.
  void Initialize() override;
  void Clear() override { RoomBGClear(); }
  // The playlist step, then the delayed sounds.
  void Update() override;
  // Playlist inactive, index 0, no current track, playlist emptied.
  void RoomBGClear();

  // --- volumes: applied at once, also to the active entrance effects; saved only by
  // SaveVolumeChange ---
  virtual void OnMusicVolumeChange(float value);
  virtual void OnSoundVolumeChange(float value);
  virtual void SaveVolumeChange();
  // The current volumes, 0 to 1, for windows that play on sources of their own.
  virtual float MusicVolume() const { return mMusicVolume; }
  virtual float SoundVolume() const { return mSoundVolume; }

  // --- music ---
  virtual void PlayLoginBgMusic();
  virtual void PlayMainBgMusic();
  virtual void PlayRoomBGMusic(int groundID);
  // Loads a track and plays it when it is still the current one; runs on the entry object.
  static engine::Task LoadBgMusicAudioClipAsync(std::string name, bool loop);
  // Boss music paused while a boss entrance plays, else the music source stopped and kept
  // silent: until UnPauseBGM plays it again, the room playlist neither steps nor starts a
  // track, and a track that finishes loading meanwhile is set on the source unplayed.
  virtual void PauseBGM();
  // Nothing while a mini-game window that owns the music shows or the lottery draws; else
  // the boss music resumes, or the current clip plays again from its start.
  virtual void UnPauseBGM();
  // True while the mysterious-box window shows.
  static bool BgMusicPauseFlag();

  // --- short sounds ---
  // A clip the caller owns, once on the UI source; nothing without a clip or at sound volume 0.
  virtual void PlayUISound(const std::shared_ptr<engine::AudioClip>& clip);
  // The family operations: an empty name plays nothing; a cached clip plays once on the UI
  // source; an uncached one is loaded first and plays when it arrives.
  virtual void PlayBulletSound(const std::string& SoundName);
  virtual void PlayWndSound(const std::string& SoundName);
  virtual void PlayClassicRoomCartoonSound(const std::string& SoundName);
  virtual void TurntableSound(const std::string& SoundName);
  virtual void FishSound(const std::string& SoundName);
  virtual void SeaBoatSound(const std::string& SoundName);
  virtual void OtherSound(const std::string& SoundName);
  virtual void SkillSound(const std::string& SoundName);
  virtual void DrillSound(const std::string& SoundName);

  void PlayWndSound_Open1() { PlayWndSound(WNDSOUND_OPEN1); }
  void PlayWndSound_Open2() { PlayWndSound(WNDSOUND_OPEN2); }
  void PlayWndSound_Open3() { PlayWndSound(WNDSOUND_OPEN3); }
  void PlayWndSound_Open4() { PlayWndSound(WNDSOUND_OPEN4); }
  void PlayWndSound_Open5() { PlayWndSound(WNDSOUND_OPEN5); }
  void PlayWndSound_Open6() { PlayWndSound(WNDSOUND_OPEN6); }
  void PlayWndSound_Open8() { PlayWndSound(WNDSOUND_OPEN8); }
  void PlayWndSound_Close1() { PlayWndSound(WNDSOUND_CLOSE1); }
  void PlayWndSound_Close2() { PlayWndSound(WNDSOUND_CLOSE2); }
  // "cartoon1" to "cartoon5" for 1 to 5, "cartoon6" for any other value.
  void PlayClassicRoomCartoonSound(int groundID);
  void PlaySeaBoatSwingSound() { SeaBoatSound(SEA_BOAT_SWING_SOUND); }
  void PlayLightningSound() { OtherSound(LIGHTNING_SOUND); }
  void PlayBOOMSound() { OtherSound(BOOM); }
  void PlayWarheadLaunchSound() { OtherSound(WARHEAD_LAUNCH); }
  void PlayWarheadExplosionSound() { OtherSound(WARHEAD_EXPLOSION); }
  // Now, or queued for delayTime seconds of the frame clock when delayTime > 0.
  void PlayGoldDropSound(float delayTime);
  void PlayDiamondDropSound() { OtherSound(FISH_PEARL); }
  // The cannon type selects nothing.
  virtual void PlayCannonCoinChangeSound(int /*cannonType*/) { OtherSound(CANNONCOIN_CHANGE_SOUND); }
  // 1 lock, 2 frost, 3 wild, 4 shadow copy; any other value plays nothing.
  void PlaySkillUseSound(int skillType);
  void PlayDrillSound(const std::string& name) { DrillSound(name); }
  // At most once per second of real time for the whole process.
  void PlayDrillShootSound();

  // The music source on the entry object (added there when missing); null without it.
  engine::AudioSource* MainAudioSource();
  // The UI source on its own "UISound" object, made on first use and kept across loads.
  engine::AudioSource* UISoundAudioSource();

  // The folder of a family's clips.
  static const char* FolderOf(SoundFamily family);
  // The object that hosts the loader tasks and the music source: the entry object.
  static engine::GameObject* EntryObject();

  using ClipCache = std::map<std::string, std::shared_ptr<engine::AudioClip>>;

  // --- state; the volumes are read directly by components with their own sources ---
  float mMusicVolume = 1;
  float mSoundVolume = 1;
  engine::Ref<engine::AudioSource> mMainAudioSource;
  engine::Ref<engine::AudioSource> mUISoundAudioSource;
  bool mRoomBGMFlag = false;
  int mRoomBGMIndex = 0;
  double mRoomBGMEndTime = 0;
  std::vector<std::string> mRoomBGMNames;
  std::string mCurBgMusicName;
  // The music source was stopped by PauseBGM and waits for UnPauseBGM (a new track
  // requested by the login, lobby or room music ends the wait too).
  bool mBGMPausedFlag = false;
  std::optional<ClipCache> mBulletSounds;
  std::optional<ClipCache> mWndSounds;
  std::optional<ClipCache> mClassicRoomCartoonSounds;
  std::optional<ClipCache> mTurntableSounds;
  std::optional<ClipCache> mFishSounds;
  std::optional<ClipCache> mSeaBoatSounds;
  std::optional<ClipCache> mOtherSounds;
  std::optional<ClipCache> mSkillSounds;
  std::optional<ClipCache> mDrillSounds;
  std::vector<OtherSoundDelayPlayData> mOtherSoundDelayPlays;
  // Real seconds since start-up before which no drill-shot sound plays.
  static inline double mDrillShootSoundLastTime = 0;

 private:
  std::optional<ClipCache>& CacheOf(SoundFamily family);
  // Calls the family's play operation.
  void PlayFamily(SoundFamily family, const std::string& name);
  // Steps 1 to 4 common to the nine family operations.
  void PlayFamilySound(SoundFamily family, const std::string& name);
  // Loads folder + name, caches the clip unless the name is there, then plays it.
  static engine::Task GetAudioClipAsync(SoundFamily family, std::string name);
  void StartMusicLoad(const std::string& name, bool loop);
  // The looped login or lobby track; not restarted while current.
  void PlayLoopedTrack(const char* name);
  void RoomBGMusicUpdate();
  void OtherSoundDelayUpdate();
};
