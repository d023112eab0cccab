// The web API's lobby: the exchange catalogue in the content file's order, exchanges that
// change the account, and shop items at their price.

#include "testserver/LobbyApiKit.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

TEST_F(LobbyApiTest, TheExchangeCatalogueKeepsItsOrderAndExchangesChangeTheAccount) {
  auto config = Read<WebResponse_GetConfigData>(Do(mA, EActionID::GetConfig, {{"ConfigID", 1}}));
  // The offers in the content file's order (3, 1, 7, 5), read from the text itself.
  std::vector<std::size_t> at;
  for (const char* id : {"\"3\"", "\"1\"", "\"7\"", "\"5\""}) at.push_back(config.ConfigJson.find(id));
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << config.ConfigJson;
  auto offers = WebParse<Http_ExchangeConfigs>(config.ConfigJson);
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->Configs.size(), 4u);

  // A Cost exchange: the price, one of the allowance, the reward, the count and the records.
  const std::int64_t cost = Owned(mA, 3);
  const std::int64_t gold = Owned(mA, 1);
  const int allowance = AccountOf(mA).player.mRoleBaseData.iCostExchangeCount;
  auto done =
      Read<WebResponse_MallExchangeData>(Do(mA, EActionID::MallExchange_RemoteCheck, {{"ShopID", 3}}));
  ASSERT_EQ(done.Rewards.size(), 1u);
  EXPECT_EQ(done.Rewards[0].ItemNum, 50000);
  EXPECT_EQ(Owned(mA, 3), cost - 1000);
  EXPECT_EQ(Owned(mA, 1), gold + 50000);
  EXPECT_EQ(AccountOf(mA).player.mRoleBaseData.iCostExchangeCount, allowance - 1);
  auto goods = Read<WebResponse_GetMallGoodsInfoData>(Do(mA, EActionID::GetMallGoodsInfo));
  ASSERT_EQ(goods.Records.size(), 1u);
  EXPECT_EQ(goods.Records[0].ShopID, 3);
  EXPECT_EQ(goods.Records[0].ExchangedCount, 1);
  const json page = {{"PageIndex", 1}, {"PageSize", 100}};
  auto mine = Read<WebResponse_GetMallExchangeRecordsData>(Do(mA, EActionID::GetMallExchangeRecords, page));
  ASSERT_EQ(mine.Records.size(), 1u);
  EXPECT_EQ(mine.Records[0].UserID, mA.gameID);
  // Everyone's list has it; B's own list does not.
  EXPECT_EQ(Read<WebResponse_GetMallExchangeRecordsData>(Do(mB, EActionID::GetMallAllExchangeRecords, page))
                .Records.size(),
            1u);
  EXPECT_TRUE(Read<WebResponse_GetMallExchangeRecordsData>(Do(mB, EActionID::GetMallExchangeRecords, page))
                  .Records.empty());
  // The offer broadcasts the exchange.
  auto news = Read<WebResponse_GetBroadCastInfosData>(Do(mB, EActionID::GetBroadCastInfos));
  ASSERT_EQ(news.Records.size(), mContent.Broadcasts.size() + 1);
  EXPECT_EQ(news.Records.back().BroadCastType, EBroadCastType::MallExchange);

  struct Case {
    const char* name;
    EActionID action;
    json data;
    std::uint32_t code;
  };
  const Case refused[] = {
      {"unknown offer", EActionID::MallExchange_NoRemoteCheck, {{"ShopID", 99}}, NetErrorCode::UnknowShopID},
      {"phone credit without a phone",
       EActionID::MallExchange_RemoteCheck,
       {{"ShopID", 7}},
       NetErrorCode::ParError},
      {"post without an address",
       EActionID::MallExchange_RemoteCheck,
       {{"ShopID", 5}, {"PhoneNum", "0920"}},
       NetErrorCode::ParError},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Do(mA, c.action, c.data).errorCode, c.code);
  }
  // Phone credit in red envelopes: counted, not booked as an item.
  auto credit = Read<WebResponse_MallExchangeData>(
      Do(mA, EActionID::MallExchange_RemoteCheck, {{"ShopID", 7}, {"PhoneNum", "0920"}}));
  EXPECT_EQ(credit.PhoneNum, "0920");
  // By post, with its address; then its limit of one is reached.
  const json post = {{"ShopID", 5}, {"PhoneNum", "0920"}, {"Receiver", "A"},    {"Province", "P"},
                     {"City", "C"}, {"Area", "R"},        {"Address", "1 Quay"}};
  EXPECT_EQ(Read<WebResponse_MallExchangeData>(Do(mA, EActionID::MallExchange_RemoteCheck, post)).Address,
            "1 Quay");
  EXPECT_EQ(Do(mA, EActionID::MallExchange_RemoteCheck, post).errorCode, NetErrorCode::AlerdyBoughtToday);
  // The allowance spent: Cost exchanges are refused, gold ones still go.
  EXPECT_EQ(AccountOf(mA).player.mRoleBaseData.iCostExchangeCount, allowance - 2);
  Read<WebResponse_MallExchangeData>(Do(mA, EActionID::MallExchange_RemoteCheck, {{"ShopID", 3}}));
  EXPECT_EQ(Do(mA, EActionID::MallExchange_RemoteCheck, {{"ShopID", 3}}).errorCode, NetErrorCode::Fail);
  EXPECT_EQ(Read<WebResponse_MallExchangeData>(Do(mA, EActionID::MallExchange_NoRemoteCheck, {{"ShopID", 1}}))
                .ShopID,
            1);
}

TEST_F(LobbyApiTest, AShopItemCostsItsPrice) {
  const std::int64_t diamonds = Owned(mA, 2);
  auto bought = Read<WebResponse_ShopItemBuyData>(Do(mA, EActionID::ShopItem, {{"ShopID", 1}}));
  ASSERT_EQ(bought.rewards.size(), 1u);
  EXPECT_EQ(bought.rewards[0].ItemType, 11);
  EXPECT_EQ(Owned(mA, 2), diamonds - 10);
  EXPECT_EQ(Do(mA, EActionID::ShopItem, {{"ShopID", 77}}).errorCode, NetErrorCode::UnknowShopID);
  while (Owned(mA, 2) >= 10) Read<WebResponse_ShopItemBuyData>(Do(mA, EActionID::ShopItem, {{"ShopID", 2}}));
  EXPECT_EQ(Do(mA, EActionID::ShopItem, {{"ShopID", 2}}).errorCode, NetErrorCode::DiamondNotEnough);
}

}  // namespace
}  // namespace testservertest
