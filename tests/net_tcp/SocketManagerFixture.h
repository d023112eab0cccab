/*
 * Replaces the consumers behind the socket managers with subclasses that append a text entry to
 * one shared log, so a test can check which calls arrived and in what order. SocketManagerTest
 * installs these recorders, starts the network manager and points the lobby address at the
 * loopback server. A test then accepts the client's connection, writes server packets to it and
 * pumps frames until the log or a kept record shows the expected effect. Packets from the client
 * travel the other way and are read whole and unmapped. The log outlives a single test, so it is
 * cleared at both ends of each one.
 */
#pragma once
// What the hall and room socket manager tests share: the network manager started on the test
// byte map, a loopback peer that reads the client's packets and writes server packets built
// from the wire records, and recording stand-ins for every consumer the managers call.

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "popups/WaitingWndController.h"
#include "net/tcp/NetworkManager.h"
#include "net_tcp/TcpFixture.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LotteryWndController.h"
#include "room/RobotManager.h"
#include "room/RoomPlayPhase.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "shop/ExchangeWndController.h"

namespace tcptest {

// Every consumer call, in order.
inline std::vector<std::string>& Calls() {
  // A static local of an inline function is one object for the whole program, so recorders and
  // tests in different source files share this log. It is built on first use, whatever the order
  // of static initialisation.
  static std::vector<std::string> calls;
  return calls;
}
inline void Called(std::string what) { Calls().push_back(std::move(what)); }

// The entry is the method's bare name: S_Fire logs "S_Fire", with no class prefix and no field
// values. Logging comes before Keep, and the base method is not called.
#define REC_ROOM(Name, Type)          \
  void Name(const Type& c) override { \
    Called(#Name);                    \
    Keep(c);                          \
  }
#define REC_ROOM0(Name) \
  void Name() override { Called(#Name); }

// Stands in for the room's play phase. Nearly all messages leave only their name in the log; the
// few types with their own Keep overload also leave a copy of the record for field checks.
class RecRoomPlayPhase : public RoomPlayPhase {
 public:
  REC_ROOM(GR_UserEnter, tagUserInfoHead)
  REC_ROOM(GR_UserScore, CMD_GR_UserScore)
  REC_ROOM(GR_UserStatus, CMD_GR_UserStatus)
  REC_ROOM(S_GameScene, CMD_S_GameScene)
  REC_ROOM0(S_NoticeLeave)
  REC_ROOM(S_GroundJackpot, CMD_S_GroundJackpot)
  REC_ROOM(S_Fire, CMD_S_Fire)
  REC_ROOM(S_Catch, CMD_S_Catch)
  REC_ROOM(S_Bomb, CMD_S_Bomb)
  REC_ROOM(S_CannonIndex, CMD_S_CannonIndex)
  REC_ROOM(S_BulletID, CMD_S_BulletID)
  REC_ROOM0(S_TimeOut)
  REC_ROOM(S_UseSkill, CMD_S_UseSkill)
  REC_ROOM(S_GetSpecialPlay, CMD_S_GetSpecialPlay)
  REC_ROOM(S_LaserGun_Fire, CMD_S_LaserGun_Fire)
  REC_ROOM(S_LaserGun_Catch, CMD_S_LaserGun_Catch)
  REC_ROOM(S_DiceFish_Bet, CMD_S_DiceFish_Bet)
  REC_ROOM(S_UseItemKillFish, CMD_S_UseItemKillFish)
  REC_ROOM(S_Lottery, CMD_S_Lottery)
  REC_ROOM(S_LotteryStart, CMD_S_LotteryStart)
  REC_ROOM(S_OnGameRewardGet, CMD_S_OnGameRewardGet)
  REC_ROOM(S_OnRoleLevelUp, CMD_S_RoleLevelUp)
  REC_ROOM(S_OnUserDataSync, CMD_S_UserDataSync)
  REC_ROOM(S_OnBossSummon, CMD_S_BossSummon)
  REC_ROOM(S_OnMermaidPlayFinish, CMD_S_MermaidPlayFinish)
  REC_ROOM(S_SeaRoverStart, CMD_S_SeaRoverStart)
  REC_ROOM(S_SeaRoverKillFish, CMD_S_SeaRoverKillFish)
  REC_ROOM(S_SeaRoverEnd, CMD_S_SeaRoverEnd)
  REC_ROOM(S_MysteriousTurntableStart, CMD_S_MysteriousTurntableStart)
  REC_ROOM(S_MysteriousTurntableEnd, CMD_S_MysteriousTurntableEnd)
  REC_ROOM(S_MysteriousBoxStart, CMD_S_MysteriousBoxStart)
  REC_ROOM(S_MysteriousBoxShake, CMD_S_MysteriousBoxShake)
  REC_ROOM(S_MysteriousBoxEnd, CMD_S_MysteriousBoxEnd)
  REC_ROOM(S_FishBorn, CMD_S_FishBorn)
  REC_ROOM(S_FishShoal, CMD_S_FishShoal)
  REC_ROOM(S_DropItem, CMD_S_DropItem)
  REC_ROOM(S_GroundScore, CMD_S_GetGroundScore)
  REC_ROOM(S_WarheadGuideKillFish, CMD_S_WarheadGuideKillFish)
  REC_ROOM(S_GameStage, CMD_S_GameStage)
  REC_ROOM(S_OnFishSync, CMD_S_FishSync)
  REC_ROOM(S_OnBulletSync, CMD_S_BulletSync)
  REC_ROOM(S_OnPlayerSync, CMD_S_PlayerSync)
  REC_ROOM(S_OnBuffSync, CMD_S_BuffSync)
  REC_ROOM0(S_OnClientEndSync)
  REC_ROOM(S_CommonLogic, CMD_S_CommonLogic)
  REC_ROOM0(S_CTRL_Begin)
  REC_ROOM(S_CTRL_Super_Kill, CMD_S_CTRL_SuperKill)
  REC_ROOM0(S_CTRL_End)
  REC_ROOM(S_Match_Fire, CMD_S_Match_Fire)
  REC_ROOM(S_Match_Catch, CMD_S_Match_Catch)
  REC_ROOM(S_Match_Bomb, CMD_S_Match_Bomb)
  REC_ROOM(S_Match_UserDataSync, CMD_S_Match_UserDataSync)
  REC_ROOM(S_Match_SessionOver, CMD_S_Match_SessionOver)
  REC_ROOM(S_Match_AllUserDataSync, CMD_S_Match_AllUserDataSync)
  REC_ROOM(S_Mutual_Use_Face, CMD_S_Mutual_Use_Face)
  REC_ROOM(S_Mutual_Chat, CMD_S_Mutual_Chat)

  std::optional<CMD_S_Fire> mFire;
  // Holds the latest record only, since a second message overwrites the first. It is empty until
  // one arrives, so test it before reading fields.
  std::optional<CMD_S_CommonLogic> mCommonLogic;
  std::optional<CMD_GR_UserStatus> mUserStatus;

 private:
  // Catches each record type without an overload below. For the types listed there, the
  // non-template overload wins on an equal match, so keeping another type takes one more field and
  // one more overload.
  template <class T>
  void Keep(const T&) {}
  void Keep(const CMD_S_Fire& c) { mFire = c; }
  void Keep(const CMD_S_CommonLogic& c) { mCommonLogic = c; }
  void Keep(const CMD_GR_UserStatus& c) { mUserStatus = c; }
};

#undef REC_ROOM
#undef REC_ROOM0

class RecRobotManager : public RobotManager {
 public:
  void Clear() override { Called("Robot.Clear"); }
  void OnMainChair(const CMD_S_Main& c) override {
    // The chair becomes part of the entry: wMainChair 2 logs "Robot.OnMainChair:2", and a search
    // for the name alone does not match.
    Called("Robot.OnMainChair:" + std::to_string(c.wMainChair));
  }
};

class RecFunctionWnd : public GroundBaseFunctionWnd {
 public:
  void OnPingClientCallback(float seconds) override {
    Called("OnPingClientCallback");
    mSeconds = seconds;
  }
  // Starts at -1, so a reported time of 0 seconds differs from no report at all.
  float mSeconds = -1;
};

class RecFunctionWndController : public GroundBaseFunctionWndController {
 public:
  void RefreshLotteryInfo() override { Called("RefreshLotteryInfo"); }
  void RefreshRedPoint() override { Called("RefreshRedPoint"); }
};

class RecLotteryWndController : public LotteryWndController {
 public:
  void RefreshNormalPanelBase() override { Called("RefreshNormalPanelBase"); }
};

class RecExchangeWndController : public ExchangeWndController {
 public:
  void CostExchangeCountChange() override { Called("ExchangeWnd.CostExchangeCountChange"); }
};

// Unlike the other recorders, this one also runs the base behaviour after noting the call.
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback cb) override {
    Called("Waiting.ShowWnd");
    mLastTimeOut = timeout;
    mLastDelay = effectDelayShow;
    // Set before the base call, so an IsShow query made during it already answers true.
    mShown = true;
    // The callback is moved into the base class; the recorder keeps no copy and cannot fire it.
    WaitingWndController::ShowWnd(timeout, effectDelayShow, std::move(cb));
  }
  void HideWnd() override {
    Called("Waiting.HideWnd");
    mShown = false;
    WaitingWndController::HideWnd();
  }
  // These cases run without the window framework: whether the room asked for the cover.
  bool IsShow() const override { return mShown; }
  bool mShown = false;
  float mLastTimeOut = 0;
  bool mLastDelay = false;
};

// What a common-logic callback was given.
struct Answer {
  bool ok = false;
  std::uint32_t code = 0;
  std::string data;
  // Tells an empty parameter list from an explicit failure, as both leave ok false.
  std::size_t size = 0;
};
inline Answer Read(const GLOBAL::Params& p) {
  Answer a;
  a.size = p.size();
  // Each value is read only if present, so shorter lists keep the defaults. The types must match
  // exactly: any_cast throws std::bad_any_cast if, say, the code was stored as a plain int.
  if (!p.empty()) a.ok = std::any_cast<bool>(p[0]);
  if (p.size() > 1) a.code = std::any_cast<std::uint32_t>(p[1]);
  if (p.size() > 2) a.data = std::any_cast<std::string>(p[2]);
  return a;
}

class SocketManagerTest : public TcpTest {
 protected:
  void SetUp() override {
    // The base goes first because it sets the byte map and validation key that the connections
    // use.
    TcpTest::SetUp();
    Calls().clear();
    mRoom = &RoomPlayPhase::Install<RecRoomPlayPhase>();
    RobotManager::Install<RecRobotManager>();
    mFunctionWnd = &GroundBaseFunctionWnd::Install<RecFunctionWnd>();
    GroundBaseFunctionWndController::Install<RecFunctionWndController>();
    LotteryWndController::Install<RecLotteryWndController>();
    ExchangeWndController::Install<RecExchangeWndController>();
    mWaiting = &WaitingWndController::Install<RecWaiting>();
    // Started after the recorders are installed, so they are already in place when it initialises.
    NetworkManager::Instance().Initialize();

    PlayerDataGLOBAL::mLobbyIP = "127.0.0.1";
    PlayerDataGLOBAL::mLobbyPort = mServer.Port();
    PlayerDataGLOBAL::mDynamicPass = "PASS";
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
    // All four bytes differ, so a swapped byte order shows up when the ID is compared on the wire.
    PlayerDataGLOBAL::mPlayerData->mUserID = 0x01020304;
    GLOBAL::MashineID = "M1";
  }
  void TearDown() override {
    // The base is torn down before the log is cleared, so entries made during teardown do not
    // reach the next test.
    TcpTest::TearDown();
    Calls().clear();
  }

  // Runs frames of the network manager until pred holds or the wait ends.
  bool Pump(const std::function<bool()>& pred, Clock::duration wait = kWait) {
    auto deadline = Clock::now() + wait;
    for (;;) {
      // A frame runs before the first check, and the check comes before the deadline, so even a
      // zero wait gives one frame and one look at pred.
      NetworkManager::Instance().Update();
      if (pred()) return true;
      if (Clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Hides the base method of the same name, which runs only the client service; this one drives
  // whole manager frames and always lasts the full span.
  void PumpFor(Clock::duration span) {
    Pump([] { return false; }, span);
  }

  // Accepts the client's connection and takes its validation packet off the wire.
  std::optional<Connection> AcceptClient() {
    auto conn = mServer.Accept();
    EXPECT_TRUE(conn.has_value());
    if (conn) {
      // These 136 bytes precede the first framed packet; left unread, they would be taken for a
      // packet head by NextPacket.
      EXPECT_TRUE(conn->ReadExact(136).has_value());
    }
    return conn;
  }

  // The next packet the client sent, unmapped.
  static std::optional<Plain> NextPacket(Connection& conn) {
    auto head = conn.ReadExact(8);
    if (!head) return std::nullopt;
    // The size is little-endian and counts the 8-byte head: bytes 12 and 0 give 12, leaving 4 to
    // read.
    const std::size_t size = static_cast<std::size_t>((*head)[2] | ((*head)[3] << 8));
    // Also keeps the unsigned size - 8 below from wrapping round.
    if (size < 8) return std::nullopt;
    Bytes packet = *head;
    if (size > 8) {
      auto rest = conn.ReadExact(size - 8);
      if (!rest) return std::nullopt;
      packet.insert(packet.end(), rest->begin(), rest->end());
    }
    return UnmapClientPacket(packet);
  }

  // A server packet from a record's own bytes.
  template <class T>
  static Bytes Packet(std::uint16_t mainID, std::uint16_t subID, const T& record) {
    auto bytes = record.ToBytes();
    EXPECT_TRUE(bytes.has_value());
    // A record that fails to encode marks the test failed but still yields a packet, with an empty
    // payload.
    return ServerPacket(mainID, subID, bytes.value_or(Bytes{}));
  }

  // A port where nothing listens.
  static std::uint16_t DeadPort() {
    LoopbackServer closed;
    // The number is copied out before the local server is destroyed on return.
    return closed.Port();
  }

  // Compares whole entries, so prefixes such as "Waiting." must be given.
  bool Saw(const std::string& what) const {
    for (const auto& c : Calls())
      if (c == what) return true;
    return false;
  }
  std::size_t CountOf(const std::string& what) const {
    std::size_t n = 0;
    for (const auto& c : Calls()) n += c == what;
    return n;
  }

  RecRoomPlayPhase* mRoom = nullptr;
  RecFunctionWnd* mFunctionWnd = nullptr;
  RecWaiting* mWaiting = nullptr;
};

}  // namespace tcptest
