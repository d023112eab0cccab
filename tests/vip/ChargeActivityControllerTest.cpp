// The charge activity controller against the loopback web server: opening on a fresh fetch,
// the sheet correction, tabs, claims and their re-syncs, going to charge, the daily-gift
// purchase through the channel chooser and the payment, and closing.

#include <gtest/gtest.h>

#include <algorithm>

#include "ChargeKit.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "tables/ZR_ConstantConfig.h"
#include "windows/EGameMsg.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;

// Drives the real controller through scripted server replies. `Calls()` holds what it did to its
// surroundings and `mSeen` what it pushed to the window; `Take()` and `Pushes()` return and clear
// these, so each step checks just what is new.
class ChargeControllerTest : public ChargeKit {
 protected:
  void SetUp() override {
    ChargeKit::SetUp();
    ZR_ConstantConfig k;
    k.ID = 1;
    k.TimeZone = 650;
    // Six different percents, so the text "11,12,13,14,15,16" from the chooser shows that each
    // channel got its own value and that none was swapped.
    k.DailyGiftWayPayGoldPercent = 11;
    k.DailyGiftCodaPayGoldPercent = 12;
    k.DailyGiftKBZPayGoldPercent = 13;
    k.DailyGiftBluePlanetGoldPercent = 14;
    k.DailyGiftOKDollarGoldPercent = 15;
    k.DailyGiftGooglePayGoldPercent = 16;
    Table<ZR_ConstantConfig, ZR_ConstantConfigManager>({k});
  }
  // An accumulated charge of today with targets 100 (claimed), 500 and 1000 and 600 Ks paid.
  static Activitys_ChargeAccumulative Running() {
    // With 600 paid the targets show three states: 100 already claimed, 500 reached and open to
    // claim, 1000 still out of reach. That open one lights the red point.
    Activitys_ChargeAccumulative a =
        Accumulative(kMidnight, 1, 10, {Target(100, {R(1, 1000)}), Target(500, {R(2, 5), R(3, 1)}), Target(1000)});
    a.ChargedMoney = 600;
    a.LastChargeTimestamp = kNow - 1000;
    a.GettedTargetMoneys = std::vector<std::int64_t>{100};
    return a;
  }
  static Activitys_DailyGift Gifts() { return Daily(kMidnight, {Pack(1, 99900, 7), Pack(2, 199900, 7)}); }
  // Opens the window with this fetch reply and waits for the answer.
  void Open(int sheet, const std::string& reply, GLOBAL::Callback callback = nullptr) {
    // The reply must be queued before `ShowWnd`, which sends the fetch. The wait ends at the first
    // "waiting hidden" in the log, so call `Take()` before opening again or an old entry will end
    // it at once.
    Script(41, {0, reply});
    Ctl().ShowWnd(sheet, std::move(callback));
    ASSERT_TRUE(RunUntil([&] { return Seen("waiting hidden"); }));
  }
  bool Seen(const std::string& call) { return std::count(Calls().begin(), Calls().end(), call) > 0; }
  // Counts over the whole test, the fetch made by `Open` included. The comma in the search text
  // keeps action 41 from matching a longer number that starts with 41.
  int Requests(int action) {
    int n = 0;
    for (const std::string& body : Bodies())
      if (body.find("\"ActionId\":" + std::to_string(action) + ",") != std::string::npos) ++n;
    return n;
  }
  // The pushes since the window was shown, described.
  std::vector<std::string> Pushes() {
    // One message can carry several updates, and each flag that is set gives its own text, in the
    // fixed order below. The list is cleared at the end, so a second call returns only later
    // pushes.
    std::vector<std::string> out;
    for (const ChargeActivityWndUpdateMsg& m : mWnd->mSeen) {
      if (m.updateSheet)
        out.push_back("tabs " + std::to_string(m.mSheet1Show) + std::to_string(m.mSheet2Show) +
                      std::to_string(m.mSheet3Show));
      if (m.updateSheetRedPoint)
        out.push_back("red " + std::to_string(m.mSheet1Show) + std::to_string(m.mSheet2Show) +
                      std::to_string(m.mSheet3Show));
      if (m.updateSheetSelect) out.push_back("select " + std::to_string(m.mSelectedSheet));
      const auto& s1 = m.mSheet1InfoUpdateMsg;
      if (s1.updateAll) {
        std::string rows = "rows";
        // Only the first `mItemInfoNum` rows are valid. A row reads "100g:1x1000,0x0": target 100,
        // already got, 1000 of item 1 and an empty second slot.
        for (int i = 0; i < s1.mItemInfoNum; ++i) {
          const auto& r = s1.mItemInfos[static_cast<std::size_t>(i)];
          rows += " " + std::to_string(r.TargetMoney) + (r.IsGetted ? "g" : "") + ":" + std::to_string(r.ItemType1) +
                  "x" + std::to_string(r.ItemNum1) + "," + std::to_string(r.ItemType2) + "x" +
                  std::to_string(r.ItemNum2);
        }
        out.push_back(rows + " money " + std::to_string(s1.mCurMoney));
      }
      if (s1.updateItemInfo) out.push_back("row " + std::to_string(s1.mTargetMoney) + (s1.mIsGetted ? " got" : ""));
      const auto& s2 = m.mSheet2InfoUpdateMsg;
      if (s2.updateTypeSelected) out.push_back("gift " + std::to_string(s2.mSelectedShopID));
      if (s2.updateDayInfoState) out.push_back("days " + std::to_string(s2.mSelectedShopID));
    }
    mWnd->mSeen.clear();
    return out;
  }
  // Hands the message straight to the controller, as a press in the window would, so the result is
  // there when the call returns.
  void Send(int cmd, int arg1 = 0, int arg2 = 0) {
    Message m;
    m.major = static_cast<int>(EGameMsg::ChargeActivityWnd);
    m.cmd = cmd;
    m.arg1 = arg1;
    m.arg2 = arg2;
    Ctl().HandleMessage(&m);
  }
};

