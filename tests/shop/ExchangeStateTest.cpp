// The shared exchange state against the scripted web API: the two-step load and who hears
// its answer, the counts with their day reset, the local count after an exchange and the
// red points.

#include <gmock/gmock.h>

#include "shop/ExchangeKit.h"

namespace exchangetest {
namespace {

using engine::testing::HttpTestResponse;
using ::testing::ElementsAre;

// Calls the exchange controller directly, without opening a window, and checks the static state it
// shares: the catalogue, the counts with their time, and the ticker's records. A load asks for the
// counts first and the catalogue second, and its callback gets one bool. Later reads and local
// exchanges work on that stored state, which a test moves on by setting the server time or the
// player's items. The failure cases and the test without counts expect this state to be empty when
// they start.
class ExchangeStateTest : public ExchangeTest {
 protected:
  // Starts a load and runs frames until its caller heard (or the wait ended).
  std::vector<bool> Load() {
    // Collects each answer rather than the last one, so comparing with ElementsAre(true) also
    // proves that the caller heard exactly once. If the wait runs out, the list is empty and the
    // comparison fails.
    std::vector<bool> heard;
    Controller().GetMallGoodsInfo(
        [&heard](const GLOBAL::Params& p) { heard.push_back(std::any_cast<bool>(p[0])); });
    RunUntil([&] { return !heard.empty(); });
    // The extra frames give an unwanted second answer time to arrive.
    RunFrames(3);
    return heard;
  }
  static std::vector<int> Walk() {
    std::vector<int> ids;
    for (const Http_ExchangeConfig* c : ExchangeWndController::ExchangeConfigs()) ids.push_back(c->ID);
    return ids;
  }
};

// The ids 30, 4, 17 are sorted neither as numbers nor as text, so a container that orders its keys
// would fail the walk.
TEST_F(ExchangeStateTest, TheCatalogueIsWalkedInTheOrderOfItsText) {
  ScriptLoad({{.id = 30}, {.id = 4}, {.id = 17}}, {{4, 2}});
  EXPECT_THAT(Load(), ElementsAre(true));
  EXPECT_THAT(Actions(), ElementsAre(kGoodsInfo, kGetConfig));
  EXPECT_EQ(Requests(kGetConfig)[0], json({{"ConfigID", 1}}));
  EXPECT_THAT(Walk(), ElementsAre(30, 4, 17));
  ASSERT_NE(ExchangeWndController::GetHttpExchangeConfig(17), nullptr);
  EXPECT_EQ(ExchangeWndController::GetHttpExchangeConfig(17)->ID, 17);
  EXPECT_EQ(ExchangeWndController::GetHttpExchangeConfig(5), nullptr);
  EXPECT_EQ(ExchangeWndController::ExchangedCount(4), 2);
  EXPECT_EQ(ExchangeWndController::ExchangedCount(30), 0) << "no row counts 0";
}

// Each failed step answers {false} and goes no further; an unreadable catalogue text is one.
struct FailCase {
  const char* what;
  std::function<void(WebScript&)> script;
  // The requests expected on the wire, which show where the load stopped: a lone 25 means the
  // catalogue was never asked for.
  std::vector<int> actions;
};
const FailCase kFailCases[] = {
    {"counts refused", [](WebScript& w) { w.Reply(25, 7, "", ExchangeTest::kDay1); }, {25}},
    {"catalogue refused",
     [](WebScript& w) {
       w.Reply(25, 0, ExchangeTest::Counts({}), ExchangeTest::kDay1);
       w.Reply(39, 7, "", ExchangeTest::kDay1);
     },
     {25, 39}},
    {"catalogue text not JSON",
     [](WebScript& w) {
       w.Reply(25, 0, ExchangeTest::Counts({}), ExchangeTest::kDay1);
       // The reply itself is valid JSON; only the catalogue text inside its ConfigJson string
       // breaks off, so the failure comes after both requests succeeded.
       w.Reply(39, 0, json{{"ConfigID", 1}, {"ConfigJson", "{\"Configs\":{\"1\":"}}.dump(),
               ExchangeTest::kDay1);
     },
     {25, 39}},
    {"transport failure", [](WebScript& w) { w.Raw(25, HttpTestResponse::Text(500, "no")); }, {25}},
};

// The parameter is an index into kFailCases.
class ExchangeLoadFailTest : public ExchangeStateTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExchangeLoadFailTest, TheFirstFailedStepAnswersFalse) {
  const FailCase& c = kFailCases[GetParam()];
  SCOPED_TRACE(c.what);
  c.script(mWeb);
  EXPECT_THAT(Load(), ElementsAre(false));
  EXPECT_EQ(Actions(), c.actions);
  EXPECT_FALSE(ExchangeWndController::mHttp_ExchangeConfigs);
  // Walking the catalogue and asking for the red point must both work while no catalogue is
  // loaded.
  EXPECT_TRUE(Walk().empty());
  EXPECT_FALSE(ExchangeWndController::CheckCostRedPoint());
}
// Range leaves out its upper end, so this runs 0 to 3; a case added to kFailCases needs a higher
// bound to run.
INSTANTIATE_TEST_SUITE_P(Steps, ExchangeLoadFailTest, ::testing::Range(0, 4));

// A second load started before the first answered takes over: only its caller hears, once.
TEST_F(ExchangeStateTest, AReplacedLoadAnswersNobody) {
  mWeb.Raw(kGoodsInfo, [] {
    HttpTestResponse r = HttpTestResponse::Text(
        200, json{{"ErrorCode", 0}, {"ServerTime", kDay1}, {"Data", Counts({{1, 5}})}}.dump(),
        "application/json");
    // Holds the first counts reply back until Release(), so the second load can finish before it.
    r.parts = {{r.body, std::chrono::milliseconds(0), true}};
    return r;
  }());
  // Queued behind the held reply, so these answers go to the second load. The count of goods 1
  // tells the replies apart: 5 in the first, 1 here.
  ScriptLoad({{.id = 1}}, {{1, 1}});
  std::vector<std::string> heard;
  Controller().GetMallGoodsInfo([&](const GLOBAL::Params& p) {
    heard.push_back(std::any_cast<bool>(p[0]) ? "first true" : "first false");
  });
  // Replies are handed out in order of arrival, so the first request must have reached the server
  // before the second load starts.
  ASSERT_TRUE(WaitRequestCount(1));
  Controller().GetMallGoodsInfo([&](const GLOBAL::Params& p) {
    heard.push_back(std::any_cast<bool>(p[0]) ? "second true" : "second false");
  });
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
  mServer.Release();
  // The result is not checked because running out of time is the expected end: the wait only gives
  // the first caller a chance to be heard wrongly.
  RunUntil([&] { return heard.size() > 1; }, std::chrono::milliseconds(300));
  EXPECT_THAT(heard, ElementsAre("second true"));
  EXPECT_EQ(ExchangeWndController::ExchangedCount(1), 1) << "the older reply left the counts alone";
}

// On a new server day the first read of a day-reset goods zeroes every day-reset count (only
// those) before any reload; a local exchange does the same first.
TEST_F(ExchangeStateTest, AFirstCountReadOfANewServerDayStartsTheDayResetGoodsAgain) {
  ScriptLoad({{.id = 1, .numLimit = 5, .dayReset = 1},
              {.id = 2, .numLimit = 5, .dayReset = 1},
              {.id = 3, .numLimit = 5, .dayReset = 0}},
             {{1, 3}, {2, 2}, {3, 4}});
  EXPECT_THAT(Load(), ElementsAre(true));
  EXPECT_EQ(ExchangeWndController::ExchangedCount(1), 3);
  // Moves the server to the next day without a load, so any change in the counts comes from the
  // client.
  mMain->SetServerTimeStamp(kDay2);
  // Must be read before goods 1 and 2: a later read could not show that goods 3 leaves the reset
  // undone.
  EXPECT_EQ(ExchangeWndController::ExchangedCount(3), 4) << "not a day-reset goods: no reset yet";
  EXPECT_EQ(ExchangeWndController::ExchangedCount(2), 0);
  EXPECT_EQ(ExchangeWndController::ExchangedCount(1), 0);
  EXPECT_EQ(ExchangeWndController::ExchangedCount(3), 4);
  // The stored time moves to the new day with the reset, so the exchange of goods 1 below on the
  // same day is kept and counts 1.
  EXPECT_EQ(ExchangeWndController::mMallGoodsInfoDataTime, kDay2);

  ExchangeWndController::ExchangedSuccess(1);
  ExchangeWndController::ExchangedSuccess(9);
  EXPECT_EQ(ExchangeWndController::ExchangedCount(1), 1);
  ASSERT_EQ(ExchangeWndController::mMallGoodsInfoData->Records.size(), 4u);
  EXPECT_EQ(ExchangeWndController::mMallGoodsInfoData->Records[3].ShopID, 9) << "a new row";
  EXPECT_EQ(ExchangeWndController::mMallGoodsInfoData->Records[3].ExchangedCount, 1);

  mMain->SetServerTimeStamp(kDay2 + kDay);
  // Goods 3 has no day reset, so its 4 carries over to the new day and becomes 5, while goods 1
  // falls from 1 to 0.
  ExchangeWndController::ExchangedSuccess(3);
  EXPECT_EQ(ExchangeWndController::ExchangedCount(3), 5);
  EXPECT_EQ(ExchangeWndController::ExchangedCount(1), 0) << "the exchange's day check reset the others";
}

// No load has run here, so the first local exchange has to create the counts itself, with a single
// row at 1.
TEST_F(ExchangeStateTest, ExchangedSuccessWithoutCountsStartsThem) {
  ExchangeWndController::ExchangedSuccess(4);
  ASSERT_TRUE(ExchangeWndController::mMallGoodsInfoData);
  ASSERT_EQ(ExchangeWndController::mMallGoodsInfoData->Records.size(), 1u);
  EXPECT_EQ(ExchangeWndController::mMallGoodsInfoData->Records[0].ExchangedCount, 1);
}

// The red point: some Cost goods (Cost envelopes for the other test) owned and below a
// positive limit; VIP and allowance play no part.
TEST_F(ExchangeStateTest, RedPointsNeedAPriceOwnedAndALimitNotReached) {
  ScriptLoad({{.id = 1, .priceType = 3, .price = 10, .numLimit = 0},
              {.id = 2, .priceType = 3, .price = 10, .numLimit = 2, .vip = 9},
              {.id = 3, .priceType = 4, .price = 5, .numLimit = 1}},
             {{2, 1}, {3, 1}});
  EXPECT_THAT(Load(), ElementsAre(true));
  // With no allowance left, and VIP 9 asked by goods 2, the red point below must still come on.
  Base().iCostExchangeCount = 0;
  SetItem(3, 9);
  SetItem(4, 100);
  EXPECT_FALSE(ExchangeWndController::CheckCostRedPoint()) << "9 owned, 10 asked";
  SetItem(3, 10);
  EXPECT_TRUE(ExchangeWndController::CheckCostRedPoint()) << "one of two left";
  EXPECT_FALSE(ExchangeWndController::CheckRedEnvelopesRedPoint()) << "its one exchange used";
  // Goods 2 now stands at 2 of 2. Goods 1 is still affordable at 10, but its limit of 0 means
  // unlimited, so nothing raises the point.
  ExchangeWndController::ExchangedSuccess(2);
  EXPECT_FALSE(ExchangeWndController::CheckCostRedPoint()) << "unlimited goods never raise it";
}

// Both fetches add to the same list, so it ends as true, false. The refused second one reports
// false and leaves the records of the first in place.
TEST_F(ExchangeStateTest, RecordsFetchAsksPageOneOfAHundred) {
  mWeb.Reply(kAllRecords, 0, Records({{"Ko|0", 1}}), kDay1);
  std::vector<bool> heard;
  ExchangeWndController::GetMallExchangeRecords(
      [&](const GLOBAL::Params& p) { heard.push_back(std::any_cast<bool>(p[0])); });
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
  EXPECT_THAT(heard, ElementsAre(true));
  EXPECT_EQ(Requests(kAllRecords)[0], json({{"PageIndex", 1}, {"PageSize", 100}}));
  ASSERT_TRUE(ExchangeWndController::mMallExchangeRecordsData);
  EXPECT_EQ(ExchangeWndController::mMallExchangeRecordsData->Records[0].Nickname, "Ko|0");

  mWeb.Reply(kAllRecords, 5, "", kDay1);
  ExchangeWndController::GetMallExchangeRecords(
      [&](const GLOBAL::Params& p) { heard.push_back(std::any_cast<bool>(p[0])); });
  ASSERT_TRUE(RunUntil([&] { return heard.size() > 1; }));
  EXPECT_THAT(heard, ElementsAre(true, false));
  EXPECT_EQ(ExchangeWndController::mMallExchangeRecordsData->Records.size(), 1u) << "kept";
}

}  // namespace
}  // namespace exchangetest
