// The go-to-ground entry: what it refuses and with which tip, how it enters a ground from the
// lobby or from another ground, what runs when the player comes out, the unlock offer of a
// closed ground, and quick play.

#include "tasks/TaskWndController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tables/TableParser.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_GroundUnLockConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "windows/WindowManager.h"
#include "engine/Log.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/GroundNotOpenTipsWnd.h"
#include "lobby/MainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ClassicsGround2Room.h"
#include "room/PearlGroundRoom.h"
#include "room/RoomPlayPhase.h"
#include "support/EngineTest.h"
#include "vip/EasyUpGiftWndController.h"
#include "vip/VIPWndController.h"

namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class RecPhase : public RoomPlayPhase {
 public:
  void QueryUserPos(int groundID) override { Calls().push_back("QueryUserPos(" + std::to_string(groundID) + ")"); }
  void ExitRoom() override { Calls().push_back("ExitRoom"); }
};
class RecWindows : public WindowManager {
 public:
  void HideActiveWnds() override { Calls().push_back("HideActiveWnds"); }
};
class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override { Calls().push_back("Background(" + std::to_string(style) + ")"); }
};
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool delayed, TimeOutCallback callback) override {
    Calls().push_back("Waiting(" + std::to_string(static_cast<int>(timeout)) + (delayed ? ", delayed" : "") +
                      (callback ? ", callback" : "") + ")");
  }
};
class RecTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float seconds, const std::string& content) override {
    Calls().push_back("CenterTip(" + content + ")");
    (void)seconds;
  }
};
class RecRoleTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("RoleTip(" + std::to_string(type) + ", " + content + ")");
  }
};
class RecNotOpen : public GroundNotOpenTipsWndController {
 public:
  void ShowNormalMsg1(const std::string& content, Callback callback, bool mask,
                      std::shared_ptr<GLOBAL::Params>) override {
    Calls().push_back("NotOpen(" + content + (mask ? ", mask" : "") + ")");
    mAnswer = std::move(callback);
  }
  Callback mAnswer;
};
class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int level, GLOBAL::Callback callback, GLOBAL::Params) override {
    Calls().push_back("VIP(" + std::to_string(level) + ")");
    mClosed = std::move(callback);
  }
  GLOBAL::Callback mClosed;
};
class RecMain : public MainWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Calls().push_back("Lobby"); }
};
class RecEasyUp : public EasyUpGiftWndController {
 public:
  void ShowWnd(int giftID, GLOBAL::Callback) override {
    Calls().push_back("EasyUp(" + std::to_string(giftID) + ")");
  }
};

ZR_GroundCfg Ground(int id, int type, int cannonLv = 0, int vipLv = 0, int unlock = 0) {
  ZR_GroundCfg g;
  g.GroundID = id;
  g.GroundType = type;
  g.NeedCannonLV = cannonLv;
  g.NeedVIPLV = vipLv;
  g.UnLockID = unlock;
  return g;
}

class GotoGroundTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    mGrounds = {Ground(1, 1), Ground(2, 2, 10), Ground(3, 3, 0, 2, 7), Ground(4, 4, 50), Ground(5, 5),
                Ground(11, 11)};
    mGrounds.back().NeedItemType = 9;
    mGrounds.back().NeedItemNum = 3;
    Table<ZR_GroundCfgManager>(mGrounds);
    Table<ZR_GroundUnLockConfigManager>(std::vector<ZR_GroundUnLockConfig>{{7, 2, 0, "vip"}});
    Table<ZR_StringCfgManager>(std::vector<ZR_StringCfg>{
        {2903, "", "already here"}, {3000, "", "open it?"}, {3001, "", "short of {0}"}});
    mPhase = &RoomPlayPhase::Install<RecPhase>();
    WindowManager::Install<RecWindows>();
    BackgroundWndController::Install<RecBackground>();
    WaitingWndController::Install<RecWaiting>();
    SystemTipsWndController::Install<RecTips>();
    RoleInfoTipsWndController::Install<RecRoleTips>();
    mNotOpen = &GroundNotOpenTipsWndController::Install<RecNotOpen>();
    mVIP = &VIPWndController::Install<RecVIP>();
    MainWndController::Install<RecMain>();
    EasyUpGiftWndController::Install<RecEasyUp>();
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLog.emplace_back(text); });
    auto record = std::make_shared<PlayerData>();
    record->mRoleClassicCannonLevel.iLevel = 20;
    PlayerDataGLOBAL::mPlayerData = record;
  }
  void TearDown() override {
    engine::SetLogSink({});
    PlayerDataGLOBAL::mPlayerData.reset();
    TableParser::SetSource({});
    EngineTest::TearDown();
  }
  template <class Manager, class Row>
  void Table(const std::vector<Row>& rows) {
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  static TaskWndController& Task() { return TaskWndController::Instance(); }
  bool Logged(const std::string& line) const {
    return std::find(mLog.begin(), mLog.end(), line) != mLog.end();
  }
  static std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(Calls());
    Calls().clear();
    return out;
  }

  std::map<std::string, std::string> mTables;
  std::vector<std::string> mLog;
  std::vector<ZR_GroundCfg> mGrounds;
  RecPhase* mPhase = nullptr;
  RecNotOpen* mNotOpen = nullptr;
  RecVIP* mVIP = nullptr;
};

const std::vector<std::string> kEnter1 = {"HideActiveWnds", "Background(2)", "Waiting(1000)", "QueryUserPos(1)"};

TEST_F(GotoGroundTest, WhatCannotBeEnteredIsRefusedWithItsTip) {
  struct Case {
    int ground;
    int here;  // the ground the player is on, 0: the lobby
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {3, 3, {"CenterTip(already here)"}},
      {99, 0, {}},                      // no row: logged only
      {5, 0, {}},                       // a type this client cannot enter: the function-not-open box
      {4, 0, {"NotOpen(open it?, mask)"}},  // cannon level 50 not reached
      {11, 0, {"RoleTip(1, short of )"}},   // the ticket item is short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground);
    mPhase->mGroundID = c.here;
    Task().GotoGround(c.ground, nullptr);
    EXPECT_EQ(Take(), c.calls);
  }
  // Refused calls but the first still keep the request; the first leaves it as it was.
  EXPECT_EQ(Task().mGotoGroundID, 11);
}

TEST_F(GotoGroundTest, FromTheLobbyTheEntryAsksForASeatAndComingOutShowsTheLobby) {
  Task().GotoGround(1, nullptr);
  EXPECT_EQ(Take(), kEnter1);
  ASSERT_TRUE(mPhase->mOutCallback);
  // The player leaves ground 1 later (or the entry gave up): the lobby opens, every time.
  mPhase->mOutCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), (std::vector<std::string>{"HideActiveWnds", "Lobby"}));
  mPhase->mOutCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), (std::vector<std::string>{"HideActiveWnds", "Lobby"}));

  // With a callback of the caller's, that runs instead of the lobby.
  int called = 0;
  Task().GotoGround(2, [&](const GLOBAL::Params& p) { called += p.empty(); });
  Take();
  mPhase->mOutCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), std::vector<std::string>{"HideActiveWnds"});
  EXPECT_EQ(called, 1);
}

TEST_F(GotoGroundTest, FromAnotherGroundTheOldRoomIsLeftFirst) {
  mPhase->mGroundID = 2;
  Task().GotoGround(1, nullptr);
  EXPECT_EQ(Take(), (std::vector<std::string>{"HideActiveWnds", "Background(2)", "Waiting(1000)", "ExitRoom"}));
  ASSERT_TRUE(mPhase->mOutCallback);
  mPhase->mGroundID = 0;
  mPhase->mOutCallback(GLOBAL::Params{});  // the old room is left
  EXPECT_EQ(Take(), std::vector<std::string>{"QueryUserPos(1)"});
  mPhase->mOutCallback(GLOBAL::Params{});  // and later ground 1
  EXPECT_EQ(Take(), (std::vector<std::string>{"HideActiveWnds", "Lobby"}));
}

