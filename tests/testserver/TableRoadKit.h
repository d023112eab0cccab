#pragma once
// The fixture of the client's road at a table of the test server (TableRoadTest.cpp: the play
// with two more seats; TableRoadLeaveTest.cpp: the leave, the way back and the re-logons).

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "popups/SysMessageWnd.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "lobby/MainWndController.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/NetWireUnits.h"
#include "net/cmd/tagUserInfoHead.h"
#include "net/tcp/Common.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "shop/QX_WebView.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/TableSeats.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"
#include "testserver_room/TableTestSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace testservertest::tableroad {


using testserver::TestServer;

inline constexpr int kClassicGround = 1;
// The HUD of the own seat (chair 0, the first seat of the table): coins, diamonds and the
// lock skill's card count.
inline constexpr const char* kOwnCoins = "GroundBaseWnd/Player1Info/Type1/Gold/Label";
inline constexpr const char* kOwnDiamonds = "GroundBaseWnd/Player1Info/Type1/Diamond/Label";
inline constexpr const char* kLockCards = "GroundBaseWnd/LockSkillInfo/Obj/Label";
inline constexpr std::int32_t kLockCard = 11;
inline constexpr const char* kLobbyCoins = "MainWnd/TopLeft/AniMove/MoveObj/Gold/Value";
inline constexpr std::int64_t kBirthEveryMs = 500;
// A fish model: the animation states the fish plays. It takes no collider: the test's hits
// are the seats' own records, so a bullet left flying never catches a fish on its own and the
// HUD's counts change only by what the test asked for.
inline constexpr const char* kFishModel = R"({
  "name": "Fish", "tag": "Fish",
  "children": [{"name": "Body", "components": [{"kind": "Animator", "defaultState": "Swim", "states": [
    {"name": "Swim", "length": 1, "loop": true}, {"name": "Attack", "length": 1.5}, {"name": "Dead", "length": 1}]}]}]
})";

using roomtest::Cat;
using roomtest::Wide;

inline std::vector<std::uint8_t> Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

// The text of a shown label; empty when it is not shown.
inline std::string Label(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  if (!go || !go->GetActiveInHierarchy()) return {};
  const widgets::UILabel* label = go->GetComponent<widgets::UILabel>();
  return label ? label->GetText() : std::string();
}

// The ids of a chair's bullets flying on the client, in the order they were fired.
inline std::vector<std::uint32_t> LiveBullets(std::uint16_t chair) {
  std::vector<std::uint32_t> ids;
  for (const auto& bullet : ZR_BulletManager::Instance().mPlayerBulletList)
    if (bullet && bullet->mChair == chair) ids.push_back(bullet->mBulletObjID);
  return ids;
}

class TableRoadTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program's start up to the lobby after a visitor login.
  void ToLobby();

  // Frames of dt on the manual clock until pred holds, bounded by 20 s of real time.
  bool RunUntil(const std::function<bool()>& pred, double dt = 1.0 / 60);
  bool ClickWhenShown(const std::string& path);
  // Moves the server's clock on by one birth and advances the tables on the server's thread,
  // waiting for it.
  void Advance();
  // The client's live fish ids, sorted.
  static std::vector<std::uint32_t> ClientFish();
  std::vector<std::uint32_t> ServerFish(std::uint16_t table);

  // The client enters the classic ground through the room phase and plays in the chair the
  // server holds for it.
  void EnterClassicGround(testserver::RoomServer::Held& held);

  // A raw client at the client's table: logged in over the web API, dispatched by the hall,
  // logged on and seated at the room port, with the answer to its game option kept.
  struct RawSeat {
    std::uint32_t user = 0;
    std::uint16_t table = 0;
    std::uint16_t chair = 0;
    std::unique_ptr<roomtest::Peer> room;
    std::vector<testserver::HallPacket> sync;
    std::vector<std::uint8_t> bulletID;  // the first id issued to it, as on the wire
  };
  // seated: how many players sit at the table already; their heads come before its own.
  void Join(const std::string& account, std::size_t seated, RawSeat& seat);

  // The next record on peer frees the seat of `left`.
  static void ExpectFreed(roomtest::Peer& peer, const RawSeat& left);

  // Closes the client's room connection on the server's side, as a lost link, waiting for it.
  void DropClientLink();
  // A shot of the client's seat hits the server's first live fish; the catch and the drop come
  // back.
  void CatchAFish(const testserver::RoomServer::Held& held);
  // After a re-logon: the client plays the same chair again with the coins the room wrote to
  // the account, the server's live fish, and a shot the server takes and echoes.
  void ExpectBackAtTheTable(const testserver::RoomServer::Held& held, std::int64_t coins);

  fs::path mRoot;
  TestServer mServer;
  std::optional<roomtest::tcp::TCPSettings> mSettings;
  std::atomic<std::int64_t> mClock{0};
  LobbyShown* mLobby = nullptr;
};

}  // namespace testservertest::tableroad
