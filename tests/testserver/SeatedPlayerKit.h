#pragma once
// A test server with one classic ground whose table fires no fish on its own, accounts logged
// in over HTTP, and a raw room connection seated at table 0: for actions a player can take
// both from the lobby (HTTP) and from a table (the room socket's common logic, 200/399).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/Common.h"
#include "net/web/EActionID.h"
#include "net/web/WebAccountActions.h"
#include "player/PlayerData.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"

namespace testservertest {

inline std::vector<std::uint8_t> SeatLe32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

struct SeatedPlayer {
  std::string device;
  std::string token;
  std::string dynamicPass;
  std::uint32_t userID = 0;
};

// An answer as both channels give it: the error code and the reply record (null for none).
struct ActionAnswer {
  std::uint32_t errorCode = 0;
  nlohmann::json data;
};

class SeatedServerTest : public ServedTree {
 protected:
  // Starts the server on ground 1 (shots cost 10 coins a cannon level, no fish born) with the
  // case's clock; `edit` changes the options first.
  void StartServer(const std::function<void(testserver::TestServer::Options&)>& edit = {}) {
    mServer = std::make_unique<testserver::TestServer>();
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = Tree();
    options.room.grounds = {{1, 1}};
    options.room.rules.cannonCoin = [](std::int32_t level, std::int32_t) -> std::int64_t {
      return 10 * level;
    };
    options.room.table.birthEveryMs = 0;
    options.clock = [this] { return mNow.load(); };
    if (edit) edit(options);
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
    auto settings = Narvo::Net::TCP::TCPSettings::LoadFile(Narvo::Net::TCP::Common::DefaultSettingsPath());
    ASSERT_TRUE(settings);
    mSettings = std::move(*settings);
  }

  // A visitor login of the device.
  SeatedPlayer Login(const std::string& device) {
    Reply r = Call(Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    EXPECT_EQ(r.errorCode, 0u);
    SeatedPlayer p;
    p.device = device;
    auto login = WebParse<WebResponse_LoginData>(r.data.dump());
    EXPECT_TRUE(login);
    if (!login) return p;
    p.token = login->Token;
    p.dynamicPass = login->DynamicPass;
    p.userID = mServer->Web().FindAccount(device)->player.mUserID;
    return p;
  }
  ActionAnswer HttpAction(const SeatedPlayer& p, int action, const nlohmann::json& data) {
    Reply r = Call(Port(), action, data, p.token);
    EXPECT_EQ(r.status, 200);
    return {r.errorCode, r.data};
  }
  ActionAnswer HttpAction(const SeatedPlayer& p, EActionID action, const nlohmann::json& data) {
    return HttpAction(p, static_cast<int>(action), data);
  }
  PlayerData PlayerOf(const SeatedPlayer& p) { return mServer->Web().FindAccount(p.device)->player; }
  static std::int64_t Count(const PlayerData& player, int itemType) {
    auto it = player.mRoleItemPackage.drDatas.find(itemType);
    return it == player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  // The account's count of an item; -1 without the account.
  std::int64_t Owned(const SeatedPlayer& p, int itemType) {
    auto account = mServer->Web().FindAccount(p.device);
    return account ? Count(account->player, itemType) : -1;
  }

  // Seats the player at table 0 of ground 1 and plays its game option: the room connection.
  // The first bullet id the table handed out is kept in mBulletID.
  std::unique_ptr<roomtest::Peer> Sit(const SeatedPlayer& p) {
    using roomtest::Cat;
    using roomtest::Wide;
    roomtest::Peer hall(mSettings, mServer->HallPort());
    EXPECT_TRUE(hall.Send(300, 102, Cat(Cat(SeatLe32(p.userID), Wide(p.dynamicPass, 66)), SeatLe32(1))));
    auto seat = hall.Next();
    EXPECT_TRUE(seat && seat->subID == 152);
    auto room = std::make_unique<roomtest::Peer>(mSettings, mServer->RoomPort());
    const auto version = SeatLe32(0x06070001);
    auto logon = Cat(Cat(Cat(version, version), version), SeatLe32(p.userID));
    logon = Cat(Cat(Cat(logon, Wide(p.dynamicPass, 66)), Wide("", 66)), Wide("DEV", 66));
    EXPECT_TRUE(room->Send(1, 1, Cat(logon, {101, 0, 0})));
    EXPECT_EQ(room->NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
    EXPECT_TRUE(room->Send(3, 3, Cat({0, 0, 0, 0}, Wide("", 66))));
    EXPECT_EQ(room->NextIds(2), (std::vector<std::string>{"3/100", "3/102"}));
    EXPECT_TRUE(room->Send(100, 1, {1, 1, 0, 7, 6, 1, 0, 7, 6}));
    std::vector<testserver::HallPacket> sync;
    EXPECT_EQ(room->NextIds(6, &sync).size(), 6u);
    if (!sync.empty() && sync.back().payload.size() >= 5)
      mBulletID.assign(sync.back().payload.begin() + 1, sync.back().payload.begin() + 5);
    return room;
  }

  // One action over the room socket; its answer must carry the same action id.
  ActionAnswer RoomAction(roomtest::Peer& room, int action, const nlohmann::json& data) {
    const std::string text = data.dump();
    EXPECT_TRUE(room.Send(200, 399,
                          roomtest::Cat(SeatLe32(static_cast<std::uint32_t>(action)),
                                        std::vector<std::uint8_t>(text.begin(), text.end()))));
    for (int i = 0; i < 20; ++i) {
      auto p = room.Next();
      if (!p) break;
      if (p->mainID != 200 || p->subID != 399) continue;
      CMD_S_CommonLogic answer;
      EXPECT_TRUE(answer.Bytes2Value(p->payload, 0));
      EXPECT_EQ(answer.iAction, action);
      ActionAnswer out{answer.dwErrorCode, nlohmann::json()};
      if (!answer.sCommonLogicJsOut.empty()) out.data = nlohmann::json::parse(answer.sCommonLogicJsOut);
      return out;
    }
    ADD_FAILURE() << "no common-logic answer to action " << action;
    return {};
  }
  ActionAnswer RoomAction(roomtest::Peer& room, EActionID action, const nlohmann::json& data) {
    return RoomAction(room, static_cast<int>(action), data);
  }

  std::atomic<std::int64_t> mNow{1798000000000};  // a December day of 2026, 04:26 UTC
  Narvo::Net::TCP::TCPSettings mSettings;
  std::vector<std::uint8_t> mBulletID;
};

}  // namespace testservertest
