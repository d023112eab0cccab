// The shipped lobby content as a new player meets it: the lucky-treasure raffle lists one
// treasure of each draw type, open now; the rough pot has past winners; the charge activities
// and the festival stay off unless the server starts with them on.

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "net/web/WebLuckyTreasureActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebTaskActions.h"
#include "testserver/TestServerSupport.h"
#include "vip/ActivitysData.h"

namespace testservertest {
namespace {

// Wall-clock milliseconds since the Unix epoch, the scale of the server timestamps this is
// compared with; a steady clock would not be comparable.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class ShippedLobbyContentTest : public ServedTree {
 protected:
  // Starts the server on the shipped content, with the activities option or without.
  void Start(bool activities) {
    // Each call builds a new server, so one test can start several in turn. The ASSERTs here only
    // leave this helper; a test body carries on after a failed Start.
    mServer = std::make_unique<testserver::TestServer>();
    testserver::TestServer::Options options;
    // Port 0 lets the system pick a free port, which Port() supplies for the calls below.
    options.port = 0;
    options.resources = Tree();
    options.web.activitiesOn = activities;
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
    // The login yields the token that Do() sends along, so Start() has to run before the first
    // Do().
    Reply r = Call(Port(), 4, {{"Account", "999SHIPPEDCONTENT"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    ASSERT_EQ(r.errorCode, 0u);
    mToken = r.data["Token"];
  }
  Reply Do(EActionID action, const nlohmann::json& data = nlohmann::json::object()) {
    return Call(Port(), static_cast<int>(action), data, mToken);
  }
  std::string mToken;
};

TEST_F(ShippedLobbyContentTest, TheRaffleListsOneOpenTreasureOfEachDrawType) {
  // Taken before the server exists, so a TurnOnTime below it cannot have been stamped during
  // start-up.
  const std::int64_t before = NowMs();
  Start(false);
  Reply r = Do(EActionID::GetLuckyTreasureData);
  ASSERT_EQ(r.errorCode, 0u);
  auto list = WebParse<WebResponse_GetLuckyTreasureData>(r.data.dump());
  ASSERT_TRUE(list) << r.data.dump();
  std::set<int> drawTypes;
  for (const auto& t : list->LuckyTreasureDatas) {
    // Entries are pointers; a null one ends the test here instead of crashing on the next line.
    ASSERT_TRUE(t);
    drawTypes.insert(t->DrawType);
    EXPECT_EQ(t->Type, 0) << t->TreasureId << ": its current period is open";
    EXPECT_LT(t->TurnOnTime, before) << t->TreasureId << ": opened before the first request";
    EXPECT_GT(t->BuyPropsNum, 0);
    if (t->DrawType == 1) EXPECT_GT(t->EndTime, before);
    // Its current period answers, and its drawn ones are in the history.
    Reply now = Do(EActionID::GetLuckyTreasureNowData, {{"TreasureId", t->TreasureId}, {"Period", t->Period}});
    EXPECT_EQ(now.errorCode, 0u) << t->TreasureId;
    auto history = WebParse<WebResponse_GetLuckyTreasureRewardHistoryData>(
        Do(EActionID::GetLuckyTreasureRewardHistoryData, {{"TreasureId", t->TreasureId}}).data.dump());
    ASSERT_TRUE(history);
    // Periods count from 1 and the current one is undrawn: at period 4 the history must hold 3
    // rewards.
    EXPECT_EQ(static_cast<std::int32_t>(history->LuckyTreasureRewardHistory.size()), t->Period - 1);
  }
  // The set alone would hide a duplicate draw type. Two entries together with the set {0, 1} prove
  // exactly one of each.
  EXPECT_EQ(list->LuckyTreasureDatas.size(), 2u);
  EXPECT_EQ(drawTypes, (std::set<int>{0, 1}));

  auto pot = WebParse<WebResponse_GetRoughPotHistoryRewardData>(Do(EActionID::GetRoughPotHistoryReward).data.dump());
  ASSERT_TRUE(pot);
  EXPECT_GE(pot->Records.size(), 1u);
}

TEST_F(ShippedLobbyContentTest, TheActivitiesAndTheFestivalRunOnlyWithTheOption) {
  // The option is read at start, so each value gets its own server, login and time bound.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "with --activities" : "without");
    const std::int64_t before = NowMs();
    Start(on);
    std::optional<ActivitysData> d = ReadActivitysData(Do(EActionID::GetActivitysData).data);
    ASSERT_TRUE(d && d->ChargeAccumulativeData && d->DailyGiftData);
    if (on) {
      // With the option on, the start time must fall between this turn's own bound and now, so a
      // fixed date in the shipped content could not pass.
      EXPECT_GE(d->ChargeAccumulativeData->StartTimestamp, before);
      EXPECT_LE(d->ChargeAccumulativeData->StartTimestamp, NowMs());
      EXPECT_LE(d->DailyGiftData->StartTimestamp, NowMs());
    } else {
      EXPECT_EQ(d->ChargeAccumulativeData->StartTimestamp, 4102444800000);
    }
    auto festival =
        WebParse<WebResponse_GetFestivalActivityData>(Do(EActionID::GetFestivalActivityData).data.dump());
    ASSERT_TRUE(festival);
    // Reward items must be absent when the option is off and present when it is on; one comparison
    // covers both turns.
    EXPECT_EQ(festival->RewardItems.empty(), !on);
    // Takes this server down before the next turn starts another on the same content.
    mServer.reset();
  }
}

}  // namespace
}  // namespace testservertest
