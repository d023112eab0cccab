#pragma once
// What the end-to-end road tests share: the program's start-up objects and folders for a
// client in this process, a lobby that counts its showings, and whether a UI object shows.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "lobby/MainWndController.h"
#include "shop/QX_WebView.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"
#include "testserver/TestServer.h"

namespace testservertest {

// The language window's confirm and the login window's visitor login, which every road presses.
inline constexpr const char* kSure = "LanguageChooseWnd/SureBtn";
inline constexpr const char* kQuick = "LoginWnd/BasePanel/QuickLoginBtn/QuickLoginBtn";

// A test server on a free loopback port serving the build's resource tree.
inline testserver::TestServer::Options LocalServerOptions() {
  testserver::TestServer::Options options;
  options.port = 0;
  options.resources = std::filesystem::path(FISH_BINARY_DIR) / "resources";
  return options;
}

// The lobby's main window, counting how often it was shown.
class LobbyShown : public MainWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    ++mShown;
    MainWndController::ShowWnd(std::move(callback));
  }
  int mShown = 0;
};

inline bool Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

// The toolkit, the data and built-in folders under the test's own, a reachable network, a
// browser that opens nothing, no splash and the device's id.
inline void PrepareClient(const std::filesystem::path& root, const std::filesystem::path& builtin,
                          const char* machineID) {
  widgets::InstallToolkit();
  engine::Files::SetDataDir((root / "data").string());
  engine::Files::SetBuiltinDir(builtin.string());
  engine::DeviceServices::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::DeviceServices::SetBrowserOpener((root / "no-such-opener").string());
  GLOBAL::ShowSplashCompeny = false;
  GLOBAL::MashineID = machineID;
}

// The entry object and the scene objects it is given, as the program's start-up scene has them.
inline SceneMain& CreateEntryObjects() {
  engine::GameObject& movie = engine::GameObject::Create("OpenMovie");
  QX_WebView& web = engine::GameObject::Create("QX_WebView").AddComponent<QX_WebView>();
  engine::GameObject& ad = engine::GameObject::Create("JX_GoogleAdMob");
  SceneMain& main =
      engine::GameObject::Create(Base_GameSDKProvider::MAIN_GAMEOBJECT_NAME).AddComponent<SceneMain>();
  main.mOpenMovieObj = &movie;
  main.mWebView = &web;
  main.mJX_GoogleAdMob = &ad;
  return main;
}

// What the tests' tear-down gives back of the device settings.
inline void ResetClientDevice() {
  engine::DeviceServices::SetReachabilityOverride(std::nullopt);
  engine::DeviceServices::SetBrowserOpener(engine::DeviceServices::DEFAULT_BROWSER_OPENER);
}

// The lobby's first entry of the day opens the day's windows in turn (the sign-in, then the
// month card while no card is active): a player closes each of them to reach the lobby's
// buttons. Runs frames until none has shown for a second (ten seconds at most).
inline void CloseDayFirstEntryWindows() {
  static constexpr const char* kCloses[] = {"SignIn7DayWnd/AniObj/CloseBtn",
                                            "SinInWnd/AniMove/CloseBtn",
                                            "ChargeGiftNewWnd/AniMove/Type1/CloseBtn",
                                            "ChargeGiftNewWnd/AniMove/Type2/CloseBtn",
                                            "ChargeGiftNewWnd/AniMove/Type3/CloseBtn",
                                            "MonthCardWnd/AniObj/CloseBtn"};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int quiet = 0; quiet < 60 && std::chrono::steady_clock::now() < end;) {
    bool any = false;
    for (const char* close : kCloses)
      if (Shows(close)) {
        any = true;
        widgets::Click(close);
      }
    quiet = any ? 0 : quiet + 1;
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace testservertest
