// The magic-gold exchange (1011, ExchangeType 2) of the web API, over HTTP and as common logic
// the same way: the row's cost times the count and one free exchange of the day or one token a
// unit taken, the rewards booked, shortages refused with nothing taken, the free exchanges
// given back on a new server day, and the scripted reply count and id.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/web/NetErrorCode.h"
#include "tables/TableParser.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using nlohmann::json;

constexpr int kExchange = 1011;
constexpr int kMagicGold = 5;
constexpr int kToken = 111;
constexpr const char* kAccount = "999MAGICGOLD";

class MagicGoldExchangeApiTest : public ServedTree {
 protected:
  // Both tables are encoded and loaded before the server starts. The single exchange row costs 200
  // magic gold a unit and pays 1000 of item 1 and 3 bound of item 2. VIP level 0 allows 4 free
  // exchanges.
  void SetUp() override {
    ServedTree::SetUp();
    ZR_MagicGoldExchangeConfig row;
    row.ID = 2;
    row.ConsumeItemType = kMagicGold;
    row.ConsumeItemNum = 200;
    row.Reward1ItemType = 1;
    row.Reward1ItemNum = 1000;
    row.Reward2ItemType = 2;
    row.Reward2ItemNum = 3;
    row.Reward2BindFlag = 1;
    ZR_VIPLevelConfig vip;
    vip.VIPLv = 0;
    vip.MagicGoldExchangeCount = 4;
    mTables[ZR_MagicGoldExchangeConfigManager::TABLE_NAME] = ZR_MagicGoldExchangeConfig::Schema().EncodeTable({row});
    mTables[ZR_VIPLevelConfigManager::TABLE_NAME] = ZR_VIPLevelConfig::Schema().EncodeTable({vip});
    // The lambda captures the fixture and looks in mTables on each call, so it must not outlive
    // the fixture. A name other than the two encoded above yields nullopt.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_MagicGoldExchangeConfigManager::Instance().LoadTable();
    ZR_VIPLevelConfigManager::Instance().LoadTable();
    // The server on the case's clock.
    mServer = std::make_unique<testserver::TestServer>();
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = Tree();
    // The server reads mNow on every clock call, so a test moves the server's time just by
    // changing it.
    options.clock = [this] { return mNow.load(); };
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
    // The login supplies both identities that Exchange needs: the token for the HTTP way and the
    // user ID for the common-logic way.
    Reply r = Call(Port(), 4, {{"Account", kAccount}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    ASSERT_EQ(r.errorCode, 0u) << r.data.dump();
    mToken = r.data["Token"];
    mUserID = r.data["PlayerData"]["mUserID"];
    Hold(5000, 10, 0);
  }
  // The table source goes first because its lambda points into this fixture.
  void TearDown() override {
    TableParser::SetSource({});
    ServedTree::TearDown();
  }
  // Overwrites the account's stock and used count outright, so a case doesn't depend on what an
  // earlier one spent. Reward items are left as they are.
  void Hold(std::int64_t gold, std::int64_t tokens, int used) {
    mServer->Web().EditAccount(kAccount, [&](testserver::WebApi::Account& a) {
      a.player.mRoleItemPackage.drDatas[kMagicGold] = RoleItemBase(kMagicGold, gold, 0);
      a.player.mRoleItemPackage.drDatas[kToken] = RoleItemBase(kToken, tokens, 0);
      a.player.mRoleMagicGoldExchange.iExchangedCount = used;
    });
  }
  // A missing account gives -1 and a missing item 0, so a lost account can't pass for an empty
  // stock.
  std::int64_t Items(int type) {
    auto account = mServer->Web().FindAccount(kAccount);
    if (!account) return -1;
    auto it = account->player.mRoleItemPackage.drDatas.find(type);
    return it == account->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  int Used() {
    auto account = mServer->Web().FindAccount(kAccount);
    return account ? account->player.mRoleMagicGoldExchange.iExchangedCount : -1;
  }
  // Sends one request either way and brings both answers to the same pair. Common logic takes and
  // returns JSON as text, and an empty answer becomes a null value because json::parse would throw
  // on it.
  std::pair<std::uint32_t, json> Exchange(bool common, int id, int count, int param) {
    const json data = {{"ExchangeType", 2}, {"ExchangeID", id}, {"ExchangeCount", count}, {"ExchangeParam", param}};
    if (common) {
      auto answer = mServer->Web().CommonLogic(mUserID, kExchange, data.dump(), mNow.load());
      return {answer.errorCode, answer.data.empty() ? json() : json::parse(answer.data)};
    }
    Reply r = Call(Port(), kExchange, data, mToken);
    return {r.errorCode, r.data};
  }
  std::map<std::string, std::string> mTables;
  std::string mToken;
  std::uint32_t mUserID = 0;
  // Atomic because the server running in the background reads it while the test thread changes it.
  std::atomic<std::int64_t> mNow{1700000000000};
};

TEST_F(MagicGoldExchangeApiTest, FreeExchangesOrTokensPayEachUnitBesideTheMagicGold) {
  for (bool common : {false, true}) {
    SCOPED_TRACE(common);
    Hold(5000, 10, 0);
    // Hold doesn't reset item 1, and the first pass leaves 5000 more of it, so the check is
    // relative to this reading.
    const std::int64_t gold = Items(1);
    auto [code, reply] = Exchange(common, 2, 3, 1);
    ASSERT_EQ(code, 0u) << reply.dump();
    EXPECT_EQ(reply, json::parse(R"({"ExchangeType":2,"ExchangeID":2,"ExchangeCount":3,"ExchangeParam":1,
        "Rewards":[{"ItemType":1,"ItemNum":3000,"BindFlag":false},{"ItemType":2,"ItemNum":9,"BindFlag":true}]})"));
    EXPECT_EQ(Items(kMagicGold), 5000 - 600);
    EXPECT_EQ(Used(), 3);
    EXPECT_EQ(Items(kToken), 10);
    EXPECT_EQ(Items(1), gold + 3000);
    // Param 2 pays with tokens even though one free exchange is left: 10 - 2 = 8 tokens, the used
    // count stays 3, and magic gold falls by another 400.
    auto [code2, reply2] = Exchange(common, 2, 2, 2);
    ASSERT_EQ(code2, 0u) << reply2.dump();
    EXPECT_EQ(Items(kToken), 8);
    EXPECT_EQ(Used(), 3);
    EXPECT_EQ(Items(kMagicGold), 5000 - 1000);
  }
}

TEST_F(MagicGoldExchangeApiTest, ShortagesAndUnknownRowsAreRefusedWithNothingTaken) {
  // The first three rows each lack one thing for 3 units: 2 used + 3 exceeds 4 free, 2 tokens are
  // fewer than 3, and 500 magic gold is below 600. The others send an unknown row ID, a zero count
  // and an unknown param.
  struct Case {
    std::int64_t gold, tokens;
    int used, id, count, param;
    std::uint32_t code;
  } cases[] = {{5000, 10, 2, 2, 3, 1, NetErrorCode::PackageChangeError},
               {5000, 2, 0, 2, 3, 2, NetErrorCode::PackageChangeError},
               {500, 10, 0, 2, 3, 1, NetErrorCode::PackageChangeError},
               {5000, 10, 0, 7, 1, 1, NetErrorCode::ParError},
               {5000, 10, 0, 2, 0, 1, NetErrorCode::ParError},
               {5000, 10, 0, 2, 1, 3, NetErrorCode::ParError}};
  for (bool common : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(common) + " " + std::to_string(c.id) + " " + std::to_string(c.count));
      Hold(c.gold, c.tokens, c.used);
      EXPECT_EQ(Exchange(common, c.id, c.count, c.param).first, c.code);
      EXPECT_EQ(Items(kMagicGold), c.gold);
      EXPECT_EQ(Items(kToken), c.tokens);
      EXPECT_EQ(Used(), c.used);
    }
}

TEST_F(MagicGoldExchangeApiTest, ANewServerDayGivesTheFreeExchangesBack) {
  Hold(5000, 10, 4);
  EXPECT_EQ(Exchange(false, 2, 1, 1).first, NetErrorCode::PackageChangeError);
  // A full day in milliseconds crosses midnight whatever the starting hour. The count then
  // restarts, so Used() ends at 1 and not 5.
  mNow += 86400000;
  auto [code, reply] = Exchange(false, 2, 1, 1);
  ASSERT_EQ(code, 0u) << reply.dump();
  EXPECT_EQ(Used(), 1);
}

TEST_F(MagicGoldExchangeApiTest, TheScriptedCountAndIdGoIntoTheReplies) {
  // SetUp builds a new server for each test, so this script doesn't reach the others. ID 77 has no
  // table row, yet the exchange succeeds because the request's ID 2 picks the row.
  mServer->Web().ScriptMagicGoldExchange(2, 77);
  auto [code, reply] = Exchange(true, 2, 3, 1);
  ASSERT_EQ(code, 0u);
  EXPECT_EQ(reply["ExchangeCount"], 2);
  EXPECT_EQ(reply["ExchangeID"], 77);
  // What is taken and granted follows the request.
  EXPECT_EQ(Items(kMagicGold), 5000 - 600);
  EXPECT_EQ(reply["Rewards"][0]["ItemNum"], 3000);
}

}  // namespace
}  // namespace testservertest
