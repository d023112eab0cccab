// The colour grounds' exchange (1011) of the web API, over HTTP and as common logic the same
// way: the row of the ground's table times the count taken from the account's items and its
// rewards booked, the scripted lucky entries and reply id, and a row or type it does not know.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/web/NetErrorCode.h"
#include "tables/TableParser.h"
#include "tables/ZR_ColorExchangeConfig_A.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using nlohmann::json;

// Two small exchange tables are built in memory, encoded and handed to the table managers through
// a replaced table source, so the served tree works on rows the tests know. SetUp then starts the
// server, logs one account in and gives it 95 of item 121. The tests send exchanges through one
// helper that can take either road to the server, and compare the reply with the change in the
// account's own items. The tables must be loaded before the server starts, and the source must be
// taken back before the fixture goes.
constexpr int kExchange = 1011;

class ColourExchangeApiTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
    ZR_ColorExchangeConfig colour;
    colour.ID = 3;
    // One exchange costs 10 of item 121 and pays 100 of item 1 and 4 of item 2, the latter bound.
    colour.Consume1ItemType = 121;
    colour.Consume1ItemNum = 10;
    colour.Reward1ItemType = 1;
    colour.Reward1ItemNum = 100;
    colour.Reward2ItemType = 2;
    colour.Reward2ItemNum = 4;
    colour.Reward2BindFlag = 1;
    // The second table's row keeps ID 3 and differs in the cost item and the first reward, so a
    // reward of 7 instead of 100 tells which table was read.
    ZR_ColorExchangeConfig colourA = colour;
    colourA.Consume1ItemType = 221;
    colourA.Reward1ItemNum = 7;
    mTables[ZR_ColorExchangeConfigManager::TABLE_NAME] = ZR_ColorExchangeConfig::Schema().EncodeTable({colour});
    mTables[ZR_ColorExchangeConfigManager_A::TABLE_NAME] = ZR_ColorExchangeConfig::Schema().EncodeTable({colourA});
    // The source reads mTables through this; a name the map lacks gives nullopt, so no table is
    // found outside these two.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    // Both managers load through the source set above, so these calls cannot come before it.
    ZR_ColorExchangeConfigManager::Instance().LoadTable();
    ZR_ColorExchangeConfigManager_A::Instance().LoadTable();
    Serve();
    Reply r = Call(Port(), 4, {{"Account", "999COLOUR"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    ASSERT_EQ(r.errorCode, 0u) << r.data.dump();
    mToken = r.data["Token"];
    mUserID = r.data["PlayerData"]["mUserID"];
    mServer->Web().EditAccount("999COLOUR", [](testserver::WebApi::Account& a) {
      a.player.mRoleItemPackage.drDatas[121].iItemType = 121;
      a.player.mRoleItemPackage.drDatas[121].lItemCount = 95;
    });
  }
  void TearDown() override {
    // The source lambda holds a pointer to this fixture and must not outlive it.
    TableParser::SetSource({});
    ServedTree::TearDown();
  }
  // Gives -1 when the account is missing and 0 when it merely has no entry of the type, so the two
  // cases stay apart in a failure message.
  std::int64_t Items(int type) {
    auto account = mServer->Web().FindAccount("999COLOUR");
    if (!account) return -1;
    auto it = account->player.mRoleItemPackage.drDatas.find(type);
    return it == account->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  // The exchange over HTTP (common false) or the room's common logic.
  std::pair<std::uint32_t, json> Exchange(bool common, int type, int id, int count) {
    // Both roads get the same fields. HTTP knows the player by the login token, the common logic
    // by the user ID, and the latter takes and returns JSON as text.
    const json data = {{"ExchangeType", type}, {"ExchangeID", id}, {"ExchangeCount", count}, {"ExchangeParam", 0}};
    if (common) {
      auto answer = mServer->Web().CommonLogic(mUserID, kExchange, data.dump(), 0);
      // An empty answer becomes a null value, because json::parse throws on empty text.
      return {answer.errorCode, answer.data.empty() ? json() : json::parse(answer.data)};
    }
    Reply r = Call(Port(), kExchange, data, mToken);
    return {r.errorCode, r.data};
  }
  std::map<std::string, std::string> mTables;
  std::string mToken;
  std::uint32_t mUserID = 0;
};

TEST_F(ColourExchangeApiTest, TheRowTimesTheCountIsTakenAndItsRewardsBooked) {
  for (bool common : {false, true}) {
    SCOPED_TRACE(common);
    // Both rounds spend from the same account, so the starting figures are read afresh: item 121
    // goes 95, 75, 55.
    const std::int64_t before = Items(121);
    const std::int64_t gold = Items(1);
    auto [code, reply] = Exchange(common, 1, 3, 2);
    ASSERT_EQ(code, 0u) << reply.dump();
    EXPECT_EQ(reply, json::parse(R"({"ExchangeType":1,"ExchangeID":3,"ExchangeCount":2,"ExchangeParam":0,
        "Rewards":[{"ItemType":1,"ItemNum":200,"BindFlag":false},{"ItemType":2,"ItemNum":8,"BindFlag":true}]})"));
    EXPECT_EQ(Items(121), before - 20);
    EXPECT_EQ(Items(1), gold + 200);
  }
  // The colour A table for type 4.
  auto [code, reply] = Exchange(false, 4, 3, 1);
  ASSERT_EQ(code, 0u);
  EXPECT_EQ(reply["Rewards"][0]["ItemNum"], 7);
}

TEST_F(ColourExchangeApiTest, TheScriptedLuckyEntriesAndReplyIdGoIntoTheReplies) {
  // The two scripted entries follow the row's own two rewards, at places 2 and 3, and 9 stands in
  // the reply where the requested ID 3 would. The entry with a count of 0 must be kept too.
  mServer->Web().ScriptColourExchange({{RewardItemBase(500002, 0, false), RewardItemBase(500002, 1200, false)}}, 9);
  auto [code, reply] = Exchange(true, 1, 3, 1);
  ASSERT_EQ(code, 0u);
  EXPECT_EQ(reply["ExchangeID"], 9);
  ASSERT_EQ(reply["Rewards"].size(), 4u);
  EXPECT_EQ(reply["Rewards"][2]["ItemNum"], 0);
  EXPECT_EQ(reply["Rewards"][3]["ItemNum"], 1200);
  auto [code2, reply2] = Exchange(false, 1, 3, 1);  // the script is used up: two rewards
  ASSERT_EQ(code2, 0u);
  EXPECT_EQ(reply2["Rewards"].size(), 2u);
}

TEST_F(ColourExchangeApiTest, AnUnknownRowOrCountIsRefused) {
  for (bool common : {false, true}) {
    SCOPED_TRACE(common);
    // The table's only row is 3, so ID 4 finds nothing; the next call names a good row but a count
    // of 0.
    EXPECT_EQ(Exchange(common, 1, 4, 1).first, NetErrorCode::ParError);
    EXPECT_EQ(Exchange(common, 1, 3, 0).first, NetErrorCode::ParError);
  }
  EXPECT_EQ(Items(121), 95);
}

}  // namespace
}  // namespace testservertest
