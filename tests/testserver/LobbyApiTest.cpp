// The web API's lobby over loopback, as two players' clients would use it: mail and gifts,
// friends and chat with a second player and with the scripted partner, top lists and the
// rank-reward configurations, the shop, cash orders and the exchange. Requests are written
// with the keys the client sends; replies are read with the client's own records.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/TextEncoding.h"
#include "lobby/ZR_BroadCastManager.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebShopActions.h"
#include "shop/CashPayRecordsBase.h"
#include "shop/CashPayResidualInfoBase.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"
#include "testserver/LobbyContent.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;
using FCM = FriendChatManager;

template <class T>
T Read(const Reply& reply) {
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.errorCode, 0u) << reply.data.dump();
  std::optional<T> record = WebParse<T>(reply.data.dump());
  EXPECT_TRUE(record) << reply.data.dump();
  return record.value_or(T{});
}

struct Player {
  std::string token;
  std::uint32_t gameID = 0;
};

class LobbyApiTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
    Serve();
    std::string error;
    auto content = testserver::LobbyContent::Load(testserver::LobbyContent::DefaultPath(), error);
    ASSERT_TRUE(content) << error;
    mContent = std::move(*content);
    mA = Login("999PLAYERA");
    mB = Login("999PLAYERB");
    auto partner = mServer->Web().FindAccount(mServer->Web().PartnerAccount());
    ASSERT_TRUE(partner);
    mPartner = partner->player.mRoleBaseData.iGameID;
  }
  Player Login(const std::string& device) {
    Reply r = Call(Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    Player p;
    p.token = r.data["Token"];
    p.gameID = r.data["PlayerData"]["mRoleBaseData"]["iGameID"];
    return p;
  }
  Reply Do(const Player& p, EActionID action, const json& data = json::object()) {
    return Call(Port(), static_cast<int>(action), data, p.token);
  }
  std::int64_t Owned(const Player& p, int itemType) {
    for (const auto& [name, account] : AccountsByGameID())
      if (name == p.gameID) {
        auto it = account.player.mRoleItemPackage.drDatas.find(itemType);
        return it == account.player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
      }
    return -1;
  }
  std::vector<std::pair<std::uint32_t, testserver::WebApi::Account>> AccountsByGameID() {
    std::vector<std::pair<std::uint32_t, testserver::WebApi::Account>> out;
    for (const char* device : {"999PLAYERA", "999PLAYERB"})
      if (auto a = mServer->Web().FindAccount(device)) out.emplace_back(a->player.mRoleBaseData.iGameID, *a);
    return out;
  }
  testserver::WebApi::Account AccountOf(const Player& p) {
    for (auto& [id, account] : AccountsByGameID())
      if (id == p.gameID) return account;
    ADD_FAILURE() << "no account " << p.gameID;
    return {};
  }

  testserver::LobbyContent mContent;
  Player mA;
  Player mB;
  std::uint32_t mPartner = 0;
};

