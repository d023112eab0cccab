// The payment flow's scenarios, each channel and failure played to its end, and what the
// requests carry.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ShopFixture.h"
#include "platform/GooglePayProduct.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/Engine.h"
#include "engine/FakeAndroidBridge.h"
#include "engine/WebRequest.h"
#include "grounds/GroundShowWndController.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "net_tcp/TcpFixture.h"
#include "net/web/WebJson.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayRecordsBase.h"
#include "shop/CashPayResidualWndController.h"
#include "shop/PayCancelSureWnd.h"
#include "support/HttpTestServer.h"
#include "widgets/UIPointer.h"
#include "CashPayDealKit.h"

namespace shoptest {
namespace {

using namespace cashpay;

// Plays a table of scripted purchases through one fixture, then takes a single Google purchase
// apart. A row gives the server's replies by action id, the steps played while the purchase runs,
// and the outcome to expect: requests sent, caller's answers, purchases consumed and windows
// shown. The runner loads the replies, calls CashPay, plays the steps, settles and compares. Rows
// share the fixture's windows, bridge and counters, so cumulative counts are compared as
// differences from the row's start. The last test reads the recorded request bodies, bridge calls
// and log lines instead.
struct Scenario {
  const char* name;
  // 6 goes through the Google bridge, 3 to 5 open the page in the browser, and the other values
  // used here load it in the web view.
  int channel;
  bool withCallback;
  // Keyed by action id: 6 makes the order, 7 checks it, 2000 collects the reward and 44 asks for
  // unfinished orders. A list with two replies serves two requests of that action, first to last.
  std::map<int, std::vector<Reply>> replies;
  std::vector<std::string> steps;
  std::vector<int> actions;          // actions sent, in order
  // Stays empty for rows without a callback, whether the purchase succeeds or is given up.
  std::vector<std::string> answers;  // what the caller got
  std::size_t consumes;              // Google Play purchases finished
  bool paid;                         // tips and ground refresh
  // The default lets rows leave it out; only the row that finds a collectable order sets it.
  std::size_t residualWindows = 0;   // unfinished-order windows shown
};

// 1 and 9 differ from the kind 11 and shop 3 that the order is made with, so an answer built from
// the order instead of the reward reply would not match.
const std::string kPaid = "{true,1,9,[1],";  // kind and shop of the reward reply

std::vector<Scenario> Scenarios() {
  std::vector<Scenario> s;
  // Closes the prefix with the channel: paidBy(6) gives the single answer "{true,1,9,[1],6}".
  auto paidBy = [](int ch) { return std::vector<std::string>{kPaid + std::to_string(ch) + "}"}; };
  // The caller gets this after a cancel, and also when "continue" ends the purchase without a new
  // order, as in the two rows that stop after action 44.
  const std::vector<std::string> gaveUp = {"{false}"};
  // Each web-page channel, paid; 9 is no channel of the list and goes like 1 and 2.
  for (int ch : {1, 2, 3, 4, 5, 9})
    s.push_back({"web channel paid",
                 ch,
                 true,
                 {{6, {Ok(OrderData(ch, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(ch))}}},
                 {"close"},
                 {6, 7, 2000},
                 paidBy(ch),
                 0,
                 true});
  // The missing callback changes only the answers: the order is still checked and collected, and
  // the tips and the ground refresh still come.
  s.push_back({"null callback",
               1,
               false,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(1))}}},
               {"close"},
               {6, 7, 2000},
               {},
               0,
               true});
  s.push_back({"back key closes the page",
               2,
               true,
               {{6, {Ok(OrderData(2, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(2))}}},
               {"back"},
               {6, 7, 2000},
               paidBy(2),
               0,
               true});
  s.push_back({"google paid",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(6))}}},
               {"google"},
               {6, 7, 2000},
               paidBy(6),
               1,
               true});
  // A repeated result must not repeat the work: one check, one collect and one consume are
  // expected, as in the row above.
  s.push_back({"google second result ignored",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(RewardData(6))}}},
               {"google-twice"},
               {6, 7, 2000},
               paidBy(6),
               1,
               true});
  // A failed store result carries nothing to check, so action 7 is never sent and only the order
  // request shows up.
  s.push_back({"google purchase failed",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}},
               {"google-failed", "cancel"},
               {6},
               gaveUp,
               0,
               false});
  // Status 2 is the only one that leads on to consume and collect. With 1 here, or 3 in the next
  // row, the flow stops after action 7 and the Google purchase stays unconsumed.
  s.push_back({"google status 1 not consumed",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(1))}}},
               {"google", "cancel"},
               {6, 7},
               gaveUp,
               0,
               false});
  s.push_back({"google status 3 not consumed",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(3))}}},
               {"google", "cancel"},
               {6, 7},
               gaveUp,
               0,
               false});
  // This row and the next two have no usable status at all: an error code, a broken transport and
  // a reply with empty data. Each must end like an unpaid order, with nothing consumed.
  s.push_back({"google check error not consumed",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Err(31)}}},
               {"google", "cancel"},
               {6, 7},
               gaveUp,
               0,
               false});
  s.push_back({"google check transport failure",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Broken()}}},
               {"google", "cancel"},
               {6, 7},
               gaveUp,
               0,
               false});
  s.push_back({"google check without data",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok("")}}},
               {"google", "cancel"},
               {6, 7},
               gaveUp,
               0,
               false});
  // The consume follows the paid check, not the reward. So one purchase is finished here although
  // the collect is refused and the caller is told false.
  s.push_back({"google reward refused after the paid check",
               6,
               true,
               {{6, {Ok(OrderData(6, ""))}}, {7, {Ok(CheckData(2))}}, {2000, {Err(45)}}},
               {"google", "cancel"},
               {6, 7, 2000},
               gaveUp,
               1,
               false});
  // Four ways for the order itself to fail: an error code, a broken transport, empty data, and
  // data whose PayURL is a number. No check follows any of them, and the cancel step answers the
  // caller.
  s.push_back({"order error code", 1, true, {{6, {Err(17)}}}, {"cancel"}, {6}, gaveUp, 0, false});
  s.push_back({"order transport failure", 1, true, {{6, {Broken()}}}, {"cancel"}, {6}, gaveUp, 0, false});
  s.push_back({"order without data", 1, true, {{6, {Ok("")}}}, {"cancel"}, {6}, gaveUp, 0, false});
  s.push_back(
      {"order data unreadable", 1, true, {{6, {Ok(R"({"PayURL":5})")}}}, {"cancel"}, {6}, gaveUp, 0, false});
  s.push_back({"web status 1",
               1,
               true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(1))}}},
               {"close", "cancel"},
               {6, 7},
               gaveUp,
               0,
               false});
  s.push_back({"web status 3",
               1,
               true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(3))}}},
               {"close", "cancel"},
               {6, 7},
               gaveUp,
               0,
               false});
  s.push_back({"web check transport failure",
               3,
               true,
               {{6, {Ok(OrderData(3, kPage))}}, {7, {Broken()}}},
               {"close", "cancel"},
               {6, 7},
               gaveUp,
               0,
               false});
  // Being paid is not enough for the tips: when the collect fails, or its data can't be read as in
  // the next row, the purchase counts as unfinished and can be cancelled.
  s.push_back({"reward transport failure",
               1,
               true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Broken()}}},
               {"close", "cancel"},
               {6, 7, 2000},
               gaveUp,
               0,
               false});
  s.push_back({"reward data unreadable",
               1,
               true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(2))}}, {2000, {Ok(R"({"Rewards":7})")}}},
               {"close", "cancel"},
               {6, 7, 2000},
               gaveUp,
               0,
               false});
  s.push_back({"null callback gives up", 1, false, {{6, {Err(17)}}}, {"cancel"}, {6}, {}, 0, false});
  // The first check answers 1, so the player is asked; "continue" sends 44, which finds no
  // records, and a second order goes out. Its check takes the second reply, 2, and the reward is
  // collected. The caller hears only the final result.
  s.push_back({"continue without a collectable order makes a new order",
               1,
               true,
               {{6, {Ok(OrderData(1, kPage)), Ok(OrderData(1, kPage))}},
                {7, {Ok(CheckData(1)), Ok(CheckData(2))}},
                {44, {Ok(kNoRecords)}},
                {2000, {Ok(RewardData(1))}}},
               {"close", "continue", "close"},
               {6, 7, 44, 6, 7, 2000},
               paidBy(1),
               0,
               true});
  // Empty data for action 44 counts as no unfinished order, so a new order is made. One check
  // reply is enough, since the failed first purchase sends no check.
  s.push_back({"continue with an empty residual reply",
               6,
               true,
               {{6, {Ok(OrderData(6, "")), Ok(OrderData(6, ""))}},
                {7, {Ok(CheckData(2))}},
                {44, {Ok("")}},
                {2000, {Ok(RewardData(6))}}},
               {"google-failed", "continue", "google"},
               {6, 44, 6, 7, 2000},
               paidBy(6),
               1,
               true});
  // A found record ends this purchase: no second order is sent, the unfinished-order window opens
  // once, and the caller gets false without any cancel step.
  s.push_back({"continue with a collectable order opens the unfinished-order window",
               1,
               true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(1))}}, {44, {Ok(kOneRecord)}}},
               {"close", "continue"},
               {6, 7, 44},
               gaveUp,
               0,
               false,
               1});
  // An error code is treated differently from empty data: whether an unfinished order exists is
  // unknown, so no new order is made, no window opens and the caller gets false.
  s.push_back({"continue while the residual check fails",
               1,
               true,
               {{6, {Ok(OrderData(1, kPage))}}, {7, {Ok(CheckData(1))}}, {44, {Err(9)}}},
               {"close", "continue"},
               {6, 7, 44},
               gaveUp,
               0,
               false});
  // The collect breaks, 44 finds nothing, and the second order takes Err(17). The player is asked
  // a second time and cancels, which must still give one answer, not one for each failure.
  s.push_back({"continue after a failed collect, then give up",
               1,
               true,
               {{6, {Ok(OrderData(1, kPage)), Err(17)}},
                {7, {Ok(CheckData(2))}},
                {2000, {Broken()}},
                {44, {Ok(kNoRecords)}}},
               {"close", "continue", "cancel"},
               {6, 7, 2000, 44, 6},
               gaveUp,
               0,
               false});
  return s;
}