TEST_F(GotoGroundTest, AClosedGroundOffersItsUnlockAndEntersOnceItIsOpen) {
  // Ground 3 needs VIP level 2; its unlock opens the VIP window on the player's own level.
  Task().GotoGround(3, nullptr);
  EXPECT_EQ(Take(), std::vector<std::string>{"NotOpen(open it?, mask)"});
  ASSERT_TRUE(mNotOpen->mAnswer);
  mNotOpen->mAnswer(false, nullptr);  // closed: nothing
  EXPECT_TRUE(Take().empty());
  mNotOpen->mAnswer(true, nullptr);
  EXPECT_EQ(Take(), std::vector<std::string>{"VIP(0)"});
  ASSERT_TRUE(mVIP->mClosed);
  mVIP->mClosed(GLOBAL::Params{});  // closed without a charge
  EXPECT_TRUE(Take().empty());
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 2;
  mVIP->mClosed(GLOBAL::Params{});
  EXPECT_EQ(Take(), (std::vector<std::string>{"HideActiveWnds", "Background(2)", "Waiting(1000)", "QueryUserPos(3)"}));
}

TEST_F(GotoGroundTest, QuickPlayGoesToTheHighestClassicGroundThePlayerMayEnter) {
  // Grounds 2 (cannon level 10) and 1 are open; 3 needs VIP 2, 4 cannon level 50.
  Task().QuickInClassicsRoom();
  EXPECT_EQ(Take().back(), "QueryUserPos(2)");
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 1;
  Task().QuickInClassicsRoom();
  EXPECT_EQ(Take().back(), "QueryUserPos(1)");
}

// A GLOBAL::Callback that records its name when it runs.
GLOBAL::Callback Named(std::vector<std::string>& ran, std::string name) {
  return [&ran, name](const GLOBAL::Params&) { ran.push_back(name); };
}

TEST_F(GotoGroundTest, RequestsRefusedInAGroundLeaveTheExitToTheOneThatEntered) {
  mGrounds.push_back(Ground(101, 100));
  Table<ZR_GroundCfgManager>(mGrounds);
  std::vector<std::string> ran;
  Task().GotoGround(101, Named(ran, "match"));
  EXPECT_EQ(Take().back(), "QueryUserPos(101)");
  mPhase->mGroundID = 101;  // seated in the match

  // Refused in the ground: no row, a short ticket, a closed ground (the prompt's request last).
  Task().GotoGround(99, Named(ran, "no row"));
  Task().GotoGround(11, Named(ran, "short"));
  Task().GotoGround(3, Named(ran, "closed"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"RoleTip(1, short of )", "NotOpen(open it?, mask)"}));
  EXPECT_EQ(Task().mGotoGroundID, 3);  // the pending request is the last refused one
  EXPECT_EQ(Task().mEnterGroundID, 101);

  // Leaving the match runs the match's callback: not a refused one's, not the lobby.
  mPhase->mGroundID = 0;
  mPhase->mOutCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), std::vector<std::string>{"HideActiveWnds"});
  EXPECT_EQ(ran, std::vector<std::string>{"match"});

  // The closed ground's retry after a charge enters with its own callback.
  mNotOpen->mAnswer(true, nullptr);
  EXPECT_EQ(Take(), std::vector<std::string>{"VIP(0)"});
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 2;
  mVIP->mClosed(GLOBAL::Params{});
  EXPECT_EQ(Take(), (std::vector<std::string>{"HideActiveWnds", "Background(2)", "Waiting(1000)",
                                              "QueryUserPos(3)"}));
  mPhase->mOutCallback(GLOBAL::Params{});
  EXPECT_EQ(ran, (std::vector<std::string>{"match", "closed"}));
}

