// The raffle's list window against the test server on the frame clock: what is listed and in
// which order, the polls of a due draw with the buttons blocked, the reveal of a winning
// number, the no-winner display, the last period leaving the list, and a preheat entry.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "popups/SysMessageWnd.h"
#include "vip/VIPWndController.h"
#include "testserver/LuckyTreasureServerFixture.h"

namespace testservertest {
namespace {

// Drives the raffle's list window with treasures placed on the test server and checks the entries,
// labels, polls and follow-up windows. A test sets times relative to Now(), passes the records on
// with Open or SetTreasures, and moves the frame clock with Step, StepFor or Until. Asked(n)
// counts requests, while LuckyCalls and LuckySounds log opened windows and sounds; Take returns a
// log and empties it, so it is drained before the action to be judged. The waits sit just before
// or just after a stage ends, so a changed display time means changing them together.
class RecVIP : public VIPWndController {
 public:
  // Logs the request instead of showing a window. The callback and the parameters are ignored, so
  // a test compares the level alone, as in "vip 3".
  void ShowWnd(int vipLevel, GLOBAL::Callback, GLOBAL::Params) override {
    LuckyCalls().calls.push_back("vip " + std::to_string(vipLevel));
  }
};

class LuckyTreasureListServerTest : public LuckyTreasureServerFixture {
 protected:
  LuckyTreasureListServerTest() : LuckyTreasureServerFixture("fishluckylist", "999LUCKYLIST") {}
};

TEST_F(LuckyTreasureListServerTest, NothingListableShowsAnEmptyListAndAnEmptyReplyShowsNothing) {
  // One finished by its draw type, one before its preheat, one timed treasure past its last period.
  auto other = Treasure(1, 2, Now() - kHour, 3);
  // Three hours ahead is too early to be listed, whereas the next test lists an opening one minute
  // ahead as a preheat entry.
  auto early = Treasure(2, 0, Now() + 3 * kHour, 3);
  auto over = Treasure(3, 1, Now() - kHour, 2, 2);
  Open({other, early, over});
  EXPECT_TRUE(Shows(std::string(kWnd) + "SupperScrollView/ScrollView"));
  EXPECT_FALSE(Shows(std::string(kWnd) + "SupperScrollView/Nothing"));
  // The reply held three records, so the scroll view stays up although no entry passes the filter.
  // The Nothing node depends on an empty reply, not on an empty screen.
  for (std::size_t i = 0; i < Wnd().mScrollItems.size(); ++i) EXPECT_FALSE(EntryShows(i)) << i;
  EXPECT_TRUE(LuckyTreasureWndController::Instance().IsShowEnterBtn()) << "the button does not look at times";

  LuckyTreasureWndController::Instance().OnClose();
  Open({});
  EXPECT_TRUE(Shows(std::string(kWnd) + "SupperScrollView/Nothing"));
  EXPECT_FALSE(Shows(std::string(kWnd) + "SupperScrollView/ScrollView"));
  EXPECT_FALSE(LuckyTreasureWndController::Instance().IsShowEnterBtn());
}

TEST_F(LuckyTreasureListServerTest, EntriesFollowTheReplyOrderSpacedBy356) {
  auto late = Treasure(7, 0, Now() - kHour, 3);
  auto soon = Treasure(8, 1, Now() - 2 * kHour, 3);
  auto preheat = Treasure(9, 0, Now() + kMinute, 3);
  Open({late, soon, preheat});
  ASSERT_GE(Wnd().mScrollItems.size(), 3u);
  // The first entry's own x is the base, so the check covers the spacing and not where the list
  // starts: x0, x0 + 356, x0 + 712.
  const float x0 = Entry(0).mGO->GetLocalPosition().x;
  // Sorting by opening time would give 8, 7, 9, since 8 opened an hour before 7.
  const std::vector<std::int64_t> ids = {7, 8, 9};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(EntryShows(i));
    ASSERT_TRUE(Entry(i).mData);
    EXPECT_EQ(Entry(i).mData->TreasureId, ids[i]);
    EXPECT_FLOAT_EQ(Entry(i).mGO->GetLocalPosition().x, x0 + 356.0f * static_cast<float>(i));
    EXPECT_EQ(Entry(i).mIcon->GetSpriteName(), "icon" + std::to_string(ids[i]));
  }
  // The prize, the price and the opening date of each.
  EXPECT_EQ(Text(Entry(0).mNameNum), "1,000");
  EXPECT_EQ(Text(Entry(0).mConsumeNum), "500");
  EXPECT_EQ(Text(Entry(2).mOpenTimeTips),
            GLOBAL::ToServerTime(Now() + kMinute).ToString("yyyy.MM.dd HH:mm") + " စတင္မည္");
  // Sold out by draw: the remaining counts; timed: the countdown and the sold count.
  EXPECT_TRUE(NodeShows(Entry(0).mLessCountNode));
  EXPECT_TRUE(NodeShows(Entry(0).mBar));
  EXPECT_EQ(Text(Entry(0).mBar_ShuZi), "0/10");
  EXPECT_EQ(Text(Entry(0).mLessCountNode_Num2), "10");
  EXPECT_TRUE(NodeShows(Entry(1).mOverTimeNode));
  EXPECT_TRUE(NodeShows(Entry(1).mBuyedCountNode));
  EXPECT_FALSE(NodeShows(Entry(1).mBar));
  // Its period ends an hour after the opening: 0 hours left rounds to minutes and seconds.
  EXPECT_EQ(Text(Entry(1).mOverTimeNode_Num1Label), " မိနစ္ ");
  EXPECT_EQ(Text(Entry(1).mOverTimeNode_Num2Label), " စကၠန႔္ ");
  // The row of the countdown is centred on 0 by its five widths.
  int sum = 0;
  for (const auto* l : {&Entry(1).mOverTimeNode_Num1, &Entry(1).mOverTimeNode_Num1Label, &Entry(1).mOverTimeNode_Num2,
                        &Entry(1).mOverTimeNode_Num2Label, &Entry(1).mOverTimeNode_LessLabel})
    sum += (*l)->GetWidth();
  // The minus sign applies before the integer division, which truncates toward zero: widths adding
  // up to 101 give -50, not -51. The window has to round the same way.
  EXPECT_FLOAT_EQ(Entry(1).mOverTimeNode_Num1->GetGameObject().GetLocalPosition().x, static_cast<float>(-sum / 2));
  EXPECT_EQ(Entry(1).mOverTimeNode_Num1Bg->GetWidth(), Entry(1).mOverTimeNode_Num1->GetWidth() + 10);
  // Draw orders, and the close button.
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), Wnd().depth() * 100);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), Wnd().depth() * 100 + 1);
  // Drops the sounds logged so far, so that the comparison below sees the close sound alone.
  LuckySounds().Take();
  EXPECT_TRUE(widgets::Click(std::string(kWnd) + "CloseBtn"));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{"close1"});
}

