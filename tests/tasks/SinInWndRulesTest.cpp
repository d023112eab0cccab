// The monthly sign-in's calendar rules and its day and chest signing, driven by clicks against
// a scripted web API on loopback, with a server zone of +06:30.

#include <gtest/gtest.h>

#include "game/SceneMain.h"
#include "tasks/SignIn7DayWnd.h"
#include "tasks/SignIn7DayWndController.h"
#include "tasks/SignInKit.h"

namespace signintest {
namespace {

// Box text expected once the month's catch-ups are used up, and also when no VIP row exists. It is
// compared whole, so any change in the shown text fails the tests.
const std::string kNoAllowance = "ျဖည့္ရန္ရက္အႀကိမ္ေရမလုံေလာက္ပါ၊ VIPအဆင့္ျမႇင့္လွ်င္ ျဖည့္ရန္ရက္အႀကိမ္ေရကိုတိုးေစႏိုင္တယ္ေနာ္!";
const std::string kShort = "စိန္နည္းေနသည္,  ေစ်းမွာသြားဝယ္မွာလား ";
std::string PriceText(int price) {
  return " ရက္ျဖည့္ရန္အတြက္စိန္ " + std::to_string(price) + " လိုအပ္သည္။ လုပ္မွာေသခ်ာလား?";
}

using SinInWndRulesTest = SignInTest;

// The day number counts calendar days of the server zone, not elapsed time. From the 3rd at 23:50
// to the 10th at 00:05 just six full days and 15 minutes pass, which would make day 7, yet the
// result is 10 - 3 + 1 = 8. Shortly before that midnight it is still 7.
TEST_F(SinInWndRulesTest, RegisteredOnTheThirdIsDayEightOnTheTenthWithOnlyDayOneCatchable) {
  PutSignIn(31);
  // Registered late on the 3rd (23:50 server time): the registration day is day 1 whatever the hours.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3, 23, 50);
  SetNow(2027, 3, 10, 0, 5);
  EXPECT_EQ(SinInWndController::CurDay(), 10);
  EXPECT_EQ(SinInWndController::CurDayNum(), 8);
  SetNow(2027, 3, 9, 23, 59);
  EXPECT_EQ(SinInWndController::CurDayNum(), 7);
  SetNow(2027, 3, 10, 0, 5);
  Open();

  EXPECT_EQ(ShownCells(), 31);
  EXPECT_EQ(Marks(1), "CRL");
  for (int d = 2; d <= 9; ++d) EXPECT_EQ(Marks(d), "CM") << d;
  EXPECT_EQ(Marks(10), "L");
  EXPECT_EQ(Marks(11), "M");
  // Day 2 is missed but not the earliest: refresh only, no box, no request.
  ASSERT_TRUE(ClickCell(2));
  EXPECT_EQ(MessageBoxText(), "");
  EXPECT_TRUE(SignInRequests().empty());
  // A future day: nothing either.
  ASSERT_TRUE(ClickCell(12));
  EXPECT_TRUE(SignInRequests().empty());
}

// The table holds 31 day rows in every case, so the calendar itself must cut them to the month's
// length, 29 in February 2028 and 28 in February 2027. The chest's day count of 0 stands for every
// day of that month.
TEST_F(SinInWndRulesTest, MonthLengthBoundsCellsAndTheEveryDayChest) {
  struct Case {
    int year, month, days;
  } cases[] = {{2027, 4, 30}, {2028, 2, 29}, {2027, 2, 28}, {2027, 1, 31}};
  for (const Case& c : cases) {
    PutSignIn(31, {0});
    SetNow(c.year, c.month, 1);
    Open();
    EXPECT_EQ(ShownCells(), c.days) << c.month;
    Month().iDaySignedIDs.clear();
    // One day short, such as 29 of 30 in April, must not open the chest; adding the last day's id
    // does.
    for (int d = 1; d < c.days; ++d) Month().iDaySignedIDs.push_back(100 + d);
    EXPECT_FALSE(SinInWndController::MonthCumulativeIsCanget(150)) << c.month;
    Month().iDaySignedIDs.push_back(100 + c.days);
    EXPECT_TRUE(SinInWndController::MonthCumulativeIsCanget(150)) << c.month;
    // A chest already claimed, and an id without a row, are both refused even with the whole month
    // signed.
    Month().iCumulativeSignedIDs = {150};
    EXPECT_FALSE(SinInWndController::MonthCumulativeIsCanget(150));
    EXPECT_FALSE(SinInWndController::MonthCumulativeIsCanget(999));
    Month() = RoleMonthSignIn{};
    Controller().OnClose();
  }
}

TEST_F(SinInWndRulesTest, TodaySignMirrorsCountersRewardsAndRefreshes) {
  PutSignIn(31);
  SetNow(2027, 3, 10);
  Open();
  Calls().clear();
  // The answer is queued before the click that sends the request. Id 110 is the row of day 10, as
  // day ids are 100 plus the day.
  ReplySignIn(110, {{1, 500, false}});
  ASSERT_TRUE(ClickCell(10));
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(Answered());
  ASSERT_EQ(SignInRequests().size(), 1u);
  EXPECT_EQ(SignInRequests()[0], (json{{"SignInType", 3}, {"SignInID", 110}}));
  EXPECT_EQ(Month().iDaySignedIDs, std::vector<std::int32_t>({110}));
  EXPECT_EQ(Task().lDaySignin, 1);
  EXPECT_EQ(Task().lSignin, 1);
  // Signing today is no catch-up, so this counter stays at 0 while both sign-in counters rise.
  EXPECT_EQ(Month().iRetroactivedCount, 0);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 500);
  // The sender's red-point refresh runs first; then the popup and the lobby's refresh.
  ASSERT_GE(Calls().size(), 2u);
  EXPECT_EQ(Strings(Calls().end() - 2, Calls().end()), (Strings{"Rewards 1x500", "Main.RefreshBase"}));
  EXPECT_EQ(Marks(10), "CSM");
  EXPECT_EQ(Wnd().mTotalSignInDays->GetText(), "[i][b]1/31[/b][/i]");
  // Signed: a second click only refreshes.
  ASSERT_TRUE(ClickCell(10));
  EXPECT_EQ(SignInRequests().size(), 1u);
}

TEST_F(SinInWndRulesTest, ARefusedReplyChangesNothing) {
  PutSignIn(31);
  SetNow(2027, 3, 10);
  Open();
  ReplyError(2000003001);
  ASSERT_TRUE(ClickCell(10));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(Month().iDaySignedIDs.empty());
  EXPECT_EQ(Task().lDaySignin, 0);
  EXPECT_EQ(Marks(10), "L");
}

// The price is the first price plus the catch-ups already made times the increase: 10 + 0 x 5, 10
// + 1 x 5, 10 + 2 x 5. The balance therefore runs 100, 90, 75, 55, and the allowance of 3 is then
// spent.
TEST_F(SinInWndRulesTest, CatchUpsCostFirstPlusCountTimesAddThenTheVIPBox) {
  PutSignIn(31);
  SetNow(2027, 3, 10);
  PlayerDataGLOBAL::SetItemNum(2, 100);
  Open();
  const int prices[] = {10, 15, 20};
  std::int64_t left = 100;
  for (int k = 0; k < 3; ++k) {
    const int day = k + 1;
    ASSERT_TRUE(ClickCell(day));
    EXPECT_EQ(MessageBoxText(), PriceText(prices[k]));
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), left) << "nothing is taken before the reply";
    ReplySignIn(100 + day);
    ASSERT_TRUE(MessageOK());
    ASSERT_TRUE(Answered());
    left -= prices[k];
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), left);
    EXPECT_EQ(Month().iRetroactivedCount, k + 1);
  }
  EXPECT_EQ(Task().lDaySignin, 3);
  EXPECT_EQ(Wnd().mRetroactiveDays->GetText(), "[i][b]0[/b][/i]");
  // Day 4 keeps its catch-up mark with no allowance left, so the mark follows the calendar and the
  // click does the refusing.
  EXPECT_EQ(Marks(4), "CRL");
  Calls().clear();
  ASSERT_TRUE(ClickCell(4));
  EXPECT_EQ(MessageBoxText(), kNoAllowance);
  ASSERT_TRUE(MessageOK());
  ASSERT_FALSE(Calls().empty());
  EXPECT_EQ(Calls().back(), "VIP 1");
  EXPECT_EQ(SignInRequests().size(), 3u);
}