TEST_F(LobbyApiTest, SystemMailShowsTheRedPointThenItsItemsAreCollectedOnce) {
  auto red = Read<WebResponse_GetRedPointInfoData>(Do(mA, EActionID::GetRedPointInfo));
  EXPECT_TRUE(red.HasSystemEmail);
  EXPECT_TRUE(red.HasGiveEmail);

  auto list = Read<WebResponse_GetEmailListData>(Do(mA, EActionID::GetEmailList, {{"EmailType", 1}}));
  ASSERT_EQ(list.Records.size(), 2u);
  auto withItems = std::find_if(list.Records.begin(), list.Records.end(),
                                [](const WebMailBase& m) { return m.HasAttachment; });
  ASSERT_NE(withItems, list.Records.end());
  EXPECT_EQ(withItems->Title, "Welcome to the sea");
  const std::int64_t id = withItems->RecordID;

  auto detail =
      Read<WebResponse_GetEmailData>(Do(mA, EActionID::GetEmail, {{"RecordID", id}, {"EmailType", 1}}));
  EXPECT_EQ(detail.WebMailDetail.Content, "A gift to start your voyage.");
  ASSERT_EQ(detail.WebMailDetail.Items.size(), 2u);
  // An attachment still waiting is not deleted.
  auto kept = Read<WebResponse_DeleteEmailData>(
      Do(mA, EActionID::DeleteEmail, {{"EmailType", 1}, {"RecordIds", {id}}}));
  EXPECT_TRUE(kept.RecordIds.empty());

  const std::int64_t gold = Owned(mA, 1);
  Reply taken = Do(mA, EActionID::GetEmailReward, {{"EmailType", 1}, {"RecordIds", {id}}});
  // The dictionary is keyed by the record id as a JSON string.
  ASSERT_TRUE(taken.data["EmailItems"].contains(std::to_string(id))) << taken.data.dump();
  auto reward = Read<WebResponse_GetEmailRewardData>(taken);
  ASSERT_EQ(reward.EmailItems.count(id), 1u);
  EmailDetailInfo info;
  ASSERT_TRUE(WebFromJson(reward.EmailItems[id], info));
  EXPECT_EQ(info.Rewards, detail.WebMailDetail.Items);
  EXPECT_EQ(Owned(mA, 1), gold + 20000);
  // Once only.
  EXPECT_EQ(Do(mA, EActionID::GetEmailReward, {{"EmailType", 1}, {"RecordIds", {id}}}).errorCode,
            NetErrorCode::RewardAlreadyClaimed);
  EXPECT_EQ(Owned(mA, 1), gold + 20000);
  auto deleted = Read<WebResponse_DeleteEmailData>(
      Do(mA, EActionID::DeleteEmail, {{"EmailType", 1}, {"RecordIds", {id}}}));
  EXPECT_EQ(deleted.RecordIds, std::vector<std::int64_t>{id});

  // The other system mail read: no system red point is left.
  for (const WebMailBase& m : list.Records)
    if (m.RecordID != id) Do(mA, EActionID::GetEmail, {{"RecordID", m.RecordID}, {"EmailType", 1}});
  EXPECT_FALSE(Read<WebResponse_GetRedPointInfoData>(Do(mA, EActionID::GetRedPointInfo)).HasSystemEmail);
}

TEST_F(LobbyApiTest, AGiftMailMovesTheItemsAndBothSidesListTheRecord) {
  const std::int64_t warheads = Owned(mA, 101);
  auto gave = Read<WebResponse_CreateGiveMailData>(
      Do(mA, EActionID::CreateGiveMail, {{"GameID", mB.gameID}, {"ItemType", 101}, {"ItemNum", 2}}));
  EXPECT_EQ(gave.GameID, mB.gameID);
  EXPECT_EQ(gave.NickName, AccountOf(mB).player.mRoleBaseData.szNickName);
  EXPECT_EQ(Owned(mA, 101), warheads - 2);
  for (const Player* p : {&mA, &mB}) {
    auto records = Read<WebResponse_GetGiveOrGetListData>(Do(*p, EActionID::GetMailRecords));
    ASSERT_EQ(records.Records.size(), 1u);
    EXPECT_EQ(records.Records[0].GiverGameID, mA.gameID);
    EXPECT_EQ(records.Records[0].GetterGameID, mB.gameID);
  }
  // B's friend mail carries them until taken.
  auto list = Read<WebResponse_GetEmailListData>(Do(mB, EActionID::GetEmailList, {{"EmailType", 2}}));
  ASSERT_FALSE(list.Records.empty());
  EXPECT_EQ(list.Records[0].SendGameID, mA.gameID);
  const std::int64_t before = Owned(mB, 101);
  Read<WebResponse_GetEmailRewardData>(
      Do(mB, EActionID::GetEmailReward, {{"EmailType", 2}, {"RecordIds", {list.Records[0].RecordID}}}));
  EXPECT_EQ(Owned(mB, 101), before + 2);

  struct Case {
    const char* name;
    json data;
    std::uint32_t code;
  };
  const Case refused[] = {
      {"more than owned",
       {{"GameID", mB.gameID}, {"ItemType", 101}, {"ItemNum", 1000}},
       NetErrorCode::PackageChangeError},
      {"nobody", {{"GameID", 1}, {"ItemType", 101}, {"ItemNum", 1}}, NetErrorCode::AccountNotExists},
      {"oneself", {{"GameID", mA.gameID}, {"ItemType", 101}, {"ItemNum", 1}}, NetErrorCode::AccountNotExists},
      {"no count", {{"GameID", mB.gameID}, {"ItemType", 101}, {"ItemNum", 0}}, NetErrorCode::ParError},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Do(mA, EActionID::CreateGiveMail, c.data).errorCode, c.code);
  }
  EXPECT_EQ(Owned(mA, 101), warheads - 2);
  Read<WebResponse_DelGiveOrGetListData>(Do(mA, EActionID::BatchDeleteMailRecord));
  EXPECT_TRUE(Read<WebResponse_GetGiveOrGetListData>(Do(mA, EActionID::GetMailRecords)).Records.empty());
}

