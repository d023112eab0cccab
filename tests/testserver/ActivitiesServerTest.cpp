// The festival and the timed reward activities of the test server: the festival gift once
// per account and server day, the reward-video and cross-promotion activities of the content
// on the server's clock, and their claims paid only when due and booked in the account.

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "testserver/LobbyContent.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using nlohmann::json;

// Runs the festival gift, the reward video and the cross promotion through the web API on a server
// whose clock belongs to the test. SetUp writes an edited copy of the lobby content, starts the
// server on it and logs one account in; the tests then send actions with that token and move mNow
// forward instead of waiting. Gold is read from the server's own account and compared with the
// amount before the claim, so the starting balance does not matter.
constexpr std::int64_t DAY = 86400000;

class ActivitiesServerTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
    std::ifstream in(testserver::LobbyContent::DefaultPath());
    std::stringstream text;
    text << in.rdbuf();
    json content = json::parse(text.str());
    // Just the festival gift is replaced with known items. The other activities keep the content's
    // values, so the amounts and the 300 s expected below follow that file.
    content["FestivalActivity"] = json::parse(
        R"({"RewardItems":[{"ItemType":1,"ItemNum":8000,"BindFlag":false},{"ItemType":2,"ItemNum":3,"BindFlag":false}]})");
    const fs::path file = mRoot / "lobby.json";
    std::ofstream(file) << content.dump();
    mServer = std::make_unique<testserver::TestServer>();
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = Tree();
    options.lobbyContent = file;
    // The server asks this function for the time, so adding to mNow moves its clock at once.
    options.clock = [this] { return mNow.load(); };
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
    Reply r = Call(Port(), 4, {{"Account", "999ACTIVITIES"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    ASSERT_EQ(r.errorCode, 0u);
    mToken = r.data["Token"];
  }
  Reply Do(EActionID action) { return Call(Port(), static_cast<int>(action), json::object(), mToken); }
  // An item type without an entry in the account counts as 0.
  std::int64_t Owned(int type) {
    auto a = mServer->Web().FindAccount("999ACTIVITIES");
    auto it = a->player.mRoleItemPackage.drDatas.find(type);
    return it == a->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }

  // Milliseconds. Atomic because the server reads it in the background while the test moves it.
  std::atomic<std::int64_t> mNow{1798000000000};
  std::string mToken;
};

TEST_F(ActivitiesServerTest, FestivalGiftOncePerServerDay) {
  const std::int64_t gold = Owned(1);
  Reply first = Do(EActionID::GetFestivalActivityData);
  ASSERT_EQ(first.errorCode, 0u);
  EXPECT_EQ(first.data["IsGet"], true);
  EXPECT_EQ(first.data["RewardItems"].size(), 2u);
  EXPECT_EQ(first.data["LastRewardTimestamp"], mNow.load());
  EXPECT_EQ(Owned(1), gold + 8000);
  // The same action both reports and pays, so a second call on the same day answers with IsGet
  // false and leaves the gold alone.
  Reply again = Do(EActionID::GetFestivalActivityData);
  EXPECT_EQ(again.data["IsGet"], false);
  EXPECT_EQ(Owned(1), gold + 8000);
  // A full day ahead falls on the next server day whatever the hour is now.
  mNow += DAY;
  EXPECT_EQ(Do(EActionID::GetFestivalActivityData).data["IsGet"], true);
}

TEST_F(ActivitiesServerTest, RewardVideoRunsOnTheServerClockAndPaysWhenDue) {
  Reply data = Do(EActionID::GetRewardVideoActivityData);
  ASSERT_EQ(data.errorCode, 0u);
  EXPECT_LT(data.data["StartTimestamp"].get<std::int64_t>(), mNow.load());
  EXPECT_GT(data.data["EndTimestamp"].get<std::int64_t>(), mNow.load());
  EXPECT_EQ(data.data["RewardedCount"], 0);
  EXPECT_EQ(data.data["RewardItems"].size(), 3u);
  const std::int64_t gold = Owned(1);
  Reply one = Do(EActionID::GetRewardVideoActivityReward);
  ASSERT_EQ(one.errorCode, 0u);
  EXPECT_EQ(one.data["RewardedCount"], 1);
  EXPECT_EQ(one.data["LastRewardTimestamp"], mNow.load());
  EXPECT_EQ(Owned(1), gold + 2000);
  // The next one is due 300 s later.
  EXPECT_EQ(Do(EActionID::GetRewardVideoActivityReward).errorCode, NetErrorCode::RewardAlreadyClaimed);
  mNow += 300000;
  EXPECT_EQ(Do(EActionID::GetRewardVideoActivityReward).data["RewardedCount"], 2);
  // The second reward is 3000, on top of the first 2000.
  EXPECT_EQ(Owned(1), gold + 5000);
}

TEST_F(ActivitiesServerTest, CrossPromotionPaysOnceWithoutADailyRestart) {
  Reply data = Do(EActionID::GetHeroGameOpenActivityData);
  ASSERT_EQ(data.errorCode, 0u);
  EXPECT_EQ(data.data["PackageId"], "com.example.heroapp");
  EXPECT_EQ(data.data["Url"], "https://example.com/heroapp");
  EXPECT_EQ(Do(EActionID::GetHeroGameOpenActivityReward).errorCode, 0u);
  // The step that renewed the festival gift must not renew this one: the claim stays refused and
  // RewardedCount stays at 1.
  mNow += DAY;
  EXPECT_EQ(Do(EActionID::GetHeroGameOpenActivityReward).errorCode, NetErrorCode::RewardAlreadyClaimed);
  EXPECT_EQ(Do(EActionID::GetHeroGameOpenActivityData).data["RewardedCount"], 1);
}

}  // namespace
}  // namespace testservertest
