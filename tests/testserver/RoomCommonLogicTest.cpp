// The lobby's actions a player takes at a table, carried by the room socket (common logic,
// 200/399), answered as the web API answers them over HTTP; and the daily exchange counts
// starting again when the server's clock reaches a new day.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/Common.h"
#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerData.h"
#include "player/PlayerDataJson.h"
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

struct Player {
  std::string device;
  std::string token;
  std::string dynamicPass;
  std::uint32_t userID = 0;
};

// An answer as both channels give it: the error code and the reply record (null for none).
struct Answer {
  std::uint32_t errorCode = 0;
  json data;
};

class RoomCommonLogicTest : public ServedTree {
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
  Answer Http(const Player& p, EActionID action, const json& data) {
    Reply r = Call(Port(), static_cast<int>(action), data, p.token);
    EXPECT_EQ(r.status, 200);
    return {r.errorCode, r.data};
  }
  std::int64_t Owned(const Player& p, int itemType) {
    auto account = mServer->Web().FindAccount(p.device);
    if (!account) return -1;
    auto it = account->player.mRoleItemPackage.drDatas.find(itemType);
    return it == account->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }

  // Seats the player at table 0 of ground 1 and plays its game option: the room connection.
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
    std::vector<testserver::HallPacket> sync;
    EXPECT_EQ(room->NextIds(6, &sync).size(), 6u);
    if (!sync.empty()) mBulletID.assign(sync.back().payload.begin() + 1, sync.back().payload.begin() + 5);
    return room;
  }
  // One action over the room socket; its answer must carry the same action id.
  Answer Room(roomtest::Peer& room, EActionID action, const json& data) {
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
      Answer out{answer.dwErrorCode, json()};
      if (!answer.sCommonLogicJsOut.empty()) out.data = json::parse(answer.sCommonLogicJsOut);
      return out;
    }
    ADD_FAILURE() << "no common-logic answer to action " << static_cast<int>(action);
    return {};
  }
  // The id of the first system mail with items.
  std::int64_t MailWithItems(const Player& p) {
    auto list = WebParse<WebResponse_GetEmailListData>(
        Http(p, EActionID::GetEmailList, {{"EmailType", 1}}).data.dump());
    if (list)
      for (const WebMailBase& m : list->Records)
        if (m.HasAttachment) return m.RecordID;
    ADD_FAILURE() << "no mail with items";
    return 0;
  }

  std::atomic<std::int64_t> mNow{1798000000000};  // a December day of 2026, 04:26 UTC
  tcp::TCPSettings mSettings;
  std::vector<std::uint8_t> mBulletID;
};

