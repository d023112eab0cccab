#pragma once
// The layout tour's fixture: the client in this process against the local test server, the
// chains of clicks that bring a window, the reading of a settled window by the layout check
// (render/LayoutCheck.h) and its picture in build/<dir>/tour/<Window>_<face>.png. Each tour
// test registers the window ids it reads (Registered), so that the list test sees every id
// some tour reads; the findings of layouts not yet mended are listed in TourOpenFindings.txt.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "lobby/rooms/SmallGameRoomWndController.h"
#include "minigames/KingKongGuideWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/PearlSmallGameGuideWndController.h"
#include "minigames/PearlSmallGameRoomWndController.h"
#include "net/web/WebMatchRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "render/FrameRenderer.h"
#include "render/LayoutCheck.h"
#include "room/RoomPlayPhase.h"
#include "testserver/LocalServerClientTest.h"
#include "support/EngineTest.h"
#include "tables/ZR_ConstantConfig.h"
#include "tasks/SinInWndController.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LobbyContent.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIButton.h"
#include "widgets/UIPointer.h"

namespace windowtour {

using namespace testservertest;

// A window opened from the lobby by its chain of clicks, checked in one face.
struct Stop {
  std::string id;      // its EWindowId
  std::string window;  // its root object
  std::string face;
  std::vector<const char*> chain;
};

// A ground entered from the classic rooms' carousel by its card; the windows shown at its
// table are read in the face.
struct GroundStop {
  int ground;
  const char* card;  // the carousel's card of the ground
  const char* face;
};

// The step guides the lobby shows once the player may enter a mini-game: each step points at
// the button its press stands for.
struct GuideStop {
  const char* window;
  const char* step1;  // under Step1
  const char* step2;  // under Step2
};
inline const std::vector<GuideStop> kGuideStops = {
    {"KingKongGuideWnd", "SmallGame", "Item2/Button"},
};

// The ids the tour tests of this program read, each test's registered as the program loads.
inline std::set<std::string>& RegisteredIds() {
  static std::set<std::string> ids;
  return ids;
}
struct Registered {
  Registered(std::initializer_list<const char*> list) : ids(list.begin(), list.end()) {
    RegisteredIds().insert(ids.begin(), ids.end());
  }
  std::set<std::string> ids;
};

// "rule N: path" of each finding listed as not yet mended.
inline std::set<std::string> OpenFindings() {
  std::set<std::string> out;
  std::ifstream in(std::string(FISH_SOURCE_DIR) + "/tests/render/TourOpenFindings.txt");
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out.insert(line);
  return out;
}

// The windows shown on the window layers.
inline std::vector<std::string> ShownWindowList() {
  std::vector<std::string> out;
  for (engine::GameObject* root : engine::Engine::Roots()) {
    if (!root || !root->GetActiveInHierarchy() || root->GetName().rfind("WindowLayer", 0) != 0) continue;
    for (const auto& child : root->GetChildren())
      if (child->GetActiveInHierarchy() && child->GetName() != "Camera") out.push_back(child->GetName());
  }
  return out;
}
inline std::string ShownWindows() {
  std::string out;
  for (const std::string& name : ShownWindowList()) out += " " + name;
  return out;
}

class WindowTour : public LocalServerClientTest {
 protected:
  WindowTour() : LocalServerClientTest("fishwindowtour") {}
  void SetUp() override {
    LocalServerClientTest::SetUp();
    if (HasFatalFailure()) return;
    mTourDir = fs::path(FISH_BINARY_DIR) / "tour";
    fs::create_directories(mTourDir);
    mOptions.plainBackgrounds = layoutcheck::LoadPlainBackgrounds();
    // The windows the game draws over the whole screen: checked as covering it even where
    // their layout lacks the mark.
    mOptions.fullWindows = {"KingKongMainWnd", "MagicHuntGroundRoomWnd", "RoughMergeWnd"};
  }
  void TearDown() override {
    engine::Engine::SendApplicationQuit();
    engine::PlayerPrefs::Save();
    LocalServerClientTest::TearDown();
  }
  static bool RunUntil(const std::function<bool()>& pred, int seconds = 20) { return TickUntil(pred, seconds); }
  // Frames until the window's tweens have ended and the server's answers are in.
  void Settle() {
    int frames = 0;
    RunUntil([&] { return ++frames > 90; });
  }
  bool ClickWhenShown(const std::string& path, int seconds = 10) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); }, seconds);
  }
  // Reads the settled window, draws its picture and keeps its findings.
  void Visit(const Stop& stop) {
    mOptions.face = stop.face;
    mOptions.windows = {stop.window};
    for (const layoutcheck::Finding& f : layoutcheck::Check(mOptions)) mFindings.push_back(f);
    std::string error;
    const fs::path png = mTourDir / (std::string(stop.window) + "_" + stop.face + ".png");
    EXPECT_TRUE(render::DrawFrame().WritePng(png.string(), error)) << error;
    mToured.insert(stop.id);
    mTouredWindows.insert(stop.window);
    mTouredFaces.insert(std::string(stop.window) + "[" + stop.face + "]");
  }
  // Closes the window by its own close or back button, as a player would: a panel of the
  // window may close first and show the window's own button next.
  bool CloseByItsButton(const std::string& window) {
    auto activeClose = [&] {
      std::string close;
      engine::GameObject* root = widgets::FindUIObject(window);
      if (!root) return close;
      root->VisitDepthFirst(false, [&](const engine::GameObject& g) {
        const std::string& n = g.GetName();
        if (close.empty() && (n == "CloseBtn" || n == "BackBtn" || n == "closebtn" || n == "Close")) {
          std::string path;
          for (const engine::GameObject* at = &g; at; at = at->GetParent()) {
            path = at->GetName() + (path.empty() ? "" : "/") + path;
            if (at == root) break;
          }
          close = path;
        }
        return close.empty();
      });
      return close;
    };
    if (activeClose().empty()) return !Shows(window);
    int frames = 0;
    return RunUntil(
        [&] {
          if (frames++ % 30 == 0)
            if (const std::string close = activeClose(); !close.empty()) widgets::Click(close);
          return !Shows(window);
        },
        5);
  }

  // The player's means raised to what the arena, the mini-games, the pearl room and the
  // grounds ask, on the server's account and the client's copy alike; and a match of each
  // kind served, its rounds running all day.
  // Whether the lobby's step guides count as seen: held back while the tour opens the rooms
  // by their buttons, let out at its end.
  static void SetGuidesSeen(bool seen) {
    const std::string user = std::to_string(PlayerDataGLOBAL::UserID());
    for (const char* format : {KingKongGuideWndController::SAVE_KINGKONG_GUIDE_KEY_FORMAT,
                               PearlSmallGameGuideWndController::SAVE_PEARLSMALLGAME_GUIDE_KEY_FORMAT})
      engine::PlayerPrefs::SetInt(engine::StringFormat::Format(format, {user}), seen ? 1 : 0);
  }
  void GrantTheWayIn() {
    SetGuidesSeen(true);
    const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
    ASSERT_TRUE(c);
    const int level =
        std::max({c->MatchCannonLevelLimit, c->GemMazeCannonLevelLimit, c->KingKongCannonLevelLimit,
                  PearlSmallGameGuideWndController::MIN_CANNON_LEVEL});
    const int vip = std::max({c->PearlSmallGameVIPLimit, c->PearlSmallGameVIPLimit_GemMaze,
                              c->PearlSmallGameVIPLimit_KingKong, 1});
    const std::int64_t gold =
        10 * std::max({c->GemMazeGoldLimit, c->KingKongGoldLimit, std::int64_t{1000000}});
    const std::int64_t pearls =
        10 * std::max({c->PearlSmallGamePearlLimit, c->PearlSmallGamePearlLimit_GemMaze,
                       c->PearlSmallGamePearlLimit_KingKong, std::int64_t{1000}});
    auto grant = [&](PlayerData& p) {
      p.mRoleClassicCannonLevel.iLevel = std::max(p.mRoleClassicCannonLevel.iLevel, level);
      p.mRoleVIPData.iLevel = std::max(p.mRoleVIPData.iLevel, vip);
      for (const auto& [type, count] : {std::pair<int, std::int64_t>{1, gold}, {6, pearls}}) {
        RoleItemBase& item = p.mRoleItemPackage.drDatas[type];
        item.iItemType = type;
        item.lItemCount = std::max(item.lItemCount, count);
      }
    };
    grant(*PlayerDataGLOBAL::mPlayerData);
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { grant(a.player); }));
    std::vector<testserver::LobbyMatch> matches;
    for (const auto& [id, type] : {std::pair{7, EMatchType::Gold}, {8, EMatchType::GrandPrix}}) {
      testserver::LobbyMatch match;
      Match_Config& m = match.Config;
      m.MatchID = id;
      m.GroundID = 101;
      m.MatchType = type;
      m.Name = type == EMatchType::Gold ? "Gold Cup" : "Grand Prix";
      m.OpenDays = 2;
      m.StartMinuteForEveryDay = 0;
      m.CountForDay = 24;
      m.MatchHour = 1;
      m.IntervalMinutes = 0;
      m.SignLimit = 3;
      m.BulletCoin = 100;
      m.RankRewards = {{1, 1, RewardItemBase(1, 500, false)}, {2, 3, RewardItemBase(1, 100, false)}};
      match.StartDayFromToday = -1;
      matches.push_back(std::move(match));
    }
    mServer.Web().SetMatches(std::move(matches));
  }


  // The client started as the program starts it, up to its login screen.
  void StartClient(const char* device = "999TOURDEVICE") {
    PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", device);
    // The marquee layer of the broadcasts, as the program's start-up scene has it.
    if (auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast"))
      if (const engine::GameObject* marquee = layout->GetTemplate()) engine::Instantiate(*marquee);
    mMain = &CreateEntryObjects();
    engine::Engine::Tick(1.0 / 60);
    // After the entry object has set up the message bus: the lobby's buttons reach it.
    mLobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(testserver::TestServer::PACKAGE_CONTROL_PATH);
  }

  // Logs in as a visitor and closes the day's first windows. The login screen's windows (the
  // language window, then the login window) and the day's first windows are read as they come
  // when given stops for them; the lobby itself is read as `lobbyStop` when given.
  void ReachLobby(const std::vector<Stop>& loginStops = {}, const std::vector<Stop>& dayStops = {},
                  const Stop* lobbyStop = nullptr) {
    ASSERT_TRUE(RunUntil([&] {
      return mMain->GameStatus() == EGameStatus::Login && (Shows(kSure) || Shows(kQuick));
    })) << widgets::DumpTree();
    Settle();
    if (Shows(kSure)) {
      if (loginStops.size() > 0) Visit(loginStops[0]);
      ASSERT_TRUE(ClickWhenShown(kSure));
      ASSERT_TRUE(RunUntil([] { return !Shows(kSure); }));
    }
    ASSERT_TRUE(RunUntil([] { return Shows(kQuick); }));
    Settle();
    if (loginStops.size() > 1) Visit(loginStops[1]);
    ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return mLobby->mShown > 0; })) << widgets::DumpTree();

    // The day's first windows, each read as it comes and closed by its button.
    for (int quiet = 0; quiet < 3 && !dayStops.empty();) {
      Settle();
      bool any = false;
      for (const Stop& stop : dayStops) {
        if (!Shows(stop.window) || mToured.count(stop.id)) continue;
        any = true;
        Visit(stop);
        EXPECT_TRUE(CloseByItsButton(stop.window)) << stop.window << " has no close button that closes it";
      }
      quiet = any ? 0 : quiet + 1;
    }
    CloseDayFirstEntryWindows();
    Settle();
    if (lobbyStop) Visit(*lobbyStop);
  }

  // Opens the stop's window by its chain of clicks and reads it; closes it by its own button
  // after when asked. False when the window did not show.
  bool VisitChain(const Stop& stop, bool close = true) {
    for (const char* click : stop.chain) {
      if (!ClickWhenShown(click)) {
        ADD_FAILURE() << stop.id << ": cannot click " << click << "; shown:" << ShownWindows();
        return false;
      }
      Settle();
    }
    // A click may drop while the lobby still plays its return; the player clicks again.
    int frames = 0;
    if (!RunUntil(
            [&] {
              if (++frames % 120 == 0 && !stop.chain.empty() && Shows(stop.chain.back()))
                widgets::Click(stop.chain.back());
              return Shows(stop.window);
            },
            10)) {
      ADD_FAILURE() << stop.id << ": " << stop.window << " did not show; shown:" << ShownWindows();
      return false;
    }
    ReadSettled(stop, close);
    return true;
  }
  // Reads the shown window once settled; closes it by its own button after when asked.
  void ReadSettled(const Stop& stop, bool close) {
    Settle();
    Visit(stop);
    if (close) {
      EXPECT_TRUE(CloseByItsButton(stop.window)) << stop.window << " has no close button that closes it";
    }
  }

  // The rooms and games a step guide's presses open, closed by their controllers: they open
  // without sliding the lobby's buttons away, and those take the clicks meant for their back
  // buttons.
  static void HideRoomsAndGames() {
    for (auto hide : {+[] { KingKongMainWndController::Instance().HideWnd(); },
                      +[] { PearlSmallGameRoomWndController::Instance().HideWnd(); },
                      +[] { SmallGameRoomWndController::Instance().HideWnd(); },
                      +[] { BulletFieldRoomWndController::Instance().HideWnd(); }})
      hide();
  }

  // The classic carousel's button holding the card, and the one holding its lowest shown card
  // (a side one: tapped, it turns further cards in); empty where none shows. The carousel
  // shows four of its cards around the one in front.
  static std::pair<std::string, std::string> CarouselHolders(const std::string& card) {
    std::string holder, lowestHolder;
    int lowest = 1 << 30;
    if (engine::GameObject* btns = widgets::FindUIObject("ClassicsRoomWnd/RoomBtns"))
      for (const auto& btn : btns->GetChildren())
        for (const auto& c : btn->GetChildren()) {
          if (!c->GetActiveInHierarchy() || c->GetName().rfind("Cartoon", 0) != 0) continue;
          if (c->GetName() == card) holder = btn->GetName();
          const int n = std::atoi(c->GetName().c_str() + 7);
          if (n < lowest) lowest = n, lowestHolder = btn->GetName();
        }
    return {holder, lowestHolder};
  }
  // The carousel's button a player taps to bring the card on: its holder, else the lowest
  // shown card's; empty where no card shows.
  static std::string CarouselTap(const std::string& card) {
    auto [holder, lowest] = CarouselHolders(card);
    return holder.empty() ? lowest : holder;
  }

  // Closes every shown window but the lobby's own by its button.
  void CloseAll() {
    for (int i = 0; i < 3; ++i) {
      bool any = false;
      for (const std::string& shown : ShownWindowList())
        if (shown != "BroadCastWnd" && shown != "BackgroundWnd" && shown != "MainWnd" && CloseByItsButton(shown))
          any = true;
      Settle();
      if (!any) break;
    }
  }

  // A step guide over the lobby is read at each step and followed as a player would: its
  // presses open the windows it points at, which are closed after.
  void FollowGuides() {
    for (const GuideStop& guide : kGuideStops) {
      if (!Shows(guide.window)) continue;
      SCOPED_TRACE(guide.window);
      const std::string root = guide.window;
      Visit({root, root, "step1", {}});
      EXPECT_TRUE(widgets::PressAt(root + "/Step1/" + guide.step1)) << root << ": step 1 takes no press";
      widgets::ReleasePointer();
      Settle();
      if (Shows(root + "/Step2")) {
        Visit({root, root, "step2", {}});
        EXPECT_TRUE(widgets::PressAt(root + "/Step2/" + guide.step2)) << root << ": step 2 takes no press";
        widgets::ReleasePointer();
        Settle();
      }
      EXPECT_FALSE(Shows(root)) << root << " still shows after its steps";
      // The guide's presses open the room and the game without sliding the lobby's buttons
      // away, and those buttons take the clicks meant for the game's back button: the
      // windows it opened are closed by their controllers.
      HideRoomsAndGames();
      Settle();
      CloseAll();
    }
  }
  // Back to the lobby: what a close brought back (a window under it) goes as well.
  void BackToLobby() {
    CloseAll();
    FollowGuides();
  }

  // Enters the ground from the classic rooms' carousel by its card, as a player does. False,
  // with a failure, when the table did not come.
  bool EnterGround(const GroundStop& ground) {
    if (!ClickWhenShown("MainWnd/CenterCenter/AniMove/ClassicModel")) {
      ADD_FAILURE() << "cannot open the classic rooms; shown:" << ShownWindows();
      return false;
    }
    Settle();
    // The card's holder: a side card turns to the front at the first tap, the front one enters.
    // The carousel shows four of its cards around the one in front; while the ground's card is
    // not among them, the lowest shown card (a side one) is tapped to turn it in.
    std::string holder;
    for (int turn = 0; turn < 6 && holder.empty(); ++turn) {
      auto [found, lowest] = CarouselHolders(ground.card);
      holder = found;
      if (holder.empty() && !lowest.empty()) {
        widgets::Click("ClassicsRoomWnd/RoomBtns/" + lowest);
        Settle();
      }
    }
    if (holder.empty()) {
      ADD_FAILURE() << ground.card << " is on no button of the carousel";
      return false;
    }
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    int frames = 0;
    if (!RunUntil(
            [&] {
              if (frames++ % 60 == 0 && Shows("ClassicsRoomWnd/RoomBtns/" + holder))
                widgets::Click("ClassicsRoomWnd/RoomBtns/" + holder);
              return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM && Shows("GroundBaseWnd");
            },
            30)) {
      ADD_FAILURE() << "ground " << ground.ground << " not entered; shown:" << ShownWindows();
      return false;
    }
    // The scene's fish and the table's first guides come in.
    for (int i = 0; i < 3; ++i) Settle();
    return true;
  }

  // The table's first boxes closed by their buttons, and its first guide followed until it
  // lets the table go: each step's target tapped, as a player does.
  void ClearTableGuides() {
    for (const std::string& window : ShownWindowList())
      if (window != "GroundBaseWnd" && window != "GroundBaseFunctionWnd" && window != "GroundGuideWnd")
        CloseByItsButton(window);
    Settle();
    for (int step = 0; step < 6 && Shows("GroundGuideWnd"); ++step) {
      std::string target;
      if (engine::GameObject* guide = widgets::FindUIObject("GroundGuideWnd"))
        guide->VisitDepthFirst(false, [&](const engine::GameObject& g) {
          const std::string& n = g.GetName();
          if (target.empty() && g.GetActiveInHierarchy() && g.GetComponent<engine::BoxCollider>() &&
              n.find("__") == std::string::npos && n.find("Mask") == std::string::npos) {
            std::string path;
            for (const engine::GameObject* at = &g; at; at = at->GetParent()) {
              path = at->GetName() + (path.empty() ? "" : "/") + path;
              if (at == guide) break;
            }
            target = path;
          }
          return target.empty();
        });
      if (target.empty()) break;
      widgets::PressAt(target);
      widgets::ReleasePointer();
      Settle();
    }
  }

  // Leaves the table by the system menu's exit, which asks first; its window is read in the
  // face when asked. False, with a failure, when the lobby did not come back.
  bool LeaveGround(const std::string& face, bool visitExit) {
    Stop exit = {"GroundExitSecondSureWnd",
                 "GroundExitSecondSureWnd",
                 face,
                 {"GroundBaseFunctionWnd/SystemInfo/OpenBtn", "GroundBaseFunctionWnd/SystemInfo/Info/ExitBtn"}};
    for (const char* click : exit.chain) {
      if (!ClickWhenShown(click)) {
        ADD_FAILURE() << "cannot click " << click << "; shown:" << ShownWindows();
        return false;
      }
      Settle();
    }
    if (!RunUntil([&] { return Shows(exit.window); }, 10)) {
      ADD_FAILURE() << "the leave did not ask; shown:" << ShownWindows();
      return false;
    }
    Settle();
    if (visitExit) Visit(exit);
    const int shown = mLobby->mShown;
    if (!ClickWhenShown("GroundExitSecondSureWnd/AniMove/BtnOk")) {
      ADD_FAILURE() << "cannot confirm the leave; shown:" << ShownWindows();
      return false;
    }
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    if (!RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM && mLobby->mShown > shown; },
                  30)) {
      ADD_FAILURE() << "the lobby did not come back; shown:" << ShownWindows();
      return false;
    }
    for (int i = 0; i < 2; ++i) Settle();
    return true;
  }

  // Every registered id of this test was read.
  void ExpectToured(const Registered& ids) {
    for (const std::string& id : ids.ids) EXPECT_TRUE(mToured.count(id)) << id << " was not toured";
  }

  // The findings against the list of layouts not yet mended: one not listed fails, as does a
  // listed one of a window this test read that no longer shows.
  void CheckFindings() {
    std::printf("%s", layoutcheck::Describe(mFindings).c_str());
    const std::set<std::string> open = OpenFindings();
    std::set<std::string> seen;
    for (const layoutcheck::Finding& f : mFindings) {
      const std::string key = "rule " + std::to_string(f.rule) + ": " + f.path;
      seen.insert(key);
      EXPECT_TRUE(open.count(key)) << layoutcheck::Describe(f);
    }
    for (const std::string& key : open) {
      const std::string window = key.substr(key.find(": ") + 2, key.find('[') - key.find(": ") - 2);
      const std::string face = key.substr(key.find('[') + 1, key.find(']') - key.find('[') - 1);
      if (mTouredFaces.count(window + "[" + face + "]")) {
        EXPECT_TRUE(seen.count(key)) << key << ": no longer found; take it off TourOpenFindings.txt";
      }
    }
  }

  SceneMain* mMain = nullptr;
  LobbyShown* mLobby = nullptr;

  fs::path mTourDir;
  layoutcheck::Options mOptions;
  std::vector<layoutcheck::Finding> mFindings;
  std::set<std::string> mToured, mTouredWindows, mTouredFaces;
};

}  // namespace windowtour
