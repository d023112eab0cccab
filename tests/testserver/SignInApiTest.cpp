// The test server's sign-in action (1003) for month days and month chests, by HTTP and over
// the room socket: rewards, counters, signed ids per account, the catch-up price, and the
// month the test clock stands in.

#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/Common.h"
#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebAccountActions.h"
#include "player/PlayerData.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;
namespace tcp = Narvo::Net::TCP;

constexpr std::int64_t kZoneMs = 23400000;  // +06:30

std::vector<std::uint8_t> Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

// UTC milliseconds of a wall time of the server zone.
std::int64_t ServerMs(int year, int month, int day, int hour = 12) {
  const engine::DateTime at = *engine::DateTime::FromParts(year, month, day, hour);
  return (at.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) / engine::DateTime::TICKS_PER_MILLISECOND -
         kZoneMs;
}

struct Player {
  std::string device;
  std::string token;
  std::string dynamicPass;
  std::uint32_t userID = 0;
};

struct Answer {
  std::uint32_t errorCode = 0;
  json data;
};

class SignInApiTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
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

    testserver::WebApi::SignInRules rules;
    for (int d = 1; d <= 31; ++d) {
      ZR_SigninConfig row;
      row.SignInID = 100 + d;
      row.SignInType = 3;
      row.DayNum = d;
      row.ItemReward1Type = 1;
      row.ItemReward1Num = 1000;
      row.ItemReward2Type = 2;
      row.ItemReward2Num = d;
      rules.rows.push_back(row);
    }
    ZR_SigninConfig chest;
    chest.SignInID = 151;
    chest.SignInType = 4;
    chest.DayNum = 2;
    chest.ItemReward1Type = 2;
    chest.ItemReward1Num = 50;
    rules.rows.push_back(chest);
    chest.SignInID = 152;
    chest.DayNum = 0;
    rules.rows.push_back(chest);
    ZR_VIPLevelConfig vip;
    vip.VIPLv = 0;
    vip.MonthSignRestroactiveTime = 2;
    vip.MonthSignRestroactiveFirstConsumeItemType = 2;
    vip.MonthSignRestroactiveFirstConsumeItemNum = 10;
    vip.MonthSignRestroactiveConsumeAddNum = 5;
    rules.vip[0] = vip;
    rules.zoneMs = kZoneMs;
    mServer->Web().SetSignInRules(rules);
  }

  Player Login(const std::string& device) {
    Reply r = Call(Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    EXPECT_EQ(r.errorCode, 0u);
    Player p;
    p.device = device;
    auto login = WebParse<WebResponse_LoginData>(r.data.dump());
    EXPECT_TRUE(login);
    if (!login) return p;
    p.token = login->Token;
    p.dynamicPass = login->DynamicPass;
    p.userID = mServer->Web().FindAccount(device)->player.mUserID;
    return p;
  }
  Answer Http(const Player& p, int type, int id) {
    Reply r = Call(Port(), 1003, {{"SignInType", type}, {"SignInID", id}}, p.token);
    EXPECT_EQ(r.status, 200);
    return {r.errorCode, r.data};
  }
  PlayerData Data(const Player& p) { return mServer->Web().FindAccount(p.device)->player; }
  std::int64_t Owned(const Player& p, int itemType) {
    const PlayerData d = Data(p);
    auto it = d.mRoleItemPackage.drDatas.find(itemType);
    return it == d.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  void SetDiamonds(const Player& p, std::int64_t n) { mServer->Web().SetItemCount(p.userID, 2, n); }

  std::unique_ptr<roomtest::Peer> Sit(const Player& p) {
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
    EXPECT_EQ(room->NextIds(6).size(), 6u);
    return room;
  }
  Answer Room(roomtest::Peer& room, int type, int id) {
    const std::string text = json{{"SignInType", type}, {"SignInID", id}}.dump();
    EXPECT_TRUE(
        room.Send(200, 399, roomtest::Cat(Le32(1003), std::vector<std::uint8_t>(text.begin(), text.end()))));
    for (int i = 0; i < 20; ++i) {
      auto p = room.Next();
      if (!p) break;
      if (p->mainID != 200 || p->subID != 399) continue;
      CMD_S_CommonLogic answer;
      EXPECT_TRUE(answer.Bytes2Value(p->payload, 0));
      Answer out{answer.dwErrorCode, json()};
      if (!answer.sCommonLogicJsOut.empty()) out.data = json::parse(answer.sCommonLogicJsOut);
      return out;
    }
    ADD_FAILURE() << "no common-logic answer";
    return {};
  }

  std::atomic<std::int64_t> mNow{ServerMs(2027, 3, 10)};
  tcp::TCPSettings mSettings;
};

TEST_F(SignInApiTest, TodayAndCatchUpsByHttpWithRewardsCountersAndPrice) {
  const Player p = Login("999SIGNINHTTP");
  const Player other = Login("999SIGNINOTHER");
  SetDiamonds(p, 100);
  const std::int64_t gold = Owned(p, 1);
  Answer today = Http(p, 3, 110);
  ASSERT_EQ(today.errorCode, 0u);
  EXPECT_EQ(today.data["SignInID"], 110);
  EXPECT_EQ(today.data["rewards"], (json::array({{{"ItemType", 1}, {"ItemNum", 1000}, {"BindFlag", false}},
                                                 {{"ItemType", 2}, {"ItemNum", 10}, {"BindFlag", false}}})));
  EXPECT_EQ(Owned(p, 1), gold + 1000);
  EXPECT_EQ(Owned(p, 2), 110);
  EXPECT_EQ(Http(p, 3, 110).errorCode, NetErrorCode::RewardAlreadyClaimed);
  EXPECT_NE(Http(p, 3, 111).errorCode, 0u) << "a future day";
  EXPECT_NE(Http(p, 3, 102).errorCode, 0u) << "not the earliest missed day";
  // Catch-ups: 10, then 15; the allowance of 2 is then used up.
  ASSERT_EQ(Http(p, 3, 101).errorCode, 0u);
  EXPECT_EQ(Owned(p, 2), 110 - 10 + 1);
  ASSERT_EQ(Http(p, 3, 102).errorCode, 0u);
  EXPECT_EQ(Owned(p, 2), 101 - 15 + 2);
  EXPECT_NE(Http(p, 3, 103).errorCode, 0u);
  const PlayerData d = Data(p);
  EXPECT_EQ(d.mRoleMonthSignIn.iDaySignedIDs, std::vector<std::int32_t>({110, 101, 102}));
  EXPECT_EQ(d.mRoleMonthSignIn.iRetroactivedCount, 2);
  EXPECT_EQ(d.mTaskData.lDaySignin, 3);
  EXPECT_EQ(d.mTaskData.lSignin, 3);
  // Chests: two signed days reach chest 151, not the every-day chest.
  Answer c = Http(p, 4, 151);
  ASSERT_EQ(c.errorCode, 0u);
  EXPECT_EQ(Http(p, 4, 151).errorCode, NetErrorCode::RewardAlreadyClaimed);
  EXPECT_NE(Http(p, 4, 152).errorCode, 0u);
  EXPECT_EQ(Data(p).mRoleMonthSignIn.iCumulativeSignedIDs, std::vector<std::int32_t>({151}));
  EXPECT_EQ(Data(p).mTaskData.lSignin, 3);
  // Another account has signed nothing.
  EXPECT_TRUE(Data(other).mRoleMonthSignIn.iDaySignedIDs.empty());
  EXPECT_NE(Http(p, 3, 999).errorCode, 0u);
  EXPECT_NE(Http(p, 4, 110).errorCode, 0u) << "a type that does not match the row";
}

TEST_F(SignInApiTest, ShortOfDiamondsRefusesAndTakesNothing) {
  const Player p = Login("999SIGNINSHORT");
  SetDiamonds(p, 9);
  EXPECT_EQ(Http(p, 3, 101).errorCode, NetErrorCode::DiamondNotEnough);
  EXPECT_EQ(Owned(p, 2), 9);
  EXPECT_TRUE(Data(p).mRoleMonthSignIn.iDaySignedIDs.empty());
}

TEST_F(SignInApiTest, TheTestClockMovesTheDayAndTheMonth) {
  const Player p = Login("999SIGNINCLOCK");
  ASSERT_EQ(Http(p, 3, 110).errorCode, 0u);
  mNow = ServerMs(2027, 3, 11, 0);  // just past midnight of the server zone
  ASSERT_EQ(Http(p, 3, 111).errorCode, 0u);
  mNow = ServerMs(2027, 4, 1, 0);
  ASSERT_EQ(Http(p, 3, 101).errorCode, 0u);
  EXPECT_EQ(Data(p).mRoleMonthSignIn.iDaySignedIDs, std::vector<std::int32_t>({101}));
  // April has 30 days: the every-day chest needs 30.
  EXPECT_NE(Http(p, 4, 152).errorCode, 0u);
}

TEST_F(SignInApiTest, TheRoomSocketSignsAsHttpDoes) {
  const Player p = Login("999SIGNINROOM");
  auto room = Sit(p);
  ASSERT_TRUE(room);
  Answer a = Room(*room, 3, 110);
  ASSERT_EQ(a.errorCode, 0u);
  EXPECT_EQ(a.data["SignInID"], 110);
  EXPECT_EQ(Room(*room, 3, 110).errorCode, NetErrorCode::RewardAlreadyClaimed);
  EXPECT_EQ(Data(p).mRoleMonthSignIn.iDaySignedIDs, std::vector<std::int32_t>({110}));
  EXPECT_EQ(Data(p).mTaskData.lDaySignin, 1);
}

}  // namespace
}  // namespace testservertest