TEST_F(CashPayDealTest, EveryScenarioEndsWithTheCoverHiddenAndTheCallerAnsweredAtMostOnce) {
  for (const Scenario& c : Scenarios()) {
    SCOPED_TRACE(std::string(c.name) + " channel " + std::to_string(c.channel));
    {
      std::lock_guard<std::mutex> lock(mMutex);
      // Replies left over from the row before would be served first and shift this row's script;
      // old actions and bodies would spoil the comparison.
      mReplies.clear();
      mActions.clear();
      mBodies.clear();
      for (const auto& [action, replies] : c.replies)
        for (const Reply& r : replies) mReplies[action].push_back(r);
    }
    // These totals keep growing over the rows, so each is noted before the purchase starts.
    const std::size_t consumesBefore = Consumes();
    const std::size_t tipsBefore = mTips->mShown.size();
    const int refreshesBefore = mGround->mRefreshes;
    const std::size_t residualBefore = mResidual->mShown.size();
    const std::size_t viewsBefore = mHost->ViewCount();
    mGoogleSeen = GoogleBuys();
    mBrowser.clear();
    Sounds().clear();
    std::vector<std::string> got;

    mWaiting->mAsks.clear();
    CashPayDeal::CashPay(ECashPay::Gold, 3, c.withCallback ? Into(got) : GLOBAL::Callback(), c.channel);
    // No frame has run since the call, so the cover must already be up when CashPay returns.
    EXPECT_TRUE(CoverShown());
    ASSERT_EQ(mWaiting->mAsks.size(), 1u);
    EXPECT_EQ(mWaiting->mAsks[0].timeout, 1000.0f);
    EXPECT_TRUE(mWaiting->mAsks[0].delayed);
    EXPECT_FALSE(mWaiting->mAsks[0].withCallback);
    ASSERT_FALSE(Sounds().empty());
    EXPECT_EQ(Sounds()[0], "open5");
    for (const std::string& step : c.steps) {
      Do(step);
      // A fatal failure inside a helper ends only that helper. Without this check the loop would
      // play further steps, and further rows, on a broken state.
      if (HasFatalFailure()) return;
    }
    Settle();

    EXPECT_EQ(Actions(), c.actions);
    EXPECT_EQ(got, c.answers);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(mWeb->IsShown());
    EXPECT_EQ(Consumes() - consumesBefore, c.consumes);
    EXPECT_EQ(mResidual->mShown.size() - residualBefore, c.residualWindows);
    // A failure may show tips of its own, so growth alone proves nothing: the newest one must also
    // be the success text. The size test runs first, so back() is not reached on an empty list.
    const bool tipsShown = mTips->mShown.size() > tipsBefore && mTips->mShown.back() == "2:4002";
    EXPECT_EQ(tipsShown, c.paid);
    EXPECT_EQ(mGround->mRefreshes - refreshesBefore, c.paid ? 1 : 0);
    // The browser channels open the page there and show an empty view for its close.
    const bool browser = c.channel >= 3 && c.channel <= 5;
    // Rows whose order failed made no view and have no page to check. viewsBefore is the index of
    // the first view this row created, so a row with two orders has its first page examined.
    if (browser && mHost->ViewCount() > viewsBefore) {
      EXPECT_EQ(mBrowser.front(), kPage);
      EXPECT_TRUE(mHost->View(viewsBefore).loads.empty());
    } else if (c.channel != 6 && mHost->ViewCount() > viewsBefore) {
      EXPECT_TRUE(mBrowser.empty());
      EXPECT_EQ(mHost->View(viewsBefore).loads, std::vector<std::string>{kPage});
    }
  }
}

