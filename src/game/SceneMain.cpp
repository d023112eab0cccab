/*
 * Takes the client from start-up through splash, SDK set-up, version check and login to play, as
 * an object that survives scene changes. Start connects the hooks and the Android receiver,
 * initialises the managers and enters the splash. After that, Update ticks the shared managers
 * each frame, followed by the work of the current status. ChangeGameStatus hands each supported
 * status to its entry code, which may itself trigger the next change before it returns. Going back
 * to login clears the data of the session that ended.
 */
#include "game/SceneMain.h"

#include "game/ServiceHooks.h"

#include <cmath>
#include <utility>

#include "foundation/GLOBAL.h"
#include "platform/PlatformManager.h"
#include "game/UserLoginPhase.h"
#include "update/ZR_VersionManager.h"
#include "windows/MessageManager.h"
#include "resources/ResourceManager.h"
#include "popups/SysMessageWnd.h"
#include "windows/WindowManager.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/DrillEffectManager.h"
#include "fx/SoundManager.h"
#include "fx/ZR_BulletEffectManager.h"
#include "lobby/BackgroundWnd.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/NoticeWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "match/MatchManager.h"
#include "net/tcp/NetworkManager.h"
#include "player/LoginWndController.h"
#include "player/PlayerDataManager.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_PathManager.h"
#include "room/fish/ZR_ShoalManager.h"
#include "shop/CashPayDeal.h"
#include "shop/QX_WebView.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"
#include "tasks/NoviceGuideManager.h"

namespace {

// Filled in Start rather than Awake, so callers of Instance() must expect null before that and
// again after a registry reset.
engine::Ref<SceneMain> gInstance;

[[maybe_unused]] const bool kSceneMainReset =
    (engine::Registry::AddReset("SceneMain", [] { gInstance.Reset(); }), true);

}  // namespace

SceneMain* SceneMain::Instance() { return gInstance.Get(); }

// --- engine events ----------------------------------------------------------------------

void SceneMain::Awake() {
  engine::Application::qualityLevel = 3;
  engine::Application::maximumLODLevel = 300;
  engine::Application::vSyncCount = 0;
  engine::Application::targetFrameRate = 60;
  engine::Application::screenNeverSleeps = true;
}

void SceneMain::Start() {
  gInstance.Reset(this);
  SetInstance(this);
  // The per-deployment addresses and ids; without the file they stay empty and the start-up
  // update reports the failed fetch.
  GLOBAL::LoadSettings(GLOBAL::DefaultSettingsPath());
  InstallServiceHooks();
  // The Android side addresses its answers to this object by name.
  mReceiverName = GetGameObject().GetName();
  // The receiver holds this reference instead of a plain this pointer and asks it on each answer,
  // so an answer that finds no object is dropped.
  engine::Ref<SceneMain> self(this);
  engine::AndroidBridge::SetReceiver(mReceiverName,
                                     [self](const std::string& method, const std::string& message) {
                                       if (SceneMain* main = self.Get())
                                         main->OnAndroidMessage(method, message);
                                     });
  engine::DontDestroyOnLoad(GetGameObject());
  // The start-up scene places these three objects; a scene without one of them still
  // starts, and the error is reported.
  if (engine::GameObject* movie = mOpenMovieObj.Get()) {
    movie->SetActive(false);
    engine::DontDestroyOnLoad(*movie);
  } else {
    GLOBAL::LogError("SceneMain: the start-up scene has no opening-movie object");
  }
  if (QX_WebView* web = mWebView.Get()) {
    web->OnClickClose();
    engine::DontDestroyOnLoad(web->GetGameObject());
  } else {
    GLOBAL::LogError("SceneMain: the start-up scene has no web-view object");
  }
  if (engine::GameObject* ad = mJX_GoogleAdMob.Get()) {
    engine::DontDestroyOnLoad(*ad);
    ad->SetActive(false);
  } else {
    GLOBAL::LogError("SceneMain: the start-up scene has no ad object");
  }
  BackgroundWnd::FitScreen();
  InitManagers();
  // This comes after InitManagers because it uses them at once: with the splash switched off, the
  // same call goes on to InitSDK and can reach CheckVersion before Start returns.
  ChangeGameStatus(EGameStatus::SplashCompany);
}