TEST_F(LuckyTreasureListServerTest, NoCodesOnSaleLeaveTheBarEmpty) {
  auto none = Treasure(45, 0, Now() - kHour, 3);
  // Sold over total is 0 / 0 here. A NaN equals nothing, so the check for 0.0f also fails if the
  // bar is fed by a plain float division.
  none.info.CodeCount = 0;
  Open({none});
  ASSERT_TRUE(EntryShows(0));
  EXPECT_FLOAT_EQ(Entry(0).mBar->GetValue(), 0.0f);
  EXPECT_EQ(Text(Entry(0).mBar_ShuZi), "0/0");
}

TEST_F(LuckyTreasureListServerTest, ADuePeriodPollsEverySecondWithTheButtonsBlockedUntilItIsDrawn) {
  auto due = Treasure(5, 1, Now() - 2 * kHour, 3);
  due.periods[0].endTime = Now() - kMinute;  // ended while the window was closed
  Open({due});
  ASSERT_TRUE(EntryShows(0));
  EXPECT_EQ(Entry(0).mResultShowStatu, LuckyTreasureWnd::RESULT_BLOCKED);
  // Counted after opening, which may already have polled, so the bounds below cover just these
  // five seconds.
  const std::size_t before = Asked(69).size();
  StepFor(5);
  // One poll a second after each answer (an answer takes a frame or two on loopback).
  EXPECT_GE(Asked(69).size(), before + 3);
  EXPECT_LE(Asked(69).size(), before + 5);
  EXPECT_EQ(Asked(69).back()["TreasureId"], 5);
  EXPECT_EQ(Asked(69).back()["Period"], 1);
  // The buttons and the entry do nothing meanwhile.
  LuckyCalls().Take();
  EXPECT_TRUE(widgets::Click(std::string(kWnd) + "RecordBtn"));
  EXPECT_TRUE(widgets::Click(std::string(kWnd) + "RuleBtn"));
  EXPECT_TRUE(widgets::Click(std::string(kItem)));
  EXPECT_FALSE(LuckyTreasureRuleWnd::Instance().isShow());
  // rfind from position 0 matches only at the start, so this is a prefix test: a late "detail
  // reply" line is allowed, while "detail 5/1" or "record" fails.
  for (const std::string& c : LuckyCalls().Take()) EXPECT_EQ(c.rfind("detail reply", 0), 0u) << c;

  // The draw is entered on the server only. The window has to learn of it through its own next
  // poll.
  ASSERT_TRUE(mServer.Web().EditTreasure(5, [](testserver::WebApi::Treasure& t) { Draw(t.periods[0], 44, 87654321); }));
  // The frame on which the answer lands varies, so whichever of the eight reveal steps is running
  // is accepted.
  ASSERT_TRUE(Until([&] { return Entry(0).mResultShowStatu >= 1 && Entry(0).mResultShowStatu <= 8; }));
  EXPECT_EQ(Entry(0).mStatu, LuckyTreasureWnd::STATU_DRAWN);
}

