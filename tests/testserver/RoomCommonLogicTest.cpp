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
#include "testserver/SeatedPlayerKit.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;
namespace tcp = Narvo::Net::TCP;

using Player = SeatedPlayer;
using Answer = ActionAnswer;

class RoomCommonLogicTest : public SeatedServerTest {
 protected:
  void SetUp() override {
    SeatedServerTest::SetUp();
    StartServer();
  }
  Answer Http(const Player& p, EActionID action, const json& data) { return HttpAction(p, action, data); }
  Answer Room(roomtest::Peer& room, EActionID action, const json& data) { return RoomAction(room, action, data); }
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
                         roomtest::Cat(roomtest::Cat(mBulletID, SeatLe32(3)), std::vector<std::uint8_t>(20, 0))));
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
