// The soak's player on the test server: a new visitor starts as a bound phone with the partner
// as friend, so a gift and an exchange go through, and the records hold both with the
// answers that granted them, which the checks then judge.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/PlayerData.h"
#include "testserver/SoakChecks.h"
#include "testserver/TestServerSupport.h"

namespace {

using namespace testservertest;
using Json = nlohmann::json;

constexpr int LOGIN = 4;
constexpr int GIVE_FRIEND_PROP = 60;
constexpr int MALL_EXCHANGE = 1031;

class SoakPlayerTest : public ::testing::Test {
 protected:
  void Serve(bool bound) {
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = FISH_SOURCE_DIR "/assets/builtin";
    options.web.mailOnEmptyBox = true;
    if (bound) options.web.boundPlayersVIP = 3;
    std::string error;
    ASSERT_TRUE(mServer.Start(options, error)) << error;
    mServer.RunInBackground();
  }
  std::string Login(const std::string& device) {
    const Reply login = Call(mServer.Port(), LOGIN, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    EXPECT_EQ(login.errorCode, 0u);
    return login.data.value("Token", "");
  }
  std::uint32_t PartnerID() {
    auto partner = mServer.Web().FindAccount(mServer.Web().PartnerAccount());
    return partner ? partner->player.mRoleBaseData.iGameID : 0;
  }
  testserver::TestServer mServer;
};

TEST_F(SoakPlayerTest, ANewVisitorStartsAsABoundPhoneWithThePartnerAsFriend) {
  Serve(true);
  Login("SOAKPLAYER");
  auto me = mServer.Web().FindAccount("SOAKPLAYER");
  ASSERT_TRUE(me);
  const RoleBaseData& base = me->player.mRoleBaseData;
  EXPECT_NE(base.ulStateFlag & static_cast<std::uint64_t>(EPlayerStateFlag::NotVisitor), 0u);
  EXPECT_FALSE(base.szPhoneNum.empty());
  EXPECT_GE(me->player.mRoleVIPData.iLevel, 3);
  ASSERT_NE(PartnerID(), 0u);
  EXPECT_TRUE(me->friends.count(PartnerID()));
  auto partner = mServer.Web().FindAccount(mServer.Web().PartnerAccount());
  EXPECT_TRUE(partner->friends.count(base.iGameID));
  // Two players get numbers of their own.
  Login("SOAKPLAYER2");
  EXPECT_NE(mServer.Web().FindAccount("SOAKPLAYER2")->player.mRoleBaseData.szPhoneNum, base.szPhoneNum);
  mServer.Stop();
}

TEST_F(SoakPlayerTest, WithoutTheSettingAVisitorStaysAVisitorWithoutFriends) {
  Serve(false);
  Login("PLAINVISITOR");
  auto me = mServer.Web().FindAccount("PLAINVISITOR");
  ASSERT_TRUE(me);
  EXPECT_EQ(me->player.mRoleBaseData.ulStateFlag & static_cast<std::uint64_t>(EPlayerStateFlag::NotVisitor), 0u);
  EXPECT_TRUE(me->player.mRoleBaseData.szPhoneNum.empty());
  EXPECT_TRUE(me->friends.empty());
  mServer.Stop();
}

TEST_F(SoakPlayerTest, AGiftAndAnExchangeAreInTheRecordsAndPassTheChecks) {
  Serve(true);
  const std::string token = Login("SOAKPLAYER");
  ASSERT_FALSE(token.empty());
  const std::uint32_t partner = PartnerID();
  EXPECT_EQ(Call(mServer.Port(), GIVE_FRIEND_PROP, {{"FriendID", partner}, {"ItemType", 101}, {"ItemCount", 1}}, token)
                .errorCode,
            0u);
  EXPECT_EQ(Call(mServer.Port(), MALL_EXCHANGE, {{"ShopID", 1}}, token).errorCode, 0u);
  // A gift the player cannot pay is refused and books nothing.
  EXPECT_NE(Call(mServer.Port(), GIVE_FRIEND_PROP, {{"FriendID", partner}, {"ItemType", 101}, {"ItemCount", 999}}, token)
                .errorCode,
            0u);

  const Json records = mServer.Web().RecordsJson();
  const Json* mine = nullptr;
  const Json* theirs = nullptr;
  for (const Json& a : records["accounts"]) {
    if (a["account"] == "SOAKPLAYER") mine = &a;
    if (a.value("scripted", false)) theirs = &a;
  }
  ASSERT_TRUE(mine && theirs) << records.dump(1);
  ASSERT_EQ((*mine)["gifts"].size(), 1u);
  EXPECT_EQ((*mine)["gifts"][0]["GetterGameID"], partner);
  ASSERT_EQ((*theirs)["gifts"].size(), 1u);
  EXPECT_EQ((*theirs)["gifts"][0]["RecordID"], (*mine)["gifts"][0]["RecordID"]);
  ASSERT_EQ((*mine)["exchanges"].size(), 1u);
  EXPECT_EQ((*mine)["exchanges"][0]["shopID"], 1);
  int gifts = 0, exchanges = 0;
  for (const Json& a : records["answers"]) {
    gifts += a["action"] == GIVE_FRIEND_PROP && a["errorCode"] == 0;
    exchanges += a["action"] == MALL_EXCHANGE && a["errorCode"] == 0;
  }
  EXPECT_EQ(gifts, 1);
  EXPECT_EQ(exchanges, 1);

  // The booking log: the player's item changes in order, each under the action that made it,
  // the last one what the account holds; the refused gift booked nothing.
  std::vector<const Json*> booked;
  for (const Json& b : records["bookings"])
    if (b["userID"] == (*mine)["userID"]) booked.push_back(&b);
  ASSERT_FALSE(booked.empty()) << records.dump(1);
  std::map<int, int> byAction;
  for (std::size_t i = 0; i < booked.size(); ++i) {
    ++byAction[booked[i]->at("action").get<int>()];
    if (i > 0) {
      EXPECT_GT(booked[i]->at("seq"), booked[i - 1]->at("seq"));
      EXPECT_GE(booked[i]->at("ms"), booked[i - 1]->at("ms"));
      EXPECT_NE(booked[i]->at("items"), booked[i - 1]->at("items"));
    }
  }
  EXPECT_EQ(byAction[GIVE_FRIEND_PROP], 1);
  EXPECT_EQ(byAction[MALL_EXCHANGE], 1);
  EXPECT_EQ(booked.back()->at("items"), (*mine)["items"]);

  // The checks on these records: one confirmation and one tap each pass; a second answer
  // of the same gift would not.
  testserver::SoakInput in;
  in.records = records.dump();
  in.clientLog =
      "fishclient: step click FriendGiveItemWnd/SecondSurePanel/MessageBox/BtnOk: done\n"
      "fishclient: step click ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn: done\n";
  in.state = Json{{"userID", (*mine)["userID"]}, {"items", (*mine)["items"]}}.dump();
  // A view of the client at the last booking, holding what the account holds.
  in.views = Json{{"view", 1}, {"line", 1}, {"ms", booked.back()->at("ms")}, {"userID", (*mine)["userID"]},
                  {"items", (*mine)["items"]}}.dump() + "\n";
  const testserver::SoakReport report = testserver::RunSoakChecks(in);
  for (const auto& c : report.checks) {
    if (c.name == "gifts-once" || c.name == "exchanges-once" || c.name == "client-matches") {
      EXPECT_TRUE(c.passed) << c.name << ": " << c.detail;
    }
  }
  mServer.Stop();
}

}  // namespace
