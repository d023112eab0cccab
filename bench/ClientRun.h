#pragma once
// The client's start against the local test server, in one process on loopback, for the
// start-up and update benchmarks: the entry object and its scene objects as the program
// makes them, frames on the manual clock with no pacing, and the wall time spent in each
// status of the game and of the version update.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "shop/QX_WebView.h"
#include "testserver/TestServer.h"
#include "widgets/Toolkit.h"

namespace benchclient {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline fs::path TempDir(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

inline void ResetEngine() {
  engine::Engine::Reset();
  engine::Registry::ResetAll();
  engine::Engine::Reset();
}

inline const char* GameStatusName(EGameStatus s) {
  switch (s) {
    case EGameStatus::None: return "None";
    case EGameStatus::SplashCompany: return "SplashCompany";
    case EGameStatus::InitSDK: return "InitSDK";
    case EGameStatus::CheckVersion: return "CheckVersion";
    case EGameStatus::Login: return "Login";
    case EGameStatus::Playing: return "Playing";
    default: return "Other";
  }
}

inline const char* UpdateStatusName(ZR_VersionManager::UpdateStatus s) {
  using U = ZR_VersionManager::UpdateStatus;
  switch (s) {
    case U::None: return "None";
    case U::CheckVersion: return "CheckVersion";
    case U::AskUpdateVersion: return "AskUpdateVersion";
    case U::SystemInMaintenance: return "SystemInMaintenance";
    case U::CheckResource: return "CheckResource";
    case U::AskUpdateResource: return "AskUpdateResource";
    case U::DownloadResource: return "DownloadResource";
    case U::LoadHotfix: return "LoadHotfix";
    case U::LoadTable: return "LoadTable";
    case U::Finish: return "Finish";
    case U::Waiting: return "Waiting";
    default: return "Error";
  }
}

// One run of the client from an empty world to the Login status.
struct RunResult {
  bool ok = false;
  double seconds = 0;                     // wall time from the first frame to Login
  long frames = 0;
  std::map<std::string, double> inGame;   // seconds spent in each game status
  std::map<std::string, double> inUpdate; // seconds in each version-update step, its waits included
};

// Starts the client on dataDir against server and steps frames of 1/60 s on the manual
// clock, unpaced, until the Login status (or 60 s of wall time).
inline RunResult RunToLogin(testserver::TestServer& server, const fs::path& dataDir) {
  RunResult result;
  ResetEngine();
  // FISH_BENCH_VERBOSE=1 prints the client's log (a run that fails says why).
  if (std::getenv("FISH_BENCH_VERBOSE")) engine::SetLogVerbose(true);
  widgets::InstallToolkit();
  engine::Files::SetDataDir(dataDir.string());
  engine::Files::SetBuiltinDir((fs::path(FISH_BINARY_DIR) / "builtin").string());
  engine::DeviceServices::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  GLOBAL::ShowSplashCompeny = false;
  GLOBAL::MashineID = "999BENCHDEVICE";
  const auto start = Clock::now();
  engine::GameObject& movie = engine::GameObject::Create("OpenMovie");
  QX_WebView& web = engine::GameObject::Create("QX_WebView").AddComponent<QX_WebView>();
  engine::GameObject& ad = engine::GameObject::Create("JX_GoogleAdMob");
  SceneMain& main =
      engine::GameObject::Create(Base_GameSDKProvider::MAIN_GAMEOBJECT_NAME).AddComponent<SceneMain>();
  main.mOpenMovieObj = &movie;
  main.mWebView = &web;
  main.mJX_GoogleAdMob = &ad;
  engine::Engine::Tick(1.0 / 60);
  GLOBAL::mPackageControlURL = server.Url(testserver::TestServer::PACKAGE_CONTROL_PATH);

  auto last = Clock::now();
  EGameStatus game = main.GameStatus();
  auto update = ZR_VersionManager::Instance().mStatus;
  const auto limit = start + std::chrono::seconds(60);
  while (main.GameStatus() != EGameStatus::Login && Clock::now() < limit) {
    engine::Engine::Tick(1.0 / 60);
    ++result.frames;
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    result.inGame[GameStatusName(game)] += dt;
    if (game == EGameStatus::CheckVersion) result.inUpdate[UpdateStatusName(update)] += dt;
    game = main.GameStatus();
    // A step waits for its transfers and loads in the status Waiting: that time is the
    // step's own.
    if (ZR_VersionManager::Instance().mStatus != ZR_VersionManager::UpdateStatus::Waiting)
      update = ZR_VersionManager::Instance().mStatus;
  }
  result.ok = main.GameStatus() == EGameStatus::Login;
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  engine::Engine::SendApplicationQuit();
  engine::PlayerPrefs::Save();
  ResetEngine();
  engine::DeviceServices::SetReachabilityOverride(std::nullopt);
  return result;
}

}  // namespace benchclient
