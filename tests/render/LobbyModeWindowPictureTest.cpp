// The lobby and a mode window as drawn, against the local test server: the classic window
// opened from the lobby shows its cards and back button with no lobby panel over them (the
// panels slide out under it and are put away), a tap at the drawn back button closes it, and after the
// slide-in the lobby's buttons are drawn and hit again. With FISH_TEST_SHOTS naming a folder,
// the pictures of the open mode windows are written there to be looked at.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "lobby/MainWnd.h"
#include "lobby/MainWndController.h"
#include "render/FrameRenderer.h"
#include "testserver/LocalServerClientTest.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

constexpr const char* kClassic = "MainWnd/CenterCenter/AniMove/ClassicModel";
constexpr const char* kBack = "ClassicsRoomWnd/BackBtn/BackBtn";

class LobbyModeWindowPictureTest : public LocalServerClientTest {
 protected:
  LobbyModeWindowPictureTest() : LocalServerClientTest("fishlobbypicture") {}
  static bool RunUntil(const std::function<bool()>& pred) { return TickUntil(pred); }
  void Settle() {
    for (int i = 0; i < 60; ++i) {
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void ToLobby() {
    PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999PICTUREDEVICE");
    CreateEntryObjects();
    Frames(1);
    LobbyShown* lobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (Shows(kSure)) ASSERT_TRUE(RunUntil([] { return Shows(kSure) && widgets::Click(kSure); }));
    ASSERT_TRUE(RunUntil([] { return Shows(kQuick) && widgets::Click(kQuick); })) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return lobby->mShown > 0; })) << widgets::DumpTree();
    CloseDayFirstEntryWindows();
    Settle();
  }

  // The screen point of an object and the picture's pixel there.
  static engine::Vector2 ScreenOf(const char* path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    EXPECT_TRUE(go) << path;
    if (!go) return {};
    const auto p = widgets::UIPointer::ScreenPointOf(*go);
    EXPECT_TRUE(p) << path;
    return p ? *p : engine::Vector2{};
  }
  static render::Picture::Rgba PixelAt(const render::Picture& picture, engine::Vector2 screen) {
    const int x = static_cast<int>(screen.x * picture.Width() / engine::Camera::ScreenWidth());
    const int y = picture.Height() - 1 - static_cast<int>(screen.y * picture.Height() / engine::Camera::ScreenHeight());
    return picture.At(x, y);
  }
  static bool Same(render::Picture::Rgba a, render::Picture::Rgba b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  }
  // Whether a window changes the picture at the screen point: drawn with and without it.
  static bool WindowDrawnAt(const char* name, engine::Vector2 screen) {
    engine::GameObject* window = widgets::FindUIObject(name);
    EXPECT_TRUE(window) << name;
    if (!window) return false;
    const render::Picture with = render::DrawFrame();
    window->SetActive(false);
    const render::Picture without = render::DrawFrame();
    window->SetActive(true);
    return !Same(PixelAt(with, screen), PixelAt(without, screen));
  }
  static bool LobbyDrawnAt(engine::Vector2 screen) { return WindowDrawnAt("MainWnd", screen); }
  // The classic window's front card: the largest of the ring.
  static std::string FrontCard() {
    std::string front;
    float largest = 0;
    for (int k = 0; k < 4; ++k) {
      const std::string path = "ClassicsRoomWnd/RoomBtns/Btn" + std::to_string(k);
      engine::GameObject* btn = widgets::FindUIObject(path);
      EXPECT_TRUE(btn) << path;
      if (btn && btn->GetLocalScale().x > largest) {
        largest = btn->GetLocalScale().x;
        front = path;
      }
    }
    return front;
  }
  static void TapAt(engine::Vector2 screen) {
    widgets::UIPointer::Press(screen);
    widgets::UIPointer::Release();
  }

};