TEST_F(SinInWndRulesTest, PriceZeroTakesNothingButUsesTheAllowance) {
  PutSignIn(31);
  // Allowance 2, paid in item 2, with first price and increase both 0. The confirming box still
  // appears with a price of 0, the balance of 5 stays, and one catch-up is counted.
  PutVIP(2, 2, 0, 0);
  SetNow(2027, 3, 10);
  PlayerDataGLOBAL::SetItemNum(2, 5);
  Open();
  ASSERT_TRUE(ClickCell(1));
  EXPECT_EQ(MessageBoxText(), PriceText(0));
  ReplySignIn(101);
  ASSERT_TRUE(MessageOK());
  ASSERT_TRUE(Answered());
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 5);
  EXPECT_EQ(Month().iRetroactivedCount, 1);
}

// The price is worked out from the VIP table when the reply arrives, not kept from the click. The
// table must be emptied after OK has sent the request and before Answered runs the frames that
// handle the reply.
TEST_F(SinInWndRulesTest, AReplyFindingNoVIPRowTakesNothingButCountsTheSign) {
  PutSignIn(31);
  SetNow(2027, 3, 10);
  PlayerDataGLOBAL::SetItemNum(2, 100);
  Open();
  ASSERT_TRUE(ClickCell(1));
  ReplySignIn(101);
  ASSERT_TRUE(MessageOK());
  PutVIPRows({});  // the VIP table changed while the request travelled
  ASSERT_TRUE(Answered());
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 100);
  EXPECT_EQ(Month().iRetroactivedCount, 1);
  EXPECT_EQ(Month().iDaySignedIDs, std::vector<std::int32_t>({101}));
}

