// The saving pot of the test server: the pot and item package (1015) and the payout of the
// whole pot for the fee of the VIP row (1016), by HTTP and over a seated player's room socket
// (common logic) alike.

#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tables/TableParser.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/Common.h"
#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebAccountActions.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;
namespace tcp = Narvo::Net::TCP;

std::vector<std::uint8_t> Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

struct Who {
  std::string device;
  std::string token;
  std::string dynamicPass;
  std::uint32_t userID = 0;
};

struct Got {
  std::uint32_t errorCode = 0;
  json data;
};

class SavingPotServerTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
    ZR_VIPLevelConfig one{.VIPLv = 1, .OpenNeedExp = 100};
    one.PiggyBankGetConsumeItemType = 2;
    one.PiggyBankGetConsumeItemNum = 50;
    ZR_VIPLevelConfig two{.VIPLv = 2, .OpenNeedExp = 200};
    const std::string table =
        ZR_VIPLevelConfig::Schema().EncodeTable({ZR_VIPLevelConfig{.VIPLv = 0, .OpenNeedExp = 10}, one, two});
    TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
      if (name == ZR_VIPLevelConfigManager::TABLE_NAME) return table;
      return std::nullopt;
    });
    ZR_VIPLevelConfigManager::Instance().LoadTable();

    mServer = std::make_unique<TestServer>();
    TestServer::Options options;
    options.port = 0;
    options.resources = Tree();
    options.room.grounds = {{1, 1}};
    options.room.rules.cannonCoin = [](std::int32_t level, std::int32_t) -> std::int64_t {
      return 10 * level;
    };
    options.room.table.birthEveryMs = 0;
    options.clock = [this] { return mNow.load(); };
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
    auto settings = tcp::TCPSettings::LoadFile(tcp::Common::DefaultSettingsPath());
    ASSERT_TRUE(settings);
    mSettings = std::move(*settings);
  }
  void TearDown() override {
    ServedTree::TearDown();
    ZR_VIPLevelConfigManager::Install<ZR_VIPLevelConfigManager>();
    TableParser::SetSource(nullptr);
  }

  Who Login(const std::string& device, int vipLevel) {
    Reply r = Call(Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    EXPECT_EQ(r.errorCode, 0u);
    Who p;
    p.device = device;
    auto login = WebParse<WebResponse_LoginData>(r.data.dump());
    EXPECT_TRUE(login);
    if (!login) return p;
    p.token = login->Token;
    p.dynamicPass = login->DynamicPass;
    p.userID = mServer->Web().FindAccount(device)->player.mUserID;
    EXPECT_TRUE(mServer->Web().SetVIP(device, vipLevel, 5));
    return p;
  }
  Got Http(const Who& p, EActionID action, const json& data) {
    Reply r = Call(Port(), static_cast<int>(action), data, p.token);
    EXPECT_EQ(r.status, 200);
    return {r.errorCode, r.data};
  }
  std::unique_ptr<roomtest::Peer> Sit(const Who& p) {
    using roomtest::Cat;
    using roomtest::Wide;
    roomtest::Peer hall(mSettings, mServer->HallPort());
    EXPECT_TRUE(hall.Send(300, 102, Cat(Cat(Le32(p.userID), Wide(p.dynamicPass, 66)), Le32(1))));
    auto seat = hall.Next();
    EXPECT_TRUE(seat && seat->subID == 152);
    auto room = std::make_unique<roomtest::Peer>(mSettings, mServer->RoomPort());
    auto logon = Cat(Cat(Cat(Le32(0x06070001), Le32(0x06070001)), Le32(0x06070001)), Le32(p.userID));
    logon = Cat(Cat(Cat(logon, Wide(p.dynamicPass, 66)), Wide("", 66)), Wide("DEV", 66));
    EXPECT_TRUE(room->Send(1, 1, Cat(logon, {101, 0, 0})));
    EXPECT_EQ(room->NextIds(2), (std::vector<std::string>{"1/100", "1/102"}));
    EXPECT_TRUE(room->Send(3, 3, Cat({0, 0, 0, 0}, Wide("", 66))));
    EXPECT_EQ(room->NextIds(2), (std::vector<std::string>{"3/100", "3/102"}));
    EXPECT_TRUE(room->Send(100, 1, {1, 1, 0, 7, 6, 1, 0, 7, 6}));
    std::vector<testserver::HallPacket> sync;
    EXPECT_EQ(room->NextIds(6, &sync).size(), 6u);
    return room;
  }
  Got Room(roomtest::Peer& room, EActionID action, const json& data) {
    const std::string text = data.dump();
    EXPECT_TRUE(room.Send(200, 399,
                          roomtest::Cat(Le32(static_cast<std::uint32_t>(action)),
                                        std::vector<std::uint8_t>(text.begin(), text.end()))));
    for (int i = 0; i < 20; ++i) {
      auto p = room.Next();
      if (!p) break;
      if (p->mainID != 200 || p->subID != 399) continue;
      CMD_S_CommonLogic answer;
      EXPECT_TRUE(answer.Bytes2Value(p->payload, 0));
      EXPECT_EQ(answer.iAction, static_cast<std::int32_t>(action));
      Got out{answer.dwErrorCode, json()};
      if (!answer.sCommonLogicJsOut.empty()) out.data = json::parse(answer.sCommonLogicJsOut);
      return out;
    }
    ADD_FAILURE() << "no common-logic answer to action " << static_cast<int>(action);
    return {};
  }
  PlayerData PlayerOf(const Who& p) { return mServer->Web().FindAccount(p.device)->player; }
  void Give(const Who& p, std::int64_t pot, std::int64_t diamonds) {
    EXPECT_TRUE(mServer->Web().EditAccount(p.device, [&](testserver::WebApi::Account& a) {
      a.player.mRoleSavingPot.lPotNum = pot;
      a.player.mRoleSavingPot.lTodayAddNum = pot / 2;
      a.player.mRoleItemPackage.drDatas[2] = RoleItemBase{};
      a.player.mRoleItemPackage.drDatas[2].iItemType = 2;
      a.player.mRoleItemPackage.drDatas[2].lItemCount = diamonds;
    }));
  }
  static std::int64_t Count(const PlayerData& player, int type) {
    auto it = player.mRoleItemPackage.drDatas.find(type);
    return it == player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }

  std::atomic<std::int64_t> mNow{1798000000000};  // a December day of 2026, 04:26 UTC
  tcp::TCPSettings mSettings;
};