TEST_F(LobbyApiTest, BroadcastsComeFromTheContent) {
  auto infos = Read<WebResponse_GetBroadCastInfosData>(Do(mA, EActionID::GetBroadCastInfos));
  EXPECT_EQ(infos.Records.size(), mContent.Broadcasts.size());
  auto system = Read<WebResponse_GetSystemBroadcastData>(Do(mA, EActionID::GetSystemBroadcast));
  ASSERT_EQ(system.Records.size(), 1u);
  DtoBroadcastSimple first;
  ASSERT_TRUE(WebFromJson(system.Records[0], first));
  EXPECT_EQ(first.Content, "Welcome to the harbour: mind the tides.");
}

TEST_F(LobbyApiTest, FriendRequestsAreApprovedAndFriendsGiveAndChat) {
  // The partner says yes at once.
  auto added = Read<FCM::WebResponse_AddFriendData>(Do(mA, EActionID::AddFriend, {{"FriendID", mPartner}}));
  EXPECT_EQ(added.Nickname, "Marin");
  auto friends = Read<FCM::WebResponse_GetMyFriendsData>(Do(mA, EActionID::GetMyFriends));
  ASSERT_EQ(friends.Records.size(), 1u);
  EXPECT_EQ(friends.Records[0].UserID, mPartner);

  // B asks A; A sees the waiting request and approves it.
  Read<FCM::WebResponse_AddFriendData>(Do(mB, EActionID::AddFriend, {{"FriendID", mA.gameID}}));
  EXPECT_EQ(Do(mB, EActionID::AddFriend, {{"FriendID", mA.gameID}}).errorCode, NetErrorCode::Fail);
  auto waiting = Read<FCM::WebResponse_GetApplyFriendsRecordsData>(
      Do(mA, EActionID::GetApplyFriendsRecords, {{"IsApproval", false}}));
  ASSERT_EQ(waiting.Records.size(), 1u);
  EXPECT_EQ(waiting.Records[0].Sender, mB.gameID);
  EXPECT_EQ(waiting.Records[0].State, 1);
  EXPECT_EQ(Do(mB, EActionID::ApprovalFriend, {{"RecordID", waiting.Records[0].RecordID}, {"IsAgree", true}})
                .errorCode,
            NetErrorCode::Fail);
  Read<FCM::WebResponse_ApprovalFriendData>(
      Do(mA, EActionID::ApprovalFriend, {{"RecordID", waiting.Records[0].RecordID}, {"IsAgree", true}}));
  auto answered = Read<FCM::WebResponse_GetApplyFriendsRecordsData>(
      Do(mB, EActionID::GetApplyFriendsRecords, {{"IsApproval", true}}));
  ASSERT_EQ(answered.Records.size(), 1u);
  EXPECT_EQ(answered.Records[0].State, 2);
  EXPECT_EQ(Read<FCM::WebResponse_GetMyFriendsData>(Do(mB, EActionID::GetMyFriends)).Records.size(), 1u);

  // A warhead to a friend; none to a stranger.
  const std::int64_t mine = Owned(mA, 101);
  const std::int64_t theirs = Owned(mB, 101);
  Read<FCM::WebResponse_GiveFriendPropData>(
      Do(mA, EActionID::GiveFriendProp, {{"FriendID", mB.gameID}, {"ItemType", 101}, {"ItemCount", 1}}));
  EXPECT_EQ(Owned(mA, 101), mine - 1);
  EXPECT_EQ(Owned(mB, 101), theirs + 1);
  EXPECT_EQ(Do(mB, EActionID::GiveFriendProp, {{"FriendID", mPartner}, {"ItemType", 101}, {"ItemCount", 1}})
                .errorCode,
            NetErrorCode::AccountNotExists);

  // A friend message, and the partner's answer.
  Read<FCM::WebResponse_SendChatData>(
      Do(mA, EActionID::SendChat, {{"Content", "hi"}, {"SendType", 0}, {"FriendID", mPartner}}));
  auto chat = Read<FCM::WebResponse_GetFriendChatRecordsData>(
      Do(mA, EActionID::GetFriendChatRecords, {{"FriendID", mPartner}, {"LastRecordID", 0}}));
  ASSERT_EQ(chat.Records.size(), 2u);
  EXPECT_EQ(chat.Records[1].Content, "Ahoy! Thanks for the message.");
  auto last = Read<FCM::WebResponse_GetFriendLastChatIDData>(
      Do(mA, EActionID::GetFriendLastChatID, {{"FriendIDs", {mPartner, mB.gameID}}}));
  ASSERT_EQ(last.Records.size(), 2u);
  EXPECT_EQ(last.Records[0].LastRecordID, chat.LastRecordID);
  EXPECT_EQ(last.Records[1].LastRecordID, 0);
  EXPECT_EQ(
      Do(mB, EActionID::SendChat, {{"Content", "hi"}, {"SendType", 0}, {"FriendID", mPartner}}).errorCode,
      NetErrorCode::AccountNotExists);

  // Deleting ends it on both sides.
  Read<FCM::WebResponse_DeleteFriendData>(Do(mB, EActionID::DeleteFriend, {{"FriendID", mA.gameID}}));
  EXPECT_EQ(Read<FCM::WebResponse_GetMyFriendsData>(Do(mA, EActionID::GetMyFriends)).Records.size(), 1u);
}