// The sheet asked for wins if its activity is open. Otherwise the choice falls to the accumulated
// charge, and to the daily gift if that is not open either.
TEST_F(ChargeControllerTest, OpensOnTheSheetTheOpenActivitiesAllow) {
  struct Case {
    const char* what;
    int asked;
    bool accumulative, daily;
    int sheet;
  };
  const Case cases[] = {
      {"daily asked, only accumulative", 2, true, false, 1},
      {"accumulative asked, only daily", 1, false, true, 2},
      {"sea god asked, both", 3, true, true, 1},
      {"sea god asked, only daily", 3, false, true, 2},
      {"daily asked, both", 2, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Closes the window of the case before and drops its calls, so every case starts from a hidden
    // window.
    Ctl().HideWnd();
    Take();
    Open(c.asked, Json(c.accumulative ? std::optional(Running()) : std::nullopt,
                       c.daily ? std::optional(Gifts()) : std::nullopt));
    EXPECT_EQ(Take(), (V{"waiting 1000 delayed", "waiting hidden", "charge shown", "sound open2"}));
    EXPECT_EQ(Ctl().mCurSheet, c.sheet);
    // The daily tab never has a red point here, because the only thing to claim is the 500 target.
    V pushes = {std::string("tabs ") + (c.accumulative ? "1" : "0") + (c.daily ? "1" : "0") + "0",
                std::string("red ") + (c.accumulative ? "1" : "0") + "00", "select " + std::to_string(c.sheet)};
    // The rows are pushed only for the sheet that is shown.
    if (c.sheet == 1) pushes.push_back("rows 100g:1x1000,0x0 500:2x5,3x1 1000:0x0,0x0 money 600");
    EXPECT_EQ(Pushes(), pushes);
  }
}

TEST_F(ChargeControllerTest, NothingOpenAnswersTheCallerAndShowsTheTip) {
  // Both activities are in the reply, but they start a day and a moment after now, so neither
  // counts as open.
  Open(1, Json(Accumulative(kNow + kDay, 1, 1), Daily(kNow + 5, {Pack(1, 100, 1)})), Into("opener"));
  // The caller is answered before the tip shows, and neither "charge shown" nor the opening sound
  // appears.
  EXPECT_EQ(Take(), (V{"waiting 1000 delayed", "waiting hidden", "opener{}", "tips 9401 2s"}));
  EXPECT_FALSE(mWnd->isShow());
  // A failed fetch reads the same way.
  Script(41, {5, ""});
  Ctl().ShowWnd(1, Into("opener"));
  // Waits for the tip and not for the cover, as the tip is the last step of this path.
  ASSERT_TRUE(RunUntil([&] { return Seen("tips 9401 2s"); }));
  EXPECT_FALSE(Ctl().mActivitysData);
  EXPECT_FALSE(mWnd->isShow());
}

TEST_F(ChargeControllerTest, TabsSwitchOnlyToAnotherSheet) {
  Open(1, Json(Running(), Gifts()));
  Pushes();
  // Sheet 1 is already shown, so nothing is redrawn.
  Send(ChargeActivityWnd::BUTTON_SHEETBTN, 1);
  EXPECT_EQ(Pushes(), V{});
  // A gift can be chosen while the other sheet is in front; the controller keeps the choice until
  // the tab changes.
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_TYPE, 2);
  EXPECT_EQ(Pushes(), V{"gift 2"});
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_TYPE, 2);  // the same gift again
  EXPECT_EQ(Pushes(), V{});
  Send(ChargeActivityWnd::BUTTON_SHEETBTN, 2);
  EXPECT_EQ(Pushes(), V{"select 2"});
  EXPECT_EQ(Ctl().mSheet2InfoType, 0);  // the gift is chosen again on the sheet
  // This is the gift chosen before the switch. It is pushed again only because the switch set the
  // choice back to 0.
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_TYPE, 2);
  EXPECT_EQ(Pushes(), V{"gift 2"});
  Send(ChargeActivityWnd::BUTTON_SHEETBTN, 1);
  EXPECT_EQ(Pushes(), (V{"select 1", "rows 100g:1x1000,0x0 500:2x5,3x1 1000:0x0,0x0 money 600"}));
  Send(1);  // ignored
  EXPECT_EQ(Pushes(), V{});
}