void SceneMain::InitManagers() {
  // The message manager comes before the window manager and every window controller:
  // controllers register with it when they are first created.
  PlatformManager::Instance().Initialize();
  ZR_VersionManager::Instance().Initialize();
  SoundManager::Instance().Initialize();
  ResourceManager::Instance().Initialize();
  MessageManager::Instance().Initialize();
  WindowManager::Instance().Initialize();
  NetworkManager::Instance().Initialize();
  ZR_FishManager::Instance().Initialize();
  ZR_PathManager::Instance().Initialize();
  ZR_ShoalManager::Instance().Initialize();
  ZR_BuffManager::Instance().Initialize();
  PlayerDataManager::Instance().Initialize();
  BigTurntableManager::Instance().Initialize();
  MailManager::Instance().Initialize();
  NoviceGuideManager::Instance().Initialize();
  DrillEffectManager::Instance().Initialize();
  ZR_BulletEffectManager::Instance().Initialize();
  NoticeWndController::SysInit();
  ZR_BroadCastManager::Instance().Initialize();
  MatchManager::Instance().Initialize();
  FriendChatManager::Instance().Initialize();
}

void SceneMain::Update() {
  BackgroundWnd::FitScreen();  // full-screen pictures follow a change of the screen size
  UpdateOpenMovie();

  ResourceManager::Instance().Update();
  WindowManager::Instance().Update();
  NetworkManager::Instance().Update();  // dispatches the queued socket events
  SoundManager::Instance().Update();

  // The status is read after the calls above, so a change they cause is served in this same frame.
  // When the splash ends in UpdateOpenMovie and the platform answers at once, the version check
  // gets its first update here without waiting a frame.
  switch (mGameStatus) {
    case EGameStatus::CheckVersion: {
      ZR_VersionManager& version = ZR_VersionManager::Instance();
      version.Update();
      if (version.IsUpdateFinish()) ChangeGameStatus(EGameStatus::Login);
      break;
    }
    case EGameStatus::Login:
      UserLoginPhase::Instance().Update();
      break;
    case EGameStatus::Playing:
      RoomPlayPhase::Instance().Update();
      ZR_ServerTimeManager::Instance().Update();
      CashPayDeal::Update();
      MailManager::Instance().Update();
      NoviceGuideManager::Instance().Update();
      ZR_BroadCastManager::Instance().Update();
      FriendChatManager::Instance().Update();
      MatchManager::Instance().Update();
      break;
    // The splash needs no case because UpdateOpenMovie times it, and InitSDK simply waits for the
    // platform's report.
    default:
      break;
  }
}

void SceneMain::UpdateOpenMovie() {
  // State 1 waits out the splash, state 2 keeps the movie object a little longer while InitSDK is
  // already under way, and 0 is idle. For a splash entered at 5.0 s, InitSDK starts on the first
  // frame at or after 6.0 s, and the movie object is destroyed at least one second after that
  // frame.
  if (mOpenMovieStatu == 1) {
    if (engine::Time::time() >= mOpenMovieEndTime) {
      ChangeGameStatus(EGameStatus::InitSDK);
      mOpenMovieStatu = 2;
      mOpenMovieEndTime = engine::Time::time() + 1.0;
    }
  } else if (mOpenMovieStatu == 2) {
    if (engine::Time::time() >= mOpenMovieEndTime) {
      mOpenMovieStatu = 0;
      DestroyOpenMovie();
    }
  }
}

void SceneMain::DestroyOpenMovie() {
  if (engine::GameObject* movie = mOpenMovieObj.Get()) engine::DestroyImmediate(movie);
  // Emptying the reference makes a second call find no object and do nothing.
  mOpenMovieObj.Reset();
}

void SceneMain::OnApplicationFocus(bool focus) {
  // The time is stored on losing and on gaining focus, so on a return the difference is the time
  // spent away: lost at 100 s and regained at 130 s gives 30. Real time is used because the frame
  // clock need not advance while the application is in the background.
  const double now = engine::Time::realtimeSinceStartup();
  if (focus && now - mApplicationFocusTime > BACKGROUND_RESYNC_SECONDS) {
    RoomPlayPhase& room = RoomPlayPhase::Instance();
    if (room.mGroundID != 0 && room.mStatus == RoomPlayPhase::PlayStatus::PLAY_ROOM) room.BackToFont();
  }
  mApplicationFocusTime = now;
}

void SceneMain::OnApplicationQuit() { NetworkManager::Instance().Clear(); }

void SceneMain::OnDestroy() {
  // The name is empty until Start stores it, so an object destroyed before its Start has no
  // receiver to remove.
  if (!mReceiverName.empty()) engine::AndroidBridge::RemoveReceiver(mReceiverName);
}

void SceneMain::OnCloned(const engine::CloneMap& map) {
  mJX_GoogleAdMob.Remap(map);
  mOpenMovieObj.Remap(map);
  mWebView.Remap(map);
}