TEST_F(LobbyApiTest, OnePlayersWorldTextReachesTheOther) {
  auto before = Read<FCM::WebResponse_GetWorldChatRecordsData>(
      Do(mB, EActionID::GetWorldChatRecords, {{"LastRecordID", 0}}));
  ASSERT_EQ(before.Records.size(), 1u);  // the partner's line
  Read<FCM::WebResponse_SendWorldChatData>(
      Do(mA, EActionID::SendWorldChat, {{"Content", "hello sea"}, {"SendType", 0}}));
  auto after = Read<FCM::WebResponse_GetWorldChatRecordsData>(
      Do(mB, EActionID::GetWorldChatRecords, {{"LastRecordID", before.LastRecordID}}));
  ASSERT_EQ(after.Records.size(), 1u);
  EXPECT_EQ(after.Records[0].Content, "hello sea");
  EXPECT_EQ(after.Records[0].Sender, mA.gameID);
  auto settings = Read<FCM::WebResponse_GetWorldChatSettingsData>(Do(mA, EActionID::GetWorldChatSettings));
  EXPECT_EQ(settings.SendCount, 1);
  ASSERT_EQ(settings.Settings.count(0), 1u);
  EXPECT_EQ(settings.Settings[0].FreeCount, 5);

  // Beyond the free ones each costs a diamond; without diamonds it is refused.
  for (int i = 1; i < 5; ++i) Do(mA, EActionID::SendWorldChat, {{"Content", "x"}, {"SendType", 0}});
  const std::int64_t diamonds = Owned(mA, 2);
  Read<FCM::WebResponse_SendWorldChatData>(
      Do(mA, EActionID::SendWorldChat, {{"Content", "paid"}, {"SendType", 0}}));
  EXPECT_EQ(Owned(mA, 2), diamonds - 1);
  EXPECT_EQ(Do(mA, EActionID::SendWorldChat, {{"Content", ""}, {"SendType", 0}}).errorCode,
            NetErrorCode::ParError);
}

