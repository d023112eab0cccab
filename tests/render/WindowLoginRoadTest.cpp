// The client played in the desktop window on an X server of the test's own (Xvfb), against
// the local test server: the window shows the login screen, and mouse clicks at the pixels of
// the language window's confirm and the visitor login reach them and bring the lobby.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/SceneMain.h"
#include "render/DesktopWindow.h"
#include "render/XvfbDisplay.h"
#include "support/EngineTest.h"
#include "testserver/LocalServerClientTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace {

using testserver::TestServer;
using namespace testservertest;

class WindowLoginRoadTest : public LocalServerClientTest {
 protected:
  WindowLoginRoadTest() : LocalServerClientTest("fishwindowroad") {}
  void TearDown() override {
    // The window goes before its X server.
    mWindow.reset();
    mDisplay.reset();
    engine::Engine::SendApplicationQuit();
    engine::PlayerPrefs::Save();
    LocalServerClientTest::TearDown();
  }
  // Frames on the real clock, each with the window's events and picture, until pred holds
  // (20 s at most).
  bool RunUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      mWindow->HandleEvents();
      engine::Engine::Tick(1.0 / 60);
      mWindow->Present();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // A mouse click at the pixel the object shows at; true once the window delivered it.
  void ClickInWindow(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    ASSERT_TRUE(go) << path;
    const auto screen = widgets::UIPointer::ScreenPointOf(*go);
    ASSERT_TRUE(screen) << path;
    const engine::Vector2 at = mWindow->WindowPointOf(*screen);
    mWindow->PushClick(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  std::unique_ptr<rendertest::XvfbDisplay> mDisplay;
  std::unique_ptr<render::DesktopWindow> mWindow;
};

TEST_F(WindowLoginRoadTest, TheWindowShowsTheLoginAndAClickOnTheVisitorLoginReachesTheLobby) {
  mDisplay = std::make_unique<rendertest::XvfbDisplay>();
  ASSERT_FALSE(mDisplay->Name().empty()) << "Xvfb did not start: is the xvfb package installed?";
  std::string error;
  mWindow = render::DesktopWindow::Open(1280, 720, "fishclient", error);
  ASSERT_TRUE(mWindow) << error;

  PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999WINDOWDEVICE");
  LobbyShown* lobby = &MainWndController::Install<LobbyShown>();
  SceneMain* main = &CreateEntryObjects();
  engine::Engine::Tick(1.0 / 60);
  GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);

  ASSERT_TRUE(RunUntil([&] { return main->GameStatus() == EGameStatus::Login && (Shows(kSure) || Shows(kQuick)); }))
      << widgets::DumpTree();
  // The login screen settles before the language window may cover it.
  int settle = 0;
  RunUntil([&] { return ++settle > 30; });
  if (Shows(kSure)) {
    ClickInWindow(kSure);
    ASSERT_TRUE(RunUntil([] { return !Shows(kSure); })) << widgets::DumpTree();
  }
  ASSERT_TRUE(RunUntil([] { return Shows(kQuick); }));
  // The login screen is on the window: the visitor login's pixel is not the black frame.
  engine::GameObject* quick = widgets::FindUIObject(kQuick);
  const engine::Vector2 at = mWindow->WindowPointOf(*widgets::UIPointer::ScreenPointOf(*quick));
  const auto shown = mWindow->ShownAt(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(shown.r + shown.g + shown.b, 0);

  // Clicks may drop while the window still plays its opening; the player clicks again.
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] {
    if (main->GameStatus() == EGameStatus::Playing) return true;
    if (frames++ % 60 == 0 && Shows(kQuick)) ClickInWindow(kQuick);
    return false;
  })) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return lobby->mShown > 0; })) << widgets::DumpTree();
  EXPECT_FALSE(mWindow->Closed());
}

}  // namespace