TEST_F(LobbyModeWindowPictureTest, TheClassicWindowShowsOverTheSlidOutLobbyAndItsBackButtonTakesTheTap) {
  ToLobby();
  const engine::Vector2 classic = ScreenOf(kClassic);
  ASSERT_TRUE(LobbyDrawnAt(classic)) << "the lobby's mode button is drawn";
  ASSERT_EQ(widgets::UIPointer::HitTest(classic), widgets::FindUIObject(kClassic));

  TapAt(classic);
  ASSERT_TRUE(RunUntil([] { return Shows("ClassicsRoomWnd"); })) << widgets::DumpTree();
  // Early in the slide-out the arena button passes over the front card: it is drawn under the
  // classic window and takes no tap there.
  for (int i = 0; i < 5; ++i) engine::Engine::Tick(1.0 / 60);
  ASSERT_EQ(MainWnd::Instance().mStatu, MainWnd::STATU_MOVEOUT);
  {
    const engine::Vector2 arena = ScreenOf("MainWnd/CenterCenter/AniMove/ArenaModel");
    ASSERT_LT(arena.y, classic.y - 100) << "the mode buttons are on their way down";
    if (const char* dir = std::getenv("FISH_TEST_SHOTS")) {
      std::string error;
      render::DrawFrame().WritePng(std::string(dir) + "/ClassicSlidingOut.png", error);
    }
    EXPECT_TRUE(WindowDrawnAt("ClassicsRoomWnd", arena)) << "the card lies there";
    EXPECT_FALSE(WindowDrawnAt("MainWnd", arena)) << "no sliding lobby panel over the card";
    // The tap there is not the lobby's (the window, or the waiting mask while it loads).
    engine::GameObject* hit = widgets::UIPointer::HitTest(arena);
    EXPECT_TRUE(hit && !hit->IsChildOf(*widgets::FindUIObject("MainWnd"))) << (hit ? hit->GetPath() : "nothing");
  }
  Settle();
  EXPECT_EQ(MainWnd::Instance().mStatu, MainWnd::STATU_OUT);
  if (const char* dir = std::getenv("FISH_TEST_SHOTS")) {
    std::string error;
    render::DrawFrame().WritePng(std::string(dir) + "/Classic.png", error);
  }
  // The front card and the back button: what is drawn there is the classic window's own.
  const std::string front = FrontCard();
  ASSERT_FALSE(front.empty());
  const engine::Vector2 card = ScreenOf(front.c_str());
  const engine::Vector2 back = ScreenOf(kBack);
  EXPECT_FALSE(LobbyDrawnAt(card)) << "no lobby panel over the front card";
  EXPECT_FALSE(LobbyDrawnAt(back)) << "no lobby panel over the back button";
  EXPECT_TRUE(WindowDrawnAt("ClassicsRoomWnd", card)) << "the card is drawn at its pixel";
  // No tap reaches a lobby button that is put away: the classic button's place is the card's.
  engine::GameObject* atClassic = widgets::UIPointer::HitTest(classic);
  EXPECT_TRUE(atClassic == nullptr || !atClassic->IsChildOf(*widgets::FindUIObject("MainWnd")));

  // A tap at the drawn back button closes the window; the lobby slides in.
  EXPECT_EQ(widgets::UIPointer::HitTest(back), widgets::FindUIObject(kBack));
  TapAt(back);
  ASSERT_TRUE(RunUntil([] { return !Shows("ClassicsRoomWnd"); })) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return MainWnd::Instance().mStatu == MainWnd::STATU_IDLE; }));
  Settle();
  const engine::Vector2 again = ScreenOf(kClassic);
  EXPECT_FLOAT_EQ(again.x, classic.x);
  EXPECT_FLOAT_EQ(again.y, classic.y);
  EXPECT_TRUE(LobbyDrawnAt(again)) << "the lobby's mode button is drawn again";
  EXPECT_EQ(widgets::UIPointer::HitTest(again), widgets::FindUIObject(kClassic));
}

// The bullet field and the small games the same way: their items and back button are drawn
// with no lobby panel over them, the head panel's bars over their background, the back
// button takes the tap.
TEST_F(LobbyModeWindowPictureTest, TheBulletFieldAndTheSmallGamesShowOverTheSlidOutLobby) {
  ToLobby();
  for (const char* name : {"BulletField", "SmallGame"}) {
    SCOPED_TRACE(name);
    const std::string button = std::string("MainWnd/CenterCenter/AniMove/") + name;
    const std::string window = std::string(name) + "RoomWnd";
    const engine::Vector2 at = ScreenOf(button.c_str());
    ASSERT_EQ(widgets::UIPointer::HitTest(at), widgets::FindUIObject(button));
    TapAt(at);
    ASSERT_TRUE(RunUntil([&] { return Shows(window); })) << widgets::DumpTree();
    Settle();
    if (const char* dir = std::getenv("FISH_TEST_SHOTS")) {
      std::string error;
      render::DrawFrame().WritePng(std::string(dir) + "/" + name + ".png", error);
    }
    const std::string back = window + "/BackBtn/BackBtn";
    for (const std::string& item : {window + "/Item1/Button", window + "/Item2/Button", back})
      EXPECT_FALSE(LobbyDrawnAt(ScreenOf(item.c_str()))) << item;
    // The head panel never slides out and stays drawn over the window's background.
    EXPECT_TRUE(LobbyDrawnAt(ScreenOf("MainWnd/TopLeft/AniMove/MoveObj/Gold")));
    EXPECT_EQ(widgets::UIPointer::HitTest(ScreenOf(back.c_str())), widgets::FindUIObject(back));
    TapAt(ScreenOf(back.c_str()));
    ASSERT_TRUE(RunUntil([&] { return !Shows(window); })) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([] { return MainWnd::Instance().mStatu == MainWnd::STATU_IDLE; }));
    Settle();
    EXPECT_TRUE(LobbyDrawnAt(at));
  }
}

}  // namespace
}  // namespace testservertest