TEST_F(LobbyApiTest, TopListsAndRankRewardConfigurations) {
  auto gold = Read<WebResponse_GetGoldRankData>(Do(mA, EActionID::GetGoldRank));
  ASSERT_EQ(gold.Records.size(), mContent.GoldRank.size() + 2);
  for (std::size_t i = 0; i < gold.Records.size(); ++i) {
    EXPECT_EQ(gold.Records[i].Link, static_cast<int>(i + 1));
    if (i) {
      EXPECT_GE(gold.Records[i - 1].Gold, gold.Records[i].Gold);
    }
  }
  EXPECT_EQ(Read<WebResponse_GetBulletRankData>(Do(mA, EActionID::GetBulletRank)).Records.size(), 2u);
  for (bool today : {true, false}) {
    auto score = Read<WebResponse_FisheryScoreRankData>(
        Do(mA, EActionID::FisheryScoreRank, {{"RankType", 0}, {"IsToday", today}}));
    ASSERT_EQ(score.Records.size(), 1u);
    EXPECT_EQ(score.Records[0].dwUserID, today ? 9001u : 9002u);
    EXPECT_GT(score.Time, 0);
  }

  auto config = [&](int id) {
    auto r = Read<WebResponse_GetConfigData>(Do(mA, EActionID::GetConfig, {{"ConfigID", id}}));
    EXPECT_EQ(static_cast<int>(r.ConfigID), id);
    return r.ConfigJson;
  };
  for (int id : {13, 22}) {
    auto set = WebParse<Http_ColorScoreRankRewardConfigs>(config(id));
    ASSERT_TRUE(set) << id;
    EXPECT_FALSE(set->RankRewards.empty());
  }
  for (int id : {14, 23}) EXPECT_TRUE(WebParse<Http_ColorLuckyScoreRankRewardConfigs>(config(id))) << id;
  EXPECT_TRUE(WebParse<Http_RoughScoreRankRewardConfigs>(config(15)));
  EXPECT_TRUE(WebParse<Http_RoughLuckyScoreRankRewardConfigs>(config(16)));
  EXPECT_TRUE(WebParse<Http_GemStoneScoreRankRewardConfigs>(config(17)));
  auto hunt = WebParse<Http_MagicHuntGroundRankRewardConfigs>(config(18));
  ASSERT_TRUE(hunt);
  ASSERT_EQ(hunt->RewardConfigs.size(), 1u);
  EXPECT_EQ(hunt->RewardConfigs[0].RankRewards.size(), 1u);
  EXPECT_EQ(Do(mA, EActionID::GetConfig, {{"ConfigID", 19}}).errorCode, NetErrorCode::ParError);
}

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

TEST_F(LobbyApiTest, ACashOrderIsPaidOnlyWhenMarkedAndCollectedOnce) {
  Reply ordered = Do(mA, EActionID::CashOrder, {{"PayType", 11}, {"ShopID", 1}, {"ThirdPayType", 1}});
  // Only the order's own members travel.
  EXPECT_FALSE(ordered.data.contains("ErrorCode")) << ordered.data.dump();
  auto order = Read<WebResponse_CashOrderData>(ordered);
  EXPECT_FALSE(order.CheckToken.empty());
  EXPECT_EQ(order.PayURL.rfind(mServer->Url(TestServer::PAY_PATH) + "?", 0), 0u) << order.PayURL;
  EXPECT_EQ(Get(Port(), order.PayURL.substr(order.PayURL.find("/pay"))).status, 200);

  auto check = Read<WebResponse_CheckCashOrderData>(
      Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken}}));
  EXPECT_EQ(check.OrderStatus, 1);
  EXPECT_EQ(Do(mA, EActionID::GetCashOrderReward, {{"OrderInfo", check.OrderInfo}}).errorCode,
            NetErrorCode::NotPay);
  EXPECT_TRUE(Read<WebResponse_GetCashPayResidualInfoData>(Do(mA, EActionID::GetCashPayResidualInfo))
                  .Records.empty());
  // Another player cannot check or collect it.
  EXPECT_EQ(Do(mB, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken}}).errorCode,
            NetErrorCode::OrderIDWrong);

  ASSERT_TRUE(mServer->Web().MarkOrderPaid(order.CheckToken));
  EXPECT_EQ(Read<WebResponse_CheckCashOrderData>(
                Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken}}))
                .OrderStatus,
            2);
  auto residual = Read<WebResponse_GetCashPayResidualInfoData>(Do(mA, EActionID::GetCashPayResidualInfo));
  ASSERT_EQ(residual.Records.size(), 1u);
  CashPayResidualInfoBase row;
  ASSERT_TRUE(WebFromJson(residual.Records[0], row));
  EXPECT_EQ(row.OrderInfo, check.OrderInfo);
  EXPECT_EQ(row.PayType, 11);
  EXPECT_EQ(row.Price, 100000);

  const std::int64_t gold = Owned(mA, 1);
  auto reward = Read<WebResponse_GetCashOrderRewardData>(
      Do(mA, EActionID::GetCashOrderReward, {{"OrderInfo", check.OrderInfo}}));
  EXPECT_EQ(reward.PayType, 11);
  EXPECT_EQ(reward.ShopID, 1);
  ASSERT_EQ(reward.Rewards.size(), 1u);
  EXPECT_EQ(Owned(mA, 1), gold + 100000);
  EXPECT_EQ(Do(mA, EActionID::GetCashOrderReward, {{"OrderInfo", check.OrderInfo}}).errorCode,
            NetErrorCode::RewardAlreadyClaimed);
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
  EXPECT_EQ(newest.Status, 1);
  EXPECT_EQ(oldest.Status, 2);
  EXPECT_EQ(Do(mA, EActionID::CashOrder, {{"PayType", 11}, {"ShopID", 99}, {"ThirdPayType", 1}}).errorCode,
            NetErrorCode::UnknowShopID);
}