// The order goes out with the kind, shop id and channel; the Google purchase carries the
// order's check token, and the check carries the Google order id and purchase token.
TEST_F(CashPayDealTest, RequestsCarryTheOrderAndTheGoogleTokensButNoLogDoes) {
  Script(6, {Ok(OrderData(6, ""))});
  Script(7, {Ok(CheckData(2))});
  Script(2000, {Ok(RewardData(6))});
  std::vector<std::string> got;
  CashPayDeal::CashPay(ECashPay::Gold, 3, Into(got), 6);
  Do("google");
  Settle();
  ASSERT_EQ(got.size(), 1u);

  const std::vector<std::string> bodies = Bodies();
  ASSERT_EQ(bodies.size(), 3u);
  // The parsed document is a temporary; the lambda's plain return type copies "Data" out of it
  // before it is gone.
  auto data = [&](std::size_t i) { return (*WebParseJson(bodies[i]))["Data"]; };
  // The order and collect data are compared whole, so an extra key fails too; for the check only
  // the token is compared.
  EXPECT_EQ(data(0), WebJson::parse(R"({"PayType":11,"ShopID":3,"ThirdPayType":6})"));
  EXPECT_EQ(data(1)["CheckToken"], std::string(GOOGLE_ORDER) + "|" + GOOGLE_TOKEN);
  EXPECT_EQ(data(2), WebJson::parse(R"({"OrderInfo":"oi-778"})"));

  const auto& calls = mBridge->Calls();
  std::vector<std::string> buy, consume;
  for (const auto& call : calls) {
    // Only string arguments of these two calls are gathered, in call order; other methods give
    // null and are skipped, and numeric arguments drop out at get_if.
    std::vector<std::string>* into = call.method == "JX_GooglePay"          ? &buy
                                     : call.method == "JX_GooglePayConsume" ? &consume
                                                                            : nullptr;
    if (!into) continue;
    for (const auto& a : call.args)
      if (const std::string* s = std::get_if<std::string>(&a)) into->push_back(*s);
  }
  EXPECT_EQ(buy, (std::vector<std::string>{CHECK_TOKEN, "gold_pack_1"}));
  EXPECT_EQ(consume, (std::vector<std::string>{GOOGLE_TOKEN, "gold_pack_1"}));
  EXPECT_EQ(CashPayDeal::mJXGooglePayToken, GOOGLE_TOKEN);

  // The tokens do travel in the requests and bridge calls checked above; here every collected log
  // line must be without them, and a failing line is printed.
  for (const std::string& line : mLogs) {
    EXPECT_EQ(line.find(GOOGLE_TOKEN), std::string::npos) << line;
    EXPECT_EQ(line.find(CHECK_TOKEN), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace shoptest