TEST_F(SavingPotServerTest, PayoutTakesTheFeeAndEmptiesThePot) {
  const Who p = Login("999POTFEE", 1);
  Give(p, 7000, 60);
  const std::int64_t gold = Count(PlayerOf(p), 1);
  // A stale amount is refused and changes nothing.
  EXPECT_EQ(Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 6999}}).errorCode, NetErrorCode::ParError);
  const Got got = Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 7000}});
  ASSERT_EQ(got.errorCode, 0u);
  EXPECT_EQ(got.data, json::parse(R"({"GetNum":7000,"RoleSavingPot":{"lPotNum":0,"lTodayAddNum":3500}})"));
  EXPECT_EQ(Count(PlayerOf(p), 1), gold + 7000);
  EXPECT_EQ(Count(PlayerOf(p), 2), 10);
  // The empty pot cannot be paid again.
  EXPECT_EQ(Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 0}}).errorCode, NetErrorCode::ParError);
}

TEST_F(SavingPotServerTest, ShortFeeIsRefusedAndSyncTellsTheTruth) {
  const Who p = Login("999POTSHORT", 1);
  Give(p, 7000, 49);
  EXPECT_EQ(Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 7000}}).errorCode,
            NetErrorCode::DiamondNotEnough);
  const Got sync = Http(p, EActionID::RoleSavingPotDeal_Sync, json::object());
  ASSERT_EQ(sync.errorCode, 0u);
  EXPECT_EQ(sync.data["RoleSavingPot"], json::parse(R"({"lPotNum":7000,"lTodayAddNum":3500})"));
  EXPECT_EQ(sync.data["RoleItemPackage"]["drDatas"]["2"]["lItemCount"], 49);
  // Level 2 has no fee.
  EXPECT_TRUE(mServer->Web().SetVIP(p.device, 2, 0));
  EXPECT_EQ(Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 7000}}).errorCode, 0u);
  EXPECT_EQ(Count(PlayerOf(p), 2), 49);
}

TEST_F(SavingPotServerTest, TheRoomSocketAnswersAsHttpDoes) {
  const Who seated = Login("999POTSEATED", 1);
  const Who lobby = Login("999POTLOBBY", 1);
  Give(seated, 500, 100);
  Give(lobby, 500, 100);
  auto room = Sit(seated);
  ASSERT_TRUE(room);
  const Got byRoom = Room(*room, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 500}});
  const Got byHttp = Http(lobby, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 500}});
  EXPECT_EQ(byRoom.errorCode, 0u);
  EXPECT_EQ(byRoom.data, byHttp.data);
  EXPECT_EQ(Room(*room, EActionID::RoleSavingPotDeal_Sync, json::object()).data["RoleSavingPot"]["lPotNum"], 0);
  EXPECT_EQ(Count(PlayerOf(seated), 2), 50);
}

}  // namespace
}  // namespace testservertest