TEST_F(RoomCommonLogicTest, TheRoomAnswersTheTableActionsAsTheWebApiDoes) {
  const Player seated = Login("999ROOMSEATED");
  const Player lobby = Login("999ROOMLOBBY");
  auto room = Sit(seated);
  ASSERT_TRUE(room);
  const std::int64_t gold = Owned(seated, 1);
  const std::int64_t diamonds = Owned(seated, 2);
  // A shot at level 3 costs 30 coins at the table; the account learns of it only later.
  ASSERT_TRUE(room->Send(200, 300,
                         roomtest::Cat(roomtest::Cat(mBulletID, Le32(3)), std::vector<std::uint8_t>(20, 0))));
  EXPECT_EQ(room->NextIds(1), (std::vector<std::string>{"200/200"}));

  struct Case {
    const char* what;
    EActionID action;
    json data;
    std::uint32_t errorCode;
  };
  const Case cases[] = {
      {"a shop item paid in diamonds", EActionID::ShopItem, {{"ShopID", 1}}, 0},
      {"an exchange paid in gold", EActionID::MallExchange_NoRemoteCheck, {{"ShopID", 1}}, 0},
      {"an unknown shop item", EActionID::ShopItem, {{"ShopID", 77}}, NetErrorCode::UnknowShopID},
      {"an unknown exchange offer",
       EActionID::MallExchange_RemoteCheck,
       {{"ShopID", 99}},
       NetErrorCode::UnknowShopID},
      {"no order of that id",
       EActionID::GetCashOrderReward,
       {{"OrderInfo", "none"}},
       NetErrorCode::OrderIDWrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer byRoom = Room(*room, c.action, c.data);
    const Answer byHttp = Http(lobby, c.action, c.data);
    EXPECT_EQ(byRoom.errorCode, c.errorCode);
    EXPECT_EQ(byHttp.errorCode, c.errorCode);
    EXPECT_EQ(byRoom.data, byHttp.data);
  }
  // An action the table does not carry is refused and changes nothing.
  EXPECT_EQ(Room(*room, EActionID::GetEmailList, {{"EmailType", 1}}).errorCode, NetErrorCode::ParError);
  EXPECT_EQ(Room(*room, EActionID::ShopItem, json::array()).errorCode, NetErrorCode::ParError);

  // A mail's items: the same items, each under its own record id.
  const std::int64_t mail = MailWithItems(seated);
  const Answer mailByRoom = Room(*room, EActionID::GetEmailReward, {{"EmailType", 1}, {"RecordIds", {mail}}});
  const Answer mailByHttp =
      Http(lobby, EActionID::GetEmailReward, {{"EmailType", 1}, {"RecordIds", {MailWithItems(lobby)}}});
  ASSERT_EQ(mailByRoom.errorCode, 0u);
  ASSERT_EQ(mailByHttp.errorCode, 0u);
  ASSERT_TRUE(mailByRoom.data["EmailItems"].contains(std::to_string(mail))) << mailByRoom.data.dump();
  EXPECT_EQ(mailByRoom.data["EmailItems"].begin().value(), mailByHttp.data["EmailItems"].begin().value());
  EXPECT_EQ(Room(*room, EActionID::GetEmailReward, {{"EmailType", 1}, {"RecordIds", {mail}}}).errorCode,
            Http(lobby, EActionID::GetEmailReward, {{"EmailType", 1}, {"RecordIds", {MailWithItems(lobby)}}})
                .errorCode);

  // A paid order collected at the table, once.
  std::string orders[2];
  const Player* players[2] = {&seated, &lobby};
  for (int i = 0; i < 2; ++i) {
    auto order = WebParse<WebResponse_CashOrderData>(
        Http(*players[i], EActionID::CashOrder, {{"PayType", 11}, {"ShopID", 1}, {"ThirdPayType", 1}})
            .data.dump());
    ASSERT_TRUE(order);
    ASSERT_TRUE(mServer->Web().MarkOrderPaid(order->CheckToken));
    auto check = WebParse<WebResponse_CheckCashOrderData>(
        Http(*players[i], EActionID::CheckCashOrder, {{"CheckToken", order->CheckToken}}).data.dump());
    ASSERT_TRUE(check);
    orders[i] = check->OrderInfo;
  }
  const Answer paidByRoom = Room(*room, EActionID::GetCashOrderReward, {{"OrderInfo", orders[0]}});
  const Answer paidByHttp = Http(lobby, EActionID::GetCashOrderReward, {{"OrderInfo", orders[1]}});
  EXPECT_EQ(paidByRoom.errorCode, 0u);
  EXPECT_EQ(paidByRoom.data, paidByHttp.data);
  EXPECT_EQ(Room(*room, EActionID::GetCashOrderReward, {{"OrderInfo", orders[0]}}).errorCode,
            NetErrorCode::RewardAlreadyClaimed);

  // The seat's coins took every change: after the stand-up the account holds the shot, the
  // exchange's price, the mail's gold and the order's gold, and the diamonds of the shop and
  // the mail.
  ASSERT_TRUE(room->Send(3, 4, {0, 0, 0, 0, 1}));
  EXPECT_EQ(room->NextIds(1), (std::vector<std::string>{"3/102"}));
  Reply synced = Call(Port(), 19, json::object(), seated.token);
  ASSERT_EQ(synced.errorCode, 0u);
  auto parsed = PlayerDataJson::ParseJson(synced.data["PlayerData"].dump());
  ASSERT_TRUE(parsed);
  auto player = PlayerDataJson::Read<PlayerData>(*parsed);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->mRoleItemPackage.drDatas[1].lItemCount, gold - 30 - 10000 + 20000 + 100000);
  EXPECT_EQ(player->mRoleItemPackage.drDatas[2].lItemCount, diamonds - 10 + 10);
  EXPECT_EQ(Owned(seated, 11), Owned(lobby, 11));  // the lock cards of the shop and the exchange
}

TEST_F(RoomCommonLogicTest, DailyExchangeCountsStartAgainOnANewDayOfTheServersClock) {
  const Player p = Login("999DAILYEXCHANGE");
  ASSERT_TRUE(mServer->Web().EditAccount(
      p.device, [](testserver::WebApi::Account& a) { a.player.mRoleBaseData.iCostExchangeCount = 10; }));
  // Offer 3 resets daily; offer 1 has no daily limit and keeps its count.
  auto exchanged = [&](int offer) -> std::int64_t {
    auto info = WebParse<WebResponse_GetMallGoodsInfoData>(
        Http(p, EActionID::GetMallGoodsInfo, json::object()).data.dump());
    EXPECT_TRUE(info);
    if (info)
      for (const WebMallGoodsInfo& row : info->Records)
        if (row.ShopID == offer) return row.ExchangedCount;
    return 0;
  };
  ASSERT_EQ(Http(p, EActionID::MallExchange_NoRemoteCheck, {{"ShopID", 3}}).errorCode, 0u);
  ASSERT_EQ(Http(p, EActionID::MallExchange_NoRemoteCheck, {{"ShopID", 1}}).errorCode, 0u);
  ASSERT_EQ(exchanged(3), 1);

  constexpr std::int64_t DAY = 86400000;
  const std::int64_t midnight = mNow / DAY * DAY + DAY;
  mNow = midnight - 1;  // the same day's last ms
  EXPECT_EQ(exchanged(3), 1);
  mNow = midnight;  // the next day
  EXPECT_EQ(exchanged(3), 0);
  EXPECT_EQ(exchanged(1), 1);
  ASSERT_EQ(Http(p, EActionID::MallExchange_NoRemoteCheck, {{"ShopID", 3}}).errorCode, 0u);
  EXPECT_EQ(exchanged(3), 1);
  mNow = midnight + 2 * DAY;  // days later
  EXPECT_EQ(exchanged(3), 0);
  // A clock that goes back a day is another day as well.
  ASSERT_EQ(Http(p, EActionID::MallExchange_NoRemoteCheck, {{"ShopID", 3}}).errorCode, 0u);
  mNow = midnight + DAY;
  EXPECT_EQ(exchanged(3), 0);
}

}  // namespace
}  // namespace testservertest
