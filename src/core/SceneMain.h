#pragma once
// The client's one entry object: engine settings at wake, manager start-up in a fixed
// order, the game status machine, the per-frame drive of the managers, the server time
// stamp, and the host of the tasks of classes that are not scene objects.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GLOBAL.h"
#include "engine/AndroidBridge.h"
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

  // Counts the returns to Login (every entry but the start-up's), the one login generation of
  // the client: work begun for a session (a fetch and the steps after it) and the web
  // sender's replies go on only while the count is the one they started under.
  std::uint64_t LoginGeneration() const { return mLoginGeneration; }
  // The count of the running entry object; 0 without one.
  static std::uint64_t CurrentLoginGeneration();
  // False once the client went back to login after the count was taken (with no entry
  // object there is no session that could have ended: true).
  static bool IsSessionOf(std::uint64_t generation);
  // --- the enter-game data sync: a chain of seven fetches, each started from the previous
  // one's callback; the answers are {bool ok}. Mail and mall goods are required (a failure
  // goes back to Login), the rest only leave their feature's cache empty. Answers of a chain
  // that no longer runs (the client left Playing, or a newer chain started) are dropped. ---

  // The data the lobby needs right after entering Playing.
  void SyncGameDataForEnterGame();
  void SyncMailInfoForFirstEnterCallback(const GLOBAL::Params& Params);
  void GetMallGoodsInfoForFirstEnterCallback(const GLOBAL::Params& Params);
  void GetActivitysDataForFirstEnterCallback(const GLOBAL::Params& Params);
  void GetMatchAllDataForFirstEnterCallback(const GLOBAL::Params& Params);
  void GetLuckyTreasureDataForFirstEnterCallback(const GLOBAL::Params& Params);
  void GetRewardVideoActivityDataForFirstEnterCallback(const GLOBAL::Params& Params);
  void GetHeroGameOpenActivityDataForFirstEnterCallback(const GLOBAL::Params& Params);
  // Centre tips 2303 for 3 s, then back to Login.
  void SyncGameDataForEnterGameFail();
  // Pollers started and the player taken to the tutorial, the lobby or ground 1.
  void SyncGameDataForEnterGameSuccess();

  static constexpr int SYNC_FAIL_TIPS_TEXT_ID = 2303;
  static constexpr float SYNC_FAIL_TIPS_SECONDS = 3;
  static constexpr float SYNC_WAITING_SECONDS = 100;
  static constexpr int SYNC_FIRST_GROUND_ID = 1;

  // The popups the sync shows and the popup family provides. An unset hook shows nothing.
  struct PopupHooks {
    // The centre notice: a text-table id shown for the given seconds.
    std::function<void(float seconds, int textId)> ShowCenterWordTips;
  };
  static PopupHooks& GetPopupHooks();

  // --- Android bridge: calls by method name on the running activity; the answers come back
  // as "|"-separated texts to the result operations below. One pending callback per kind;
  // a new request of a kind replaces it, answers do not clear it. ---

  // Buys the product of (eCashPay, shopID); the answer goes to callback.
  void JX_GooglePay_PayItem(int eCashPay, int shopID, const std::string& orderId, GLOBAL::Callback callback);
  // Consumes a confirmed purchase; clears the pending purchase callback.
  void JX_GooglePay_PayConsume(int eCashPay, int shopID, const std::string& token);
  void JX_GooglePay_CopyTextToClipboard(const std::string& text);
  // Whether another app is installed; false when the Android side cannot be asked.
  bool JX_IsInstalledPackage(const std::string& packageName);
  // Shows a rewarded video of GLOBAL::AdMobUnitID.
  void ShowGoogleAdMob(GLOBAL::Callback callback);
  void JX_OpenOtherApp(const std::string& packageName);
  void JX_FacebookLogin(GLOBAL::Callback callback);
  void JX_FacebookLogOut();
  void JX_FacebookShare(GLOBAL::Callback callback, const std::string& share_url);

  // Answers of the Android side.
  // "eCashPay|shopID|orderId|f3|code|token": code 0 gives {true, eCashPay, shopID, orderId,
  // f3, token}; anything else, or a malformed answer, {false}.
  void JX_GooglePayResult(const std::string& message);
  // "code|value": {int code, int value}; {0, 0} when malformed.
  void JX_GoogleAdMobResult(const std::string& message);
  // "code|text": {int code, string text}; {1, ""} when malformed.
  void JX_FacebookLoginResult(const std::string& message);
  void JX_FacebookShareResult(const std::string& message);

  // --- the embedded web view ---
  void WebView_ShowConfidentialityAgreement(const std::string& url, GLOBAL::Callback callback);
  void WebView_ShowCashPay(const std::string& url, GLOBAL::Callback callback);
  void WebView_Close();

  // The engine's activity class and its static field holding the running activity.
  static constexpr const char* ANDROID_ACTIVITY_CLASS = "com.unity3d.player.UnityPlayer";
  static constexpr const char* ANDROID_CURRENT_ACTIVITY = "currentActivity";

  // --- engine events ---
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool) override {}
  void OnApplicationQuit() override;
  void OnDestroy() override;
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
  // The running activity, looked up on first use and kept; a failed lookup is retried on the
  // next call and reported to the error log.
  bool GetActivity();
  // Calls a method of the activity; false when there is no activity or the call failed.
  bool CallActivity(const std::string& method, const std::vector<engine::AndroidValue>& args);
  void OnAndroidMessage(const std::string& method, const std::string& message);
  // A callback of the current sync chain: runs step with the answer's ok flag, unless the
  // chain was superseded or the client left Playing.
  GLOBAL::Callback SyncStep(void (SceneMain::*step)(const GLOBAL::Params&));
  std::uint64_t mSyncSerial = 0;
  std::uint64_t mLoginGeneration = 0;

  int mOpenMovieStatu = 0;       // 0 idle, 1 movie started, 2 waiting to destroy the movie object
  double mOpenMovieEndTime = 0;  // engine frame time
  EGameStatus mGameStatus = EGameStatus::None;
  std::int64_t mServerTimeStamp = 0;      // ms since 1970-01-01 UTC
  double mServerTimeStampRecordTime = 0;  // real time since start, when the stamp was received
  double mApplicationFocusTime = 0;       // real time since start of the last focus change

  // Android bridge state.
  engine::AndroidObject m_activityClass;
  engine::AndroidObject m_curActivity;
  std::string mReceiverName;  // the name the Android side addresses its answers to
  GLOBAL::Callback mJXGooglePayCallback;
  GLOBAL::Callback mJXGoogleAdMobCallback;
  GLOBAL::Callback mJXFacebookLoginCallback;
  GLOBAL::Callback mJXFacebookShareCallback;
};
