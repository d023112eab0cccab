#pragma once
// The client's one entry object: engine settings at wake, manager start-up in a fixed
// order, the game status machine, the per-frame drive of the managers, the server time
// stamp, and the host of the tasks of classes that are not scene objects.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

class QX_WebView;

enum class EGameStatus {
  None = 0,           // passed through to force a fresh entry into Login
  SplashCompany = 1,  // opening movie
  InitSDK = 2,        // platform provider's init phase
  CheckVersion = 3,   // version and resource update
  Login = 4,          // tables and windows loaded, login window shown
  Playing = 5,        // logged in: lobby and rooms
  ReConnect = 6,      // declared, never entered
  Waiting = 7,        // declared, never entered
};

class SceneMain : public engine::Cloneable<SceneMain> {
 public:
  // A coarse phase record; nothing decides on it.
  enum class EXEGameStatus {
    None = 0,
    Init = 1,
    Playing = 2,
    Pause = 3,
    Change = 4,
    Destroy = 5,
    Finish = 6
  };

  // Plays a full-screen movie on the given background colour, with or without controls.
  using MoviePlayer =
      std::function<void(const std::string& file, engine::Color background, bool showControls)>;

  // The one entry object, or null before it started (or after it was destroyed).
  static SceneMain* Instance();
  EGameStatus GameStatus() const { return mGameStatus; }
  static EXEGameStatus XEGameStatus();
  static void SetXEGameStatus(EXEGameStatus status);

  // The status machine's only entry; re-entrant.
  void ChangeGameStatus(EGameStatus NewStatus);
  // Back to a fresh login phase with every window hidden.
  void RestartGame();
  // Back to a fresh login phase; callers hide their windows themselves.
  void OnChangeAccount();

  // Server time in ms since 1970-01-01 UTC: the last stamp received plus the real time
  // elapsed since, truncated to whole milliseconds.
  std::int64_t ServerTimeStamp() const;
  // The current server time as a date-time in the server's zone.
  engine::DateTime ServerDateTime() const;
  // Records a server time received just now.
  void SetServerTimeStamp(std::int64_t value);

  // Runs a task on this object, which lives for the whole run; 0 when it could not start.
  engine::TaskId StartInnerTask(engine::Task task);
  // The data the lobby needs right after entering Playing.
  void SyncGameDataForEnterGame();

  // --- engine events ---
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool) override {}
  void OnApplicationQuit() override;
  void OnCloned(const engine::CloneMap& map) override;

  // --- scene objects of the start-up scene ---
  engine::Ref<engine::GameObject> mJX_GoogleAdMob;  // ad service; kept, inactive
  engine::Ref<engine::GameObject> mOpenMovieObj;    // opening movie; destroyed after it
  engine::Ref<QX_WebView> mWebView;                 // payment pages and privacy agreement
  // The engine's movie playback; without one the splash only keeps its timing.
  MoviePlayer mMoviePlayer;

  static constexpr const char* OPEN_MOVIE_FILE = "openvideo.mp4";
  static constexpr const char* SPLASH_TIPS = "ဂိမ္းကို တပ္ဆင္ေနသည္။";
  // Focus regained after more than this long away while playing resyncs the room.
  static constexpr double BACKGROUND_RESYNC_SECONDS = 20.0;

 private:
  void InitManagers();
  void DestroyOpenMovie();
  void UpdateOpenMovie();
  void EnterSplashCompany();
  void EnterLogin();
  void EnterPlaying();

  int mOpenMovieStatu = 0;       // 0 idle, 1 movie started, 2 waiting to destroy the movie object
  double mOpenMovieEndTime = 0;  // engine frame time
  EGameStatus mGameStatus = EGameStatus::None;
  std::int64_t mServerTimeStamp = 0;      // ms since 1970-01-01 UTC
  double mServerTimeStampRecordTime = 0;  // real time since start, when the stamp was received
  double mApplicationFocusTime = 0;       // real time since start of the last focus change
};