TEST_F(LuckyTreasureListServerTest, AWinningNumberIsRevealedDigitByDigitThenTheWinnerThenTheNextPeriod) {
  auto drawn = Treasure(6, 1, Now() - kHour / 2, 3);
  Draw(drawn.periods[0], 44, 1234, "Ann");
  Open({drawn});
  ASSERT_EQ(Entry(0).mResultShowStatu, 1);
  EXPECT_TRUE(NodeShows(Entry(0).mResultShow));
  EXPECT_FALSE(NodeShows(Entry(0).mConsumeNode));
  // Time since opening: 1.875 s is just before the first digit, 0.25 s more makes 2.125 s, and
  // seven steps of 1 s end at 9.125 s with the eighth digit up. Each look is an eighth of a second
  // past its digit.
  StepFor(1.875);
  EXPECT_EQ(Entry(0).mResultShowStatu, 1) << "the first digit comes after 2 s";
  // The number is padded on the left to eight digits, one for each label.
  const std::string expected = "00001234";
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    StepFor(k == 0 ? 0.25 : 1.0);
    // Earlier digits are read again at each step, so one that changes after its turn is caught.
    for (int j = 0; j <= k; ++j)
      EXPECT_EQ(Text(Entry(0).mResultShowNums[static_cast<std::size_t>(j)]), std::string(1, expected[static_cast<std::size_t>(j)]));
  }
  EXPECT_EQ(Digits(0), expected);
  EXPECT_EQ(Entry(0).mResultShowStatu, LuckyTreasureWnd::RESULT_NUMBER_SHOWN);
  // Entries, rule and record buttons wait while the number shows.
  LuckyCalls().Take();
  EXPECT_TRUE(widgets::Click(std::string(kWnd) + "RecordBtn"));
  EXPECT_TRUE(LuckyCalls().Take().empty());
  StepFor(10);
  EXPECT_FALSE(NodeShows(Entry(0).mResultShow));
  EXPECT_TRUE(NodeShows(Entry(0).mResultRoleShow));
  EXPECT_EQ(Text(Entry(0).mResultRoleShowName), "Ann");
  EXPECT_EQ(Entry(0).mResultRoleShowHeadIcon->GetSpriteName(), PlayerDataGLOBAL::GetHeadIcon(3));
  StepFor(10);
  // The next period, ending at the drawn one's NextPeriodEndTime; the cached record advanced.
  ASSERT_TRUE(Entry(0).mData);
  EXPECT_EQ(Entry(0).mData->Period, 2);
  EXPECT_EQ(Entry(0).mData->Type, 0);
  EXPECT_EQ(Entry(0).mData->EndTime, drawn.periods[1].endTime);
  EXPECT_EQ(LuckyTreasureWndController::Instance().LuckyTreasureData()->LuckyTreasureDatas[0]->Period, 2);
  EXPECT_EQ(Entry(0).mResultShowStatu, 0);
  EXPECT_TRUE(NodeShows(Entry(0).mOverTimeNode));
  EXPECT_TRUE(widgets::Click(std::string(kItem)));
  // The logged text is treasure id and period, so 6/2 shows that the click carries the new period
  // and that the entry reacts again.
  EXPECT_EQ(LuckyCalls().Take(), std::vector<std::string>{"detail 6/2"});
  EXPECT_TRUE(widgets::Click(std::string(kWnd) + "RecordBtn"));
  EXPECT_EQ(LuckyCalls().Take(), std::vector<std::string>{"record"});
}