TEST_F(ChargeControllerTest, AClaimCreditsMarksTheRowAndRefreshesRedPoints) {
  Open(1, Json(Running(), std::nullopt));
  Take();
  Pushes();
  // Starts from an empty package, so the counts below are what the claim itself credited.
  Player().mRoleItemPackage.drDatas.clear();
  Script(2105, {0, R"({"TargetMoney":500,"Rewards":[{"ItemType":2,"ItemNum":5},{"ItemType":3,"ItemNum":1}]})"});
  Ctl().OnSheet1GetReward(500);
  ASSERT_TRUE(RunUntil([&] { return Seen("waiting hidden"); }));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "rewards [2x5,3x1]", "lobby red points", "waiting hidden"}));
  // After 500 is claimed nothing is left to claim: 1000 is above the 600 paid, so the red point
  // goes out.
  EXPECT_EQ(Pushes(), (V{"row 500 got", "red 000"}));
  EXPECT_EQ(Player().mRoleItemPackage.drDatas[2].lItemCount, 5);
  EXPECT_EQ(Player().mRoleItemPackage.drDatas[3].lItemCount, 1);
  const std::string body = Bodies().back();
  EXPECT_NE(body.find("\"TargetMoney\":500"), std::string::npos) << body;

  // The server marks the target it names, here another one; with an empty reward list no
  // popup shows, and 500 stays claimable.
  Ctl().mActivitysData->ChargeAccumulativeData->GettedTargetMoneys = std::vector<std::int64_t>{100};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Script(2105, {0, R"({"TargetMoney":501,"Rewards":[]})"});
    Ctl().OnSheet1GetReward(500);
    ASSERT_TRUE(RunUntil([&] { return Seen("waiting hidden"); }));
    EXPECT_EQ(Take(), (V{"waiting 100 delayed", "lobby red points", "waiting hidden"}));
    // 501 is the target of no row, so 500 stays open and the red point stays lit.
    EXPECT_EQ(Pushes(), (V{"row 501 got", "red 100"}));
    // A second success for the same target leaves one entry.
    EXPECT_EQ(*Ctl().mActivitysData->ChargeAccumulativeData->GettedTargetMoneys,
              (std::vector<std::int64_t>{100, 501}));
  }
  // Still the 5 from the first claim: an empty reward list credits nothing.
  EXPECT_EQ(Player().mRoleItemPackage.drDatas[2].lItemCount, 5);
}

