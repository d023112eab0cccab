#pragma once
// The classic room selection window's world: a started entry object whose update flow stays
// idle, the shipped layouts, tables the case writes, a signed-in player, and recording
// stand-ins for the services the window calls (go-to-ground, the rough pot, the ground
// showcase, the lobby's main window and the sounds).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "fx/SoundManager.h"
#include "grounds/GroundShowWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "lobby/MainWndController.h"
#include "lobby/rooms/ClassicsRoomWnd.h"
#include "lobby/rooms/ClassicsRoomWndController.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"
#include "tasks/TaskWndController.h"

namespace roomstest {

using Strings = std::vector<std::string>;
// What the stand-ins were asked, in order.
Strings& Calls();

class IdleVersion : public ZR_VersionManager {
 public:
  void Initialize() override {}
  void Update() override {}
};

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
  void PlayClassicRoomCartoonSound(const std::string& SoundName) override {
    Calls().push_back("voice " + SoundName);
  }
};

class RecTask : public TaskWndController {
 public:
  void GotoGround(int groundID, GLOBAL::Callback callback) override {
    Calls().push_back("GotoGround(" + std::to_string(groundID) + ")");
    mOut = std::move(callback);
  }
  GLOBAL::Callback mOut;
};

class RecRough : public RoughInfoWndController {
 public:
  void GetCurRoughPotInfo(GLOBAL::Callback callback) override {
    Calls().push_back("GetCurRoughPotInfo");
    mPending.push_back(std::move(callback));
  }
  // Answers the oldest request; false when none waits.
  bool Answer(bool ok, std::int64_t pot = 0);
  std::vector<GLOBAL::Callback> mPending;
};

class RecGroundShow : public GroundShowWndController {
 public:
  void ShowWnd(int groundID, GLOBAL::Callback) override {
    Calls().push_back("GroundShow(" + std::to_string(groundID) + ")");
  }
};

class RecMain : public MainWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Calls().push_back("MainWnd.ShowWnd"); }
};

class RoomsTest : public engine::testing::EngineTest {
 protected:
  static constexpr std::int64_t kNow = 1700000000000;

  void SetUp() override;
  void TearDown() override;

  // Encodes rows and loads their manager's table.
  template <class Manager, class Row>
  void Table(const std::vector<Row>& rows) {
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  // Grounds 1..5 and 7, cannon levels and the two entry texts.
  void StandardTables();
  PlayerData& Record();

  static std::string Path(const std::string& rest) { return "ClassicsRoomWnd/" + rest; }
  bool Shows(const std::string& path);
  std::string Text(const std::string& path);
  // Runs frames for the seconds (game and real time move together).
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  ClassicsRoomWnd& Wnd() { return ClassicsRoomWnd::Instance(); }
  RoomBtnsControl& Control() { return *Wnd().mRoomBtnsControl.Get(); }

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  SceneMain* mMain = nullptr;
  RecTask* mTask = nullptr;
  RecRough* mRough = nullptr;
  ClassicsRoomWndController* mCtrl = nullptr;
};

}  // namespace roomstest