TEST_F(LuckyTreasureListServerTest, ADrawWithoutAWinnerShowsTheNoWinnerNodeForFiveSecondsThenTheNextPeriod) {
  // Each case lacks one of the three things a winner needs: the player, the number or the nick.
  // One gap is enough for the no-winner display, even with the other two filled in.
  struct Case {
    std::int32_t winner;
    std::int64_t number;
    const char* nick;
  } cases[] = {{0, 1234, "Ann"}, {44, 0, "Ann"}, {44, 1234, ""}};
  std::int64_t id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(id);
    auto t = Treasure(++id, 1, Now() - kHour / 2, 3);
    Draw(t.periods[0], c.winner, c.number, c.nick);
    const std::int64_t end = t.periods[0].endTime;
    Open({t});
    EXPECT_TRUE(NodeShows(Entry(0).mDismissShow));
    EXPECT_FALSE(NodeShows(Entry(0).mResultShow));
    EXPECT_EQ(Entry(0).mResultShowStatu, LuckyTreasureWnd::RESULT_BLOCKED);
    // 4.75 s is inside the five-second display, and the 0.5 s that follows makes 5.25 s, just past
    // it.
    StepFor(4.75);
    EXPECT_TRUE(NodeShows(Entry(0).mDismissShow));
    StepFor(0.5);
    EXPECT_FALSE(NodeShows(Entry(0).mDismissShow));
    ASSERT_TRUE(Entry(0).mData);
    EXPECT_EQ(Entry(0).mData->Period, 2);
    EXPECT_EQ(Entry(0).mData->EndTime, end + 60 * kMinute) << "the old end plus one period";
    EXPECT_EQ(Entry(0).mResultShowStatu, 0);
    LuckyTreasureWndController::Instance().OnClose();
  }
}

TEST_F(LuckyTreasureListServerTest, AfterTheLastPeriodTheEntryLeavesAndTheLaterOnesCloseUp) {
  auto first = Treasure(31, 0, Now() - kHour, 3);
  // This treasure has two periods and is in its second, so the draw goes into periods[1] and no
  // period follows it.
  auto last = Treasure(32, 0, Now() - kHour, 2, 2);
  Draw(last.periods[1], 0, 0, "");
  auto third = Treasure(33, 0, Now() - kHour, 3);
  Open({first, last, third});
  const float x0 = Entry(0).mGO->GetLocalPosition().x;
  EXPECT_FLOAT_EQ(Entry(2).mGO->GetLocalPosition().x, x0 + 712);
  StepFor(5.25);
  EXPECT_FALSE(EntryShows(1));
  // The slot is emptied in place. Entry(2) keeps its index and only its x moves, from x0 + 712 to
  // x0 + 356, so index and position no longer match once an entry has left.
  EXPECT_FALSE(Entry(1).mData);
  EXPECT_EQ(Entry(1).mStatu, LuckyTreasureWnd::STATU_FREE);
  EXPECT_TRUE(EntryShows(2));
  EXPECT_FLOAT_EQ(Entry(0).mGO->GetLocalPosition().x, x0);
  EXPECT_FLOAT_EQ(Entry(2).mGO->GetLocalPosition().x, x0 + 356);
}