TEST_F(ChargeControllerTest, UnclaimableOrFailedClaimsResync) {
  Open(1, Json(Running(), std::nullopt));
  Take();
  Pushes();
  // 1000 is out of reach: no claim goes out, the data is fetched and drawn again.
  Script(41, {0, Json(Running(), std::nullopt)});
  Ctl().OnSheet1GetReward(1000);
  ASSERT_TRUE(RunUntil([&] { return Seen("waiting hidden"); }));
  EXPECT_EQ(Requests(2105), 0);
  EXPECT_EQ(Requests(41), 2);
  // No cover was raised, since no claim was sent, but the answer to the fetch hides it all the
  // same. The window is not opened a second time and makes no sound.
  EXPECT_EQ(Take(), V{"waiting hidden"});
  EXPECT_EQ(Pushes(), (V{"tabs 100", "red 100", "select 1", "rows 100g:1x1000,0x0 500:2x5,3x1 1000:0x0,0x0 money 600"}));
  // Refused by the server: the cover stays until the re-sync's answer hides it.
  Script(2105, {7, ""});
  Script(41, {0, Json(Running(), std::nullopt)});
  Ctl().OnSheet1GetReward(500);
  ASSERT_TRUE(RunUntil([&] { return Seen("waiting hidden"); }));
  EXPECT_EQ(Requests(41), 3);
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden"}));
  // A refused claim must not mark its target as got.
  EXPECT_EQ(*Ctl().mActivitysData->ChargeAccumulativeData->GettedTargetMoneys, (std::vector<std::int64_t>{100}));
  // The same four pushes as after the first re-sync: tabs, red points, selection and rows.
  EXPECT_EQ(Pushes().size(), 4u);
  // Not shown: a claim does nothing.
  Ctl().HideWnd();
  Take();
  Ctl().OnSheet1GetReward(500);
  EXPECT_EQ(Take(), V{});
}

TEST_F(ChargeControllerTest, AClaimAnsweredAfterTheWindowClosedLeavesNoCover) {
  Open(1, Json(Running(), std::nullopt), Into("opener"));
  Take();
  Script(2105, {0, R"({"TargetMoney":500,"Rewards":[{"ItemType":2,"ItemNum":5}]})"});
  Ctl().OnSheet1GetReward(500);
  // Sent before the test runs the loop, so the window is closed by the time the claim's answer is
  // handled.
  Send(ChargeActivityWnd::BUTTON_CLOSE);
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "charge hidden", "sound close1", "opener{}"}));
  ASSERT_TRUE(RunUntil([&] { return Seen("waiting hidden"); }));
  // The cover belongs to the claim and not to the window, so it has to be taken down even now or
  // it would block the screen.
  EXPECT_EQ(Take(), V{"waiting hidden"});  // no popup for a closed window
  // The reward is still booked: the server paid it.
  EXPECT_EQ(Player().mRoleItemPackage.drDatas[2].lItemCount, 5);
  // The callback is kept: a second close answers it again.
  Ctl().OnClose();
  EXPECT_EQ(Take(), (V{"charge hidden", "sound close1", "opener{}"}));
}

// The opener must hear back once the shop is done and not when this window hides, so "opener{}" is
// missing from the first list.
TEST_F(ChargeControllerTest, GoChargeHandsTheCallbackToTheShop) {
  Open(1, Json(Running(), std::nullopt), Into("opener"));
  Take();
  Ctl().OnSheet1GotoCharge(1000);
  EXPECT_EQ(Take(), (V{"charge hidden", "shop 3+callback"}));
  // The shop's callback is the opener's own, handed over with the call.
  mShop->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), V{"opener{}"});
  Ctl().OnSheet1GotoCharge(1000);  // hidden: nothing
  EXPECT_EQ(Take(), V{});
}

TEST_F(ChargeControllerTest, EachFetchAnswersItsOwnCallerOnce) {
  Script(41, {0, Json(Running(), std::nullopt)});
  Script(41, {0, Json(std::nullopt, Gifts())});
  Ctl().GetActivitysData(Into("first"));
  Ctl().GetActivitysData(Into("second"));
  // Both fetches are under way, and the data stays empty until an answer arrives.
  EXPECT_FALSE(Ctl().mActivitysData);
  ASSERT_TRUE(RunUntil([&] { return Calls().size() >= 2; }));
  // Runs on for a while after both answers, so that a caller answered twice would show up.
  for (int k = 0; k < 10; ++k) Step();
  V calls = Take();
  // The two answers may arrive in either order, so they are sorted before the comparison.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (V{"first{true}", "second{true}"}));
  ASSERT_TRUE(Ctl().mActivitysData);
}