TEST_F(SinInWndRulesTest, ShortOfDiamondsOffersTheShopAndSendsNothing) {
  PutSignIn(31);
  SetNow(2027, 3, 10);
  // Nine is one short of the first price of 10. The shortage shows only after the price box is
  // accepted, so two boxes follow each other and each needs its own OK.
  PlayerDataGLOBAL::SetItemNum(2, 9);
  Open();
  ASSERT_TRUE(ClickCell(1));
  ASSERT_TRUE(MessageOK());
  RunUntil([this] { return MessageBoxText() == kShort; });
  EXPECT_EQ(MessageBoxText(), kShort);
  Calls().clear();
  ASSERT_TRUE(MessageOK());
  EXPECT_EQ(Calls(), (Strings{"Shop 3"}));
  EXPECT_TRUE(SignInRequests().empty());
  EXPECT_TRUE(Wnd().isShow());
}

TEST_F(SinInWndRulesTest, NoVIPRowMeansNoAllowance) {
  PutSignIn(31);
  PutVIPRows({});
  SetNow(2027, 3, 10);
  Open();
  EXPECT_EQ(SinInWndController::MonthRestroactiveDays(), 0);
  ASSERT_TRUE(ClickCell(1));
  EXPECT_EQ(MessageBoxText(), kNoAllowance);
}

TEST_F(SinInWndRulesTest, ADayWithoutARowBlocksLaterCatchUps) {
  PutSignIn(31, {7, 0}, {2});
  SetNow(2027, 3, 10);
  Month().iDaySignedIDs = {101};
  Open();
  // Day 3's row is the first unsigned row shown, but day 2 (no row) is the earliest unsigned day.
  EXPECT_EQ(Marks(3), "CRL");
  ASSERT_TRUE(ClickCell(3));
  EXPECT_EQ(MessageBoxText(), "");
  EXPECT_TRUE(SignInRequests().empty());
}

