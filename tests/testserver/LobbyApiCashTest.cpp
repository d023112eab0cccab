// The web API's lobby: cash orders paid only when marked and collected once, and store
// purchases paid by the store's token.

#include "testserver/LobbyApiKit.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

TEST_F(LobbyApiTest, ACashOrderIsPaidOnlyWhenMarkedAndCollectedOnce) {
  Reply ordered = Do(mA, EActionID::CashOrder, {{"PayType", 11}, {"ShopID", 1}, {"ThirdPayType", 1}});
  // Only the order's own members travel.
  EXPECT_FALSE(ordered.data.contains("ErrorCode")) << ordered.data.dump();
  auto order = Read<WebResponse_CashOrderData>(ordered);
  EXPECT_FALSE(order.CheckToken.empty());
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: the pay page is on the test server itself.
  EXPECT_EQ(order.PayURL.rfind(mServer->Url(TestServer::PAY_PATH) + "?", 0), 0u) << order.PayURL;
  // Cutting at "/pay" drops the scheme and host, since Get takes the port and a path.
  EXPECT_EQ(Get(Port(), order.PayURL.substr(order.PayURL.find("/pay"))).status, 200);

  // Two keys are in play: CheckToken asks for the order's state, and the OrderInfo in that answer
  // is what collecting needs. Status 1 is unpaid, 2 is paid.
  auto check = Read<WebResponse_CheckCashOrderData>(
      Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken}}));
  EXPECT_EQ(check.OrderStatus, 1);
  EXPECT_EQ(Do(mA, EActionID::GetCashOrderReward, {{"OrderInfo", check.OrderInfo}}).errorCode,
            NetErrorCode::NotPay);
  // The residual list holds orders that are paid but not yet collected. It is empty here, has one
  // row after the order is marked, and is empty again after collecting.
  EXPECT_TRUE(Read<WebResponse_GetCashPayResidualInfoData>(Do(mA, EActionID::GetCashPayResidualInfo))
                  .Records.empty());
  // Another player cannot check or collect it.
  EXPECT_EQ(Do(mB, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken}}).errorCode,
            NetErrorCode::OrderIDWrong);

  // Stands in for the payment provider. Without this step the order would stay at status 1 and
  // collecting would go on answering NotPay.
  ASSERT_TRUE(mServer->Web().MarkOrderPaid(order.CheckToken));
  EXPECT_EQ(Read<WebResponse_CheckCashOrderData>(
                Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken}}))
                .OrderStatus,
            2);
  auto residual = Read<WebResponse_GetCashPayResidualInfoData>(Do(mA, EActionID::GetCashPayResidualInfo));
  ASSERT_EQ(residual.Records.size(), 1u);
  CashPayResidualInfoBase row;
  // The rows arrive as raw JSON, so each has to be converted to its record before its fields can
  // be read.
  ASSERT_TRUE(WebFromJson(residual.Records[0], row));
  EXPECT_EQ(row.OrderInfo, check.OrderInfo);
  EXPECT_EQ(row.PayType, 11);
  EXPECT_EQ(row.Price, 100000);

  // Gold is read after the order was marked paid, so the rise of 100000 below comes from
  // collecting alone.
  const std::int64_t gold = Owned(mA, 1);
  auto reward = Read<WebResponse_GetCashOrderRewardData>(
      Do(mA, EActionID::GetCashOrderReward, {{"OrderInfo", check.OrderInfo}}));
  EXPECT_EQ(reward.PayType, 11);
  EXPECT_EQ(reward.ShopID, 1);
  ASSERT_EQ(reward.Rewards.size(), 1u);
  EXPECT_EQ(Owned(mA, 1), gold + 100000);
  EXPECT_EQ(Do(mA, EActionID::GetCashOrderReward, {{"OrderInfo", check.OrderInfo}}).errorCode,
            NetErrorCode::RewardAlreadyClaimed);
  // The refused second collection must leave the balance where the first one put it.
  EXPECT_EQ(Owned(mA, 1), gold + 100000);
  EXPECT_TRUE(Read<WebResponse_GetCashPayResidualInfoData>(Do(mA, EActionID::GetCashPayResidualInfo))
                  .Records.empty());

  // The records list every order with its state, newest first.
  Read<WebResponse_CashOrderData>(
      Do(mA, EActionID::CashOrder, {{"PayType", 1}, {"ShopID", 2}, {"ThirdPayType", 1}}));
  auto records = Read<WebResponse_GetCashPayRecordsData>(Do(mA, EActionID::GetCashPayRecords));
  ASSERT_EQ(records.Records.size(), 2u);
  CashPayRecordsBase newest, oldest;
  ASSERT_TRUE(WebFromJson(records.Records[0], newest));
  ASSERT_TRUE(WebFromJson(records.Records[1], oldest));
  // The second order was never marked, so it stands first with status 1. The first order keeps
  // status 2 even though it has been collected.
  EXPECT_EQ(newest.Status, 1);
  EXPECT_EQ(oldest.Status, 2);
  EXPECT_EQ(Do(mA, EActionID::CashOrder, {{"PayType", 11}, {"ShopID", 99}, {"ThirdPayType", 1}}).errorCode,
            NetErrorCode::UnknowShopID);
}

TEST_F(LobbyApiTest, AGooglePlayPurchaseIsPaidByTheStoresToken) {
  // ThirdPayType 6 selects the store's channel; the orders with 1 wait for the provider's mark
  // instead.
  auto order = Read<WebResponse_CashOrderData>(
      Do(mA, EActionID::CashOrder, {{"PayType", 1}, {"ShopID", 1}, {"ThirdPayType", 6}}));
  // Without a purchase token it stays unpaid.
  EXPECT_EQ(Read<WebResponse_CheckCashOrderData>(
                Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken + "|"}}))
                .OrderStatus,
            1);
  // The store's token follows the order's own token after a bar. The earlier check with nothing
  // after the bar did not spoil the order, so a client can ask again once it has the purchase
  // token.
  auto check = Read<WebResponse_CheckCashOrderData>(
      Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken + "|purchase-token"}}));
  EXPECT_EQ(check.OrderStatus, 2);
  // Another channel's order is not paid by a store token.
  auto web = Read<WebResponse_CashOrderData>(
      Do(mA, EActionID::CashOrder, {{"PayType", 1}, {"ShopID", 1}, {"ThirdPayType", 1}}));
  // The same form of token on a channel 1 order changes nothing: its status stays 1.
  EXPECT_EQ(Read<WebResponse_CheckCashOrderData>(
                Do(mA, EActionID::CheckCashOrder, {{"CheckToken", web.CheckToken + "|t"}}))
                .OrderStatus,
            1);
}

}  // namespace
}  // namespace testservertest