TEST_F(ChargeControllerTest, DailyGiftPurchaseReordersTrailingGold) {
  Open(2, Json(std::nullopt, Gifts()));
  // Gift 1 is selected while shop id 2 is bought below. The redraw must name the selected gift,
  // hence "days 1".
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_TYPE, 1);
  Take();
  Pushes();
  struct Case {
    std::vector<RewardItemBase> paid;
    std::string shown;
  };
  // Item 1 at the end of a longer list moves to second place: 7, 8, 9, 1 becomes 7, 1, 8, 9. In
  // any other position, or alone, it leaves the list as it was.
  const Case cases[] = {
      {{R(7, 1), R(1, 500)}, "easyup rewards [7x1,1x500]"},
      {{R(7, 1), R(8, 2), R(9, 3), R(1, 500)}, "easyup rewards [7x1,1x500,8x2,9x3]"},
      {{R(1, 500)}, "easyup rewards [1x500]"},
      {{R(1, 500), R(7, 1)}, "easyup rewards [1x500,7x1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Send(ChargeActivityWnd::BUTTON_SHEET2INFO_BUY, 2, 1);
    EXPECT_EQ(Take(), V{"chooser 2:11,12,13,14,15,16"});
    // Plays the player's choice of channel 3, which starts the payment.
    mChooser->mCallback(true, 3, GLOBAL::Params{});
    Take();  // the payment's own start: its sound and cover
    ASSERT_TRUE(CashPayDeal::mCallback);
    EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::DailyGift);
    EXPECT_EQ(CashPayDeal::mShopID, 2);
    EXPECT_EQ(CashPayDeal::mThirdPayType, 3);
    // Takes the payment's callback out and clears the slot before calling it, so the next round's
    // ASSERT finds a callback only if that round set one.
    GLOBAL::Callback pay = std::move(CashPayDeal::mCallback);
    CashPayDeal::mCallback = nullptr;
    pay(GLOBAL::Params{true, 13, 2, std::make_shared<std::vector<RewardItemBase>>(c.paid), 3});
    EXPECT_EQ(Take(), V{c.shown});
    EXPECT_EQ(Pushes(), V{"days 1"});
  }
  // Given up, or an empty list: no popup, the cards are redrawn.
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_BUY, 2, 1);
  EXPECT_EQ(Take(), V{"chooser 2:11,12,13,14,15,16"});
  mChooser->mCallback(true, 1, GLOBAL::Params{});
  Take();
  GLOBAL::Callback pay = std::move(CashPayDeal::mCallback);
  // Even a payment that was given up redraws the days, so the cards match the data again.
  pay(GLOBAL::Params{false});
  EXPECT_EQ(Take(), V{});
  EXPECT_EQ(Pushes(), V{"days 1"});
}

TEST_F(ChargeControllerTest, DailyGiftNotBuyableOrChooserClosedRedrawsTheDays) {
  // The last purchase of pack 1 was a moment ago, which rules out another one today; pack 2 can be
  // bought.
  Activitys_DailyGift g = Daily(kMidnight, {Pack(1, 99900, 7, 2, kNow - 1000), Pack(2, 199900, 7)});
  Open(2, Json(std::nullopt, g));
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_TYPE, 2);
  Take();
  Pushes();
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_BUY, 1, 2);  // bought today
  // No chooser opens for a pack that cannot be bought now; the push below only redraws the days of
  // the selected gift.
  EXPECT_EQ(Take(), V{});
  EXPECT_EQ(Pushes(), V{"days 2"});
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_BUY, 2, 1);
  mChooser->mCallback(false, 0, GLOBAL::Params{});
  EXPECT_EQ(Pushes(), V{"days 2"});
  Send(ChargeActivityWnd::BUTTON_SHEET2INFO_BUY, 2, 1);
  // A confirmed choice with channel 0 ends like a closed chooser: the days are redrawn and no
  // payment starts.
  mChooser->mCallback(true, 0, GLOBAL::Params{});  // no channel open
  EXPECT_EQ(Pushes(), V{"days 2"});
  EXPECT_FALSE(CashPayDeal::mCallback);
}

}  // namespace
}  // namespace viptest
