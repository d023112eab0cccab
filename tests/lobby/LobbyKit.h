#pragma once
// The lobby windows' world: a started entry object whose update flow stays idle, the shipped
// layouts, tables the case writes into mTables, a signed-in player record on a server clock
// the case sets, and recording stand-ins for the windows and services the lobby opens that
// are built elsewhere.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "windows/Message.h"
#include "fx/SoundManager.h"
#include "lobby/LobbyLinks.h"
#include "lobby/MainWndController.h"
#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "lobby/rooms/ClassicsRoomWndController.h"
#include "lobby/rooms/SmallGameRoomWndController.h"
#include "match/ArenaRoomWndController.h"
#include "minigames/KingKongGuideWndController.h"
#include "minigames/PearlSmallGameGuideWndController.h"
#include "player/PlayerData.h"
#include "rewards/LuckyTreasureWndController.h"
#include "support/EngineTest.h"
#include "tasks/FestivalActivityWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace lobbytest {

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
};

class RecClassics : public ClassicsRoomWndController {
 public:
  void ShowWndFromGroundID(int groundID, GLOBAL::Callback callback) override {
    Calls().push_back("Classics(" + std::to_string(groundID) + ")");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

// A mode window: records its name and keeps the return callback.
template <class Base>
class RecModeWnd : public Base {
 public:
  explicit RecModeWnd(std::string name) : mName(std::move(name)) {}
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back(mName);
    mCallback = std::move(callback);
  }
  std::string mName;
  GLOBAL::Callback mCallback;
};

class RecLinks : public LobbyLinks {
 public:
  void RankingSetRedPointFlag() override { Calls().push_back("Ranking.SetRedPointFlag"); }
};

template <class Base>
class RecGuide : public Base {
 public:
  explicit RecGuide(std::string name) : mName(std::move(name)) {}
  bool ShowWnd() override {
    Calls().push_back(mName);
    return mShows;
  }
  std::string mName;
  bool mShows = false;
};

class RecFestival : public FestivalActivityWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back("Festival");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

class RecLucky : public LuckyTreasureWndController {
 public:
  bool IsShowEnterBtn() override { return mShow; }
  bool mShow = false;
};

// The lobby's controller recording every button command instead of acting on it.
class RecMainCommands : public MainWndController {
 public:
  void HandleMessage(Message* msg) override {
    if (msg->cmd != 0)
      Calls().push_back("cmd " + std::to_string(msg->cmd));
    else
      MainWndController::HandleMessage(msg);
  }
};

class LobbyTest : public engine::testing::EngineTest {
 protected:
  static constexpr std::int64_t kNow = 1700000000000;  // the server's clock at the start of a case

  void SetUp() override;
  void TearDown() override;
  // Runs before the entry object starts (mRoot exists, the built-in folder is set).
  virtual void BeforeStart() {}

  // Encodes rows into mTables and loads their manager's table.
  template <class Manager, class Row>
  void Table(const std::vector<Row>& rows);

  void SetNow(std::int64_t stamp) { mMain->SetServerTimeStamp(stamp); }
  PlayerData& Record();

  // --- the screen ---
  // The path of a MainWnd object below its root.
  static std::string Path(const std::string& rest) { return "MainWnd/" + rest; }
  bool Press(const std::string& path);
  bool Shows(const std::string& path);
  widgets::UILabel* Label(const std::string& path);
  widgets::UISprite* Sprite(const std::string& path);
  std::string Text(const std::string& path);

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  SceneMain* mMain = nullptr;
  RecClassics* mClassics = nullptr;
  RecModeWnd<ArenaRoomWndController>* mArena = nullptr;
  RecModeWnd<SmallGameRoomWndController>* mSmallGame = nullptr;
  RecModeWnd<BulletFieldRoomWndController>* mBulletField = nullptr;
  RecGuide<KingKongGuideWndController>* mKingKongGuide = nullptr;
  RecGuide<PearlSmallGameGuideWndController>* mPearlGuide = nullptr;
  RecFestival* mFestival = nullptr;
  RecLucky* mLucky = nullptr;
};

template <class Manager, class Row>
void LobbyTest::Table(const std::vector<Row>& rows) {
  mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
  Manager::Instance().LoadTable();
}

}  // namespace lobbytest