TEST_F(LuckyTreasureListServerTest, APreheatEntryAsksToWaitAndTurnsUnderwayAtItsOpening) {
  // Three seconds leave time for the checks and the click before the opening, and keep the wait
  // for it short.
  auto soon = Treasure(41, 0, Now() + 3000, 3);
  Open({soon});
  ASSERT_TRUE(EntryShows(0));
  EXPECT_EQ(Entry(0).mStatu, LuckyTreasureWnd::STATU_PREHEAT);
  EXPECT_TRUE(NodeShows(Entry(0).mUpcomingTips));
  EXPECT_TRUE(NodeShows(Entry(0).mOpenTimeTips));
  EXPECT_FALSE(NodeShows(Entry(0).mConsumeNode));
  EXPECT_TRUE(widgets::Click(std::string(kItem)));
  EXPECT_EQ(SysMessageWndController::Instance().mMsg.content, "မၾကာမီဖြင့္ေတာ့မည္၊ ခဏေစာင့္ပါ");
  EXPECT_TRUE(LuckyCalls().Take().empty()) << "no detail window";
  SysMessageWndController::Instance().HideWnd();
  // Waits on the clock and not on a number of frames; the Step after it lets the window notice
  // that the opening has passed.
  ASSERT_TRUE(Until([&] { return Now() >= soon.info.TurnOnTime; }));
  Step();
  EXPECT_EQ(Entry(0).mStatu, LuckyTreasureWnd::STATU_WAIT_POLL);
  EXPECT_FALSE(NodeShows(Entry(0).mUpcomingTips));
  EXPECT_TRUE(NodeShows(Entry(0).mConsumeNode));
  EXPECT_TRUE(NodeShows(Entry(0).mLessCountNode));
}

TEST_F(LuckyTreasureListServerTest, BelowTheVIPLimitTheBoxOffersTheVIPWindowInstead) {
  // The second argument is the VIP level the raffle asks for; the same 3 must come back in the
  // logged call.
  mServer.Web().SetTreasures({Treasure(51, 0, Now() - kHour, 3)}, 3);
  // The list is fetched without the window, because ShowWnd takes the VIP limit from the cached
  // list.
  bool done = false;
  LuckyTreasureWndController::Instance().GetLuckyTreasureData([&](const GLOBAL::Params&) { done = true; });
  ASSERT_TRUE(Until([&] { return done; }));
  const std::size_t asked = Asked(68).size();
  LuckyTreasureWndController::Instance().ShowWnd();
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(SysMessageWndController::Instance().IsAsking());
  StepFor(0.5);
  EXPECT_EQ(Asked(68).size(), asked) << "no new fetch";
  // Installed before the button is clicked, so that the call made by the box lands in the log.
  VIPWndController::Install<RecVIP>();
  LuckyCalls().Take();
  ASSERT_TRUE(ClickWhenShown("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  StepFor(0.25);
  EXPECT_EQ(LuckyCalls().Take(), std::vector<std::string>{"vip 3"});
  // Without a cached list nothing opens at all.
  SysMessageWndController::Instance().HideWnd();
  LuckyTreasureWndController::Instance().mGetLuckyTreasureData.reset();
  LuckyTreasureWndController::Instance().ShowWnd();
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(SysMessageWndController::Instance().IsAsking());
}

}  // namespace
}  // namespace testservertest