TEST_F(GotoGroundTest, ARequestRefusedWhileTheOldRoomIsLeftKeepsTheEntryOnItsGround) {
  mPhase->mGroundID = 2;
  Task().GotoGround(1, nullptr);
  EXPECT_EQ(Take().back(), "ExitRoom");
  std::vector<std::string> ran;
  Task().GotoGround(3, Named(ran, "closed"));
  EXPECT_EQ(Take(), std::vector<std::string>{"NotOpen(open it?, mask)"});
  mPhase->mGroundID = 0;
  mPhase->mOutCallback(GLOBAL::Params{});  // the old room is left
  EXPECT_EQ(Take(), std::vector<std::string>{"QueryUserPos(1)"});
  mPhase->mOutCallback(GLOBAL::Params{});  // and later ground 1
  EXPECT_EQ(Take(), (std::vector<std::string>{"HideActiveWnds", "Lobby"}));
  EXPECT_TRUE(ran.empty());
}

TEST_F(GotoGroundTest, AMatchGroundSkipsTheTypeTestButMustBeOpen) {
  mGrounds.push_back(Ground(102, 100, 0, 3));  // needs VIP 3
  mGrounds.push_back(Ground(103, 55));         // a type no other ground may have
  Table<ZR_GroundCfgManager>(mGrounds);
  Task().GotoGround(102, nullptr);
  EXPECT_EQ(Take(), std::vector<std::string>{"NotOpen(open it?, mask)"});
  Task().GotoGround(103, nullptr);
  EXPECT_EQ(Take().back(), "QueryUserPos(103)");
}

TEST_F(GotoGroundTest, TheUnlockOfferLogsWhatItCannotFind) {
  // Ground 4 (cannon level 50) unlocks through easy-upgrade gift 55, which has no row.
  mGrounds[3].UnLockID = 8;
  Table<ZR_GroundCfgManager>(mGrounds);
  Table<ZR_GroundUnLockConfigManager>(
      std::vector<ZR_GroundUnLockConfig>{{7, 2, 0, "vip"}, {8, 1, 55, "gift"}});
  Task().GotoGround(4, nullptr);
  EXPECT_EQ(Take(), std::vector<std::string>{"NotOpen(open it?, mask)"});
  mNotOpen->mAnswer(true, nullptr);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(Logged("ZR_EasyUpGiftConfig Not Found!ID:55"));
  // With the gift's row the gift window opens.
  ZR_EasyUpGiftConfig gift;
  gift.GiftID = 55;
  Table<ZR_EasyUpGiftConfigManager>(std::vector<ZR_EasyUpGiftConfig>{gift});
  mNotOpen->mAnswer(true, nullptr);
  EXPECT_EQ(Take(), std::vector<std::string>{"EasyUp(55)"});

  // A later request for a ground without a row replaced the prompt's: its answer finds no row.
  mLog.clear();
  Task().GotoGround(99, nullptr);
  mNotOpen->mAnswer(true, nullptr);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(Logged("ZR_GroundCfg Not Found! GroundID:99"));
  EXPECT_TRUE(Logged("ZR_GroundUnLockConfig Not Found!ID:99"));
}

TEST_F(GotoGroundTest, QuickPlayInARoomTipsOnlyInAClassicRoom) {
  struct Case {
    const char* title;
    IBaseRoom* room;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"classic", &ClassicsGround2Room::Instance(), {"CenterTip(already here)"}},
      {"pearl", &PearlGroundRoom::Instance(), {}},
      {"no room yet", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    mPhase->mStatus = RoomPlayPhase::PlayStatus::PLAY_ROOM;
    mPhase->mCurrentRoom = c.room;
    Task().QuickInClassicsRoom();
    EXPECT_EQ(Take(), c.calls);
  }
  mPhase->mCurrentRoom = nullptr;
}

}  // namespace