TEST_F(LobbyApiTest, AGooglePlayPurchaseIsPaidByTheStoresToken) {
  auto order = Read<WebResponse_CashOrderData>(
      Do(mA, EActionID::CashOrder, {{"PayType", 1}, {"ShopID", 1}, {"ThirdPayType", 6}}));
  // Without a purchase token it stays unpaid.
  EXPECT_EQ(Read<WebResponse_CheckCashOrderData>(
                Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken + "|"}}))
                .OrderStatus,
            1);
  auto check = Read<WebResponse_CheckCashOrderData>(
      Do(mA, EActionID::CheckCashOrder, {{"CheckToken", order.CheckToken + "|purchase-token"}}));
  EXPECT_EQ(check.OrderStatus, 2);
  // Another channel's order is not paid by a store token.
  auto web = Read<WebResponse_CashOrderData>(
      Do(mA, EActionID::CashOrder, {{"PayType", 1}, {"ShopID", 1}, {"ThirdPayType", 1}}));
  EXPECT_EQ(Read<WebResponse_CheckCashOrderData>(
                Do(mA, EActionID::CheckCashOrder, {{"CheckToken", web.CheckToken + "|t"}}))
                .OrderStatus,
            1);
}

TEST_F(LobbyApiTest, TheNoticeDocumentIsUtf16JsonAndNamedOnlyWhenATestSaysSo) {
  auto control = [&] {
    RawReply r = Get(Port(), TestServer::PACKAGE_CONTROL_PATH);
    std::vector<std::uint8_t> bytes(r.body.begin(), r.body.end());
    return json::parse(engine::TextEncoding::DecodeWithBom(bytes, engine::TextEncodingKind::Utf8));
  };
  EXPECT_EQ(control()["mPackageControlInfo"]["Default"]["NoticeURL"], "");
  mServer->SetNoticeURL(mServer->Url(TestServer::NOTICE_PATH));
  EXPECT_EQ(control()["mPackageControlInfo"]["Default"]["NoticeURL"], mServer->Url(TestServer::NOTICE_PATH));
  RawReply notice = Get(Port(), TestServer::NOTICE_PATH);
  ASSERT_EQ(notice.status, 200);
  ASSERT_GE(notice.body.size(), 4u);
  EXPECT_EQ(notice.body.substr(0, 2), std::string("\xFF\xFE"));
  EXPECT_EQ(notice.body.substr(2, 2), Utf16("{"));
  std::vector<std::uint8_t> bytes(notice.body.begin(), notice.body.end());
  auto doc =
      WebParse<NoticeInfos>(engine::TextEncoding::DecodeWithBom(bytes, engine::TextEncodingKind::Utf16LE));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->SheetInfos.size(), 1u);
  EXPECT_EQ(doc->SheetInfos[0].ContentTitle, "Harbour notice");
}

TEST(LobbyContentTest, AFileThatDoesNotReadAsTheClientsRecordsIsRefused) {
  struct Case {
    const char* name;
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"empty object", "{}", true},
      {"not JSON", "{", false},
      {"wrong member type", R"({"Mails": 3})", false},
      {"offer id differs from its key", R"({"Exchange": {"Configs": {"2": {"ID": 3}}}})", false},
      {"offer of the wrong shape", R"({"Exchange": {"Configs": {"2": {"ID": "two"}}}})", false},
      {"rank rewards of an id not asked for", R"({"RankRewards": {"19": {}}})", false},
      {"rank rewards of the wrong shape", R"({"RankRewards": {"13": {"RankRewards": 5}}})", false},
      {"rank rewards", R"({"RankRewards": {"13": {"RankRewards": []}}})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(testserver::LobbyContent::Parse(c.text, error).has_value(), c.ok) << error;
  }
}

}  // namespace
}  // namespace testservertest