// --- game status ------------------------------------------------------------------------

void SceneMain::ChangeGameStatus(EGameStatus NewStatus) {
  switch (NewStatus) {
    case EGameStatus::SplashCompany:
      EnterSplashCompany();
      break;
    case EGameStatus::InitSDK:
      // Must be set before InitPhase: that call can already move the status to CheckVersion, and a
      // later assignment would put it back to InitSDK.
      mGameStatus = EGameStatus::InitSDK;
      // The official provider reports success inside this call, which moves on to CheckVersion.
      PlatformManager::Instance().InitPhase();
      break;
    case EGameStatus::CheckVersion:
      if (!ZR_VersionManager::Instance().IsUpdateFinish()) mGameStatus = EGameStatus::CheckVersion;
      break;
    case EGameStatus::Login:
      EnterLogin();
      break;
    case EGameStatus::Playing:
      EnterPlaying();
      break;
    default:  // None, ReConnect, Waiting and values out of range
      break;
  }
}

void SceneMain::EnterSplashCompany() {
  mGameStatus = EGameStatus::SplashCompany;
  if (GLOBAL::ShowSplashCompeny) {
    mOpenMovieStatu = 1;
    // The splash ends by this deadline and not by a report from the player, so start-up goes on
    // even when no movie player is set.
    mOpenMovieEndTime = engine::Time::time() + 1.0;
    if (mMoviePlayer) mMoviePlayer(OPEN_MOVIE_FILE, engine::Color::White(), false);
  } else {
    // When this returns, mGameStatus may already be past InitSDK. The rest of the method therefore
    // only deals with the movie object and the windows and must not write the status.
    ChangeGameStatus(EGameStatus::InitSDK);
    mOpenMovieStatu = 0;
    DestroyOpenMovie();
  }
  if (InitLoadingWnd* loading = ZR_VersionManager::Instance().mLoadWnd.get()) {
    loading->SetTips(SPLASH_TIPS);
    loading->Show();
  }
  BackgroundWndController::Instance().ShowWnd(1);
}

void SceneMain::EnterLogin() {
  // A repeated request while already in Login clears nothing and keeps the login generation.
  // Callers that need a fresh entry set the status to None first.
  if (mGameStatus == EGameStatus::Login) return;
  // A return to the login phase (every entry but the one that ends the start-up update)
  // starts a new login generation: work and replies of the session that ended go no further.
  if (mGameStatus != EGameStatus::CheckVersion) ++mLoginGeneration;
  LoginWndController::mLoginStatu = ELoginStatus::None;
  // Set before the managers are cleared, so an answer of the enter-game sync that arrives from
  // here on fails the Playing check in SyncStep.
  mGameStatus = EGameStatus::Login;
  SetXEGameStatus(EXEGameStatus::Init);
  // Questions of the session that ended are not asked any more.
  if (SysMessageWndController::HasInstance()) SysMessageWndController::Instance().DropWaiting();
  // Every bundle outside the (now empty) preload list is queued for release, static ones kept.
  ResourceManager::Instance().ClearPreloadResourceList();
  ResourceManager::Instance().ManageResources(false);
  PlayerDataManager::Instance().Clear();
  BigTurntableManager::Instance().Clear();
  MailManager::Instance().Clear();
  MatchManager::Instance().Clear();
  UserLoginPhase::Instance().Init();
  NoviceGuideManager::Instance().Clear();
  ZR_BroadCastManager::Instance().Clear();
  FriendChatManager::Instance().Clear();
}

void SceneMain::EnterPlaying() {
  LoginWndController::mLoginStatu = ELoginStatus::Logined;
  // The status must be Playing before the sync starts, because SyncStep drops each answer that
  // arrives in another status. A request answered inside its own call would otherwise end the
  // chain.
  mGameStatus = EGameStatus::Playing;
  SetXEGameStatus(EXEGameStatus::Playing);
  RoomPlayPhase::Instance().Init();
  SyncGameDataForEnterGame();
}

void SceneMain::RestartGame() {
  // None gets past the early return of EnterLogin, even from Login itself. As None is not
  // CheckVersion either, the login generation goes up, for example from 3 to 4.
  mGameStatus = EGameStatus::None;
  WindowManager::Instance().HideActiveWnds();
  ChangeGameStatus(EGameStatus::Login);
}

void SceneMain::OnChangeAccount() {
  // Forces a fresh login entry as RestartGame does, but leaves open windows alone; a caller that
  // wants them gone hides them first, as BackToLogin in the service hooks does.
  mGameStatus = EGameStatus::None;
  ChangeGameStatus(EGameStatus::Login);
}
