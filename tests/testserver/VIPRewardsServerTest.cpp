// The VIP day and level rewards of the test server: the VIP table row's rewards, the day
// stamp and the claimed levels kept per account, by HTTP and over a seated player's room
// socket (common logic) alike.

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

class VIPRewardsServerTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
    ZR_VIPLevelConfig one{.VIPLv = 1, .OpenNeedExp = 100};
    one.OpenReward1ItemType = 2;
    one.OpenReward1ItemNum = 10;
    one.DayReward1ItemType = 1;
    one.DayReward1ItemNum = 2000;
    ZR_VIPLevelConfig two{.VIPLv = 2, .OpenNeedExp = 200};
    two.OpenReward1ItemType = 2;
    two.OpenReward1ItemNum = 20;
    two.OpenReward2ItemType = 11;
    two.OpenReward2ItemNum = 1;
    two.OpenReward2BindFlag = 1;
    two.DayReward1ItemType = 1;
    two.DayReward1ItemNum = 3000;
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
  Got Http(const Who& p, EActionID action, int level) {
    Reply r = Call(Port(), static_cast<int>(action), {{"VIPLevel", level}}, p.token);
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
  Got Room(roomtest::Peer& room, EActionID action, int level) {
    const std::string text = json{{"VIPLevel", level}}.dump();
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
  RoleVIPData VIPOf(const Who& p) { return mServer->Web().FindAccount(p.device)->player.mRoleVIPData; }

  std::atomic<std::int64_t> mNow{1798000000000};  // a December day of 2026, 04:26 UTC
  tcp::TCPSettings mSettings;
};

TEST_F(VIPRewardsServerTest, DayRewardOncePerServerDayByHttp) {
  const Who p = Login("999VIPDAY", 2);
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetDayReward, 1).errorCode,
            NetErrorCode::ParError);  // not the own level
  const Got first = Http(p, EActionID::VIPDeal_GetDayReward, 2);
  ASSERT_EQ(first.errorCode, 0u);
  EXPECT_EQ(first.data,
            json::parse(R"({"VIPLevel":2,"rewards":[{"ItemType":1,"ItemNum":3000,"BindFlag":false}]})"));
  EXPECT_EQ(VIPOf(p).lDayRewardGettedTime, mNow.load());
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetDayReward, 2).errorCode, NetErrorCode::RewardAlreadyClaimed);
  constexpr std::int64_t DAY = 86400000;
  mNow = mNow / DAY * DAY + DAY;  // the next day
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetDayReward, 2).errorCode, 0u);
}

TEST_F(VIPRewardsServerTest, LevelRewardsOnceEachUpToTheOwnLevel) {
  const Who p = Login("999VIPLEVEL", 2);
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetLevelReward, 3).errorCode, NetErrorCode::ParError);
  const Got two = Http(p, EActionID::VIPDeal_GetLevelReward, 2);
  ASSERT_EQ(two.errorCode, 0u);
  EXPECT_EQ(two.data, json::parse(R"({"VIPLevel":2,"rewards":[{"ItemType":2,"ItemNum":20,"BindFlag":false},)"
                                  R"({"ItemType":11,"ItemNum":1,"BindFlag":true}]})"));
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetLevelReward, 2).errorCode, NetErrorCode::RewardAlreadyClaimed);
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetLevelReward, 1).errorCode, 0u);
  EXPECT_EQ(VIPOf(p).iLevelRewardGettedLevels, (std::vector<std::int32_t>{2, 1}));
}

TEST_F(VIPRewardsServerTest, TheRoomSocketAnswersAsHttpDoes) {
  const Who seated = Login("999VIPSEATED", 2);
  const Who lobby = Login("999VIPLOBBY", 2);
  auto room = Sit(seated);
  ASSERT_TRUE(room);
  for (EActionID action : {EActionID::VIPDeal_GetDayReward, EActionID::VIPDeal_GetLevelReward}) {
    SCOPED_TRACE(static_cast<int>(action));
    const Got byRoom = Room(*room, action, 2);
    const Got byHttp = Http(lobby, action, 2);
    EXPECT_EQ(byRoom.errorCode, 0u);
    EXPECT_EQ(byRoom.data, byHttp.data);
    EXPECT_EQ(Room(*room, action, 2).errorCode, NetErrorCode::RewardAlreadyClaimed);
  }
  EXPECT_EQ(VIPOf(seated).iLevelRewardGettedLevels, (std::vector<std::int32_t>{2}));
}

}  // namespace
}  // namespace testservertest