TEST_F(SinInWndRulesTest, AMonthChangeWhileOpenEmptiesTheMonthOnTheNextClick) {
  PutSignIn(31);
  SetNow(2027, 3, 31, 23, 58);
  // If these ids outlived the month, day 1 would count as signed and the click would send nothing.
  // The request for 101 at the end shows that March was dropped first.
  Month().iDaySignedIDs = {101, 102, 103};
  Month().iCumulativeSignedIDs = {150};
  Month().iRetroactivedCount = 3;
  Open();
  EXPECT_EQ(Marks(1), "CSM");
  // Past midnight of the server zone: April 1st. The click judges against the new month.
  SceneMain::Instance()->SetServerTimeStamp(ServerMs(2027, 4, 1, 0, 1));
  ReplySignIn(101);
  ASSERT_TRUE(ClickCell(1));
  EXPECT_TRUE(Month().iCumulativeSignedIDs.empty());
  EXPECT_EQ(Month().iRetroactivedCount, 0);
  ASSERT_TRUE(Answered());
  ASSERT_EQ(SignInRequests().size(), 1u);
  EXPECT_EQ(SignInRequests()[0]["SignInID"], 101);
  EXPECT_EQ(Month().iDaySignedIDs, std::vector<std::int32_t>({101}));
  EXPECT_EQ(ShownCells(), 30);
}

TEST_F(SinInWndRulesTest, RedPointInBothRegimes) {
  // Types 1 and 2 are the days and chests of the first seven days, types 3 and 4 those of the
  // month. Chest 11 needs 3 signed days and chest 150 needs 2, and PutRows loads them all
  // together.
  std::vector<ZR_SigninConfig> rows;
  auto row = [&](int id, int type, int day) {
    ZR_SigninConfig r;
    r.SignInID = id;
    r.SignInType = type;
    r.DayNum = day;
    rows.push_back(r);
  };
  for (int d = 1; d <= 7; ++d) row(d, 1, d);
  row(11, 2, 3);
  for (int d = 1; d <= 31; ++d) row(100 + d, 3, d);
  row(150, 4, 2);
  PutRows(rows);
  PlayerData& p = *PlayerDataGLOBAL::mPlayerData;
  p.mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 1);
  SetNow(2027, 3, 3);  // day number 3
  EXPECT_TRUE(Controller().CheckRedPoint());
  p.mRoleSevenDaySignIn.iDaySignedIDs = {1, 2, 3};
  EXPECT_TRUE(Controller().CheckRedPoint()) << "the chest for 3 days";
  p.mRoleSevenDaySignIn.iCumulativeSignedIDs = {11};
  EXPECT_FALSE(Controller().CheckRedPoint());
  SetNow(2027, 3, 10);  // day number 10: the month
  EXPECT_TRUE(Controller().CheckRedPoint());
  p.mRoleMonthSignIn.iDaySignedIDs = {110};
  EXPECT_FALSE(Controller().CheckRedPoint()) << "missed days never light it";
  p.mRoleMonthSignIn.iDaySignedIDs = {110, 101};
  EXPECT_TRUE(Controller().CheckRedPoint()) << "the chest for 2 days";
  p.mRoleMonthSignIn.iCumulativeSignedIDs = {150};
  EXPECT_FALSE(Controller().CheckRedPoint());
}

TEST_F(SinInWndRulesTest, SevenDayEntryOpensTheMonthFromDayEight) {
  PutSignIn(31);
  // Registered on the 3rd, the 9th is day 7 and the 10th is day 8, the first that belongs to the
  // month window.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = ServerMs(2027, 3, 3);
  SetNow(2027, 3, 9);
  SignIn7DayWndController::Instance().ShowWnd(nullptr);
  EXPECT_FALSE(Wnd().isShow());
  // Day 7 is still the seven-day window's.
  EXPECT_TRUE(SignIn7DayWnd::Instance().isShow());
  SignIn7DayWndController::Instance().HideWnd();
  Calls().clear();
  SetNow(2027, 3, 10);
  // The seven-day entry hands its callback on to the month window, whose close button must run it
  // exactly once.
  int closed = 0;
  SignIn7DayWndController::Instance().ShowWnd([&](const GLOBAL::Params&) { ++closed; });
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
  ASSERT_TRUE(Click("SinInWnd/AniMove/CloseBtn"));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(closed, 1);
  Calls().clear();
  Open();
  ASSERT_TRUE(RunUntil([this] { return Wnd().isOpened(); }));
  ASSERT_TRUE(Click("SinInWnd/AniMove/CloseBtn"));
  EXPECT_EQ(Calls(), (Strings{"sound open2", "sound close1"}));
}

}  // namespace
}  // namespace signintest
