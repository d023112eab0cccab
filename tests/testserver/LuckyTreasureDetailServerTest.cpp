// The raffle's detail window against the test server on the frame clock: the period sheet,
// the count picker and its caps, buying with its confirmation, closing on a drawn period, the
// countdown, the history sheet, and replies for another period.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "rewards/LuckyTreasureMyCodeWnd.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "testserver/LuckyTreasureServerFixture.h"

namespace testservertest {
namespace {

// Logs the text without its show time, unlike the entries of a recorder that also writes the
// seconds.
class DetailTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float, const std::string& content) override {
    LuckyCalls().calls.push_back("tips " + content);
  }
};
// Records the popup that appears when the player is short of the item. The type goes into the
// entry, so a test can match "role tips 1 " without knowing the text.
class DetailRoleTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    LuckyCalls().calls.push_back("role tips " + std::to_string(type) + " " + content);
  }
};

class LuckyTreasureDetailServerTest : public LuckyTreasureServerFixture {
 protected:
  static constexpr const char* kS1 = "LuckyTreasureDetailWnd/AniObj/Sheet1Panel/";
  LuckyTreasureDetailServerTest() : LuckyTreasureServerFixture("fishluckydetail", "999LUCKYDETAIL") {}
  void SetUp() override {
    LuckyTreasureServerFixture::SetUp();
    if (HasFatalFailure()) return;
    // The window's own controller is put in place here, so period replies fill the real sheet that
    // the tests read by label path.
    LuckyTreasureDetailWndController::Install<LuckyTreasureDetailWndController>();
    SystemTipsWndController::Install<DetailTips>();
    RoleInfoTipsWndController::Install<DetailRoleTips>();
  }
  void TearDown() override {
    // The window is hidden while the base fixture is still up. The instance check covers a SetUp
    // that returned before the controller was installed.
    if (LuckyTreasureDetailWndController::HasInstance()) LuckyTreasureDetailWndController::Instance().HideWnd();
    LuckyTreasureServerFixture::TearDown();
  }
  static LuckyTreasureDetailWndController& Ctl() { return LuckyTreasureDetailWndController::Instance(); }
  static LuckyTreasureDetailWnd::Sheet1Panel& Sheet1() { return Ctl().mWindow->mSheet1Panel; }
  // Opens the window and waits for its first accepted period reply.
  void OpenDetail(std::int64_t id, std::int32_t period) {
    // Both halves of the wait are needed: the request count ties it to this opening, and mData
    // shows that a reply was accepted and not just asked for.
    const std::size_t asked = Asked(69).size();
    Ctl().ShowWnd(id, period);
    ASSERT_TRUE(Until([&] { return Asked(69).size() > asked && Sheet1().mData.has_value(); })) << widgets::DumpTree();
  }
  std::string S1(const std::string& path) { return Label(std::string(kS1) + path); }
  // Zero times does nothing, which the cases with no presses of a button rely on. A failed click
  // ends this helper and reports how many went through before it.
  void Click(const std::string& path, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(widgets::Click(std::string(kS1) + path)) << path << " " << i;
  }
};

TEST_F(LuckyTreasureDetailServerTest, TheFirstReplyFillsThePeriodSheet) {
  // The last argument makes two periods, so the treasure stands at period 2 of 3, and the index 1
  // used below is that current period.
  auto t = Treasure(61, 0, Now() - kHour, 3, 2);
  t.remark = "A golden cup";
  t.periods[1].sold = 4;
  t.periods[1].codes[GLOBAL::GetMachineID()] = {10000001, 10000002};
  mServer.Web().SetTreasures({t});
  // Throws away what the set-up has logged, so the next check sees the window's own sound alone.
  LuckySounds().Take();
  Ctl().ShowWnd(61, 2);
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{"open2"});
  // Checked before any frame runs, when no reply can have been handled yet.
  EXPECT_FALSE(Shows("LuckyTreasureDetailWnd/AniObj")) << "no content before the reply";
  ASSERT_TRUE(Until([&] { return Sheet1().mData.has_value(); }));
  EXPECT_TRUE(Shows("LuckyTreasureDetailWnd/AniObj"));
  EXPECT_EQ(Asked(69).back(), (WebJson{{"TreasureId", 61}, {"Period", 2}}));
  EXPECT_EQ(S1("Name"), "1000 " + ZR_ItemTypeConfigManager::GetItemName(2, false, false).value_or(""));
  EXPECT_EQ(S1("Period"), "[အသုတ္ 2/3]");
  EXPECT_EQ(S1("RewardTips"), "A golden cup");
  // The label counts the player's own codes in this period, two here, not the four sold in all.
  EXPECT_EQ(S1("BuyedInfoBtn/Label"), "2");
  // Draw type 0 is decided by codes sold, so it shows the remaining count and the bar; the
  // countdown belongs to timed draws.
  EXPECT_TRUE(Shows(std::string(kS1) + "Type0LessCountNode"));
  EXPECT_FALSE(Shows(std::string(kS1) + "Type1OverTimeNode"));
  EXPECT_EQ(S1("Type0LessCountNode/Num1"), "4");
  // With 4 of 10 codes sold, 6 are left and the bar stands at 4 / 10 = 0.4.
  EXPECT_EQ(S1("Type0LessCountNode/Num2"), "6");
  EXPECT_EQ(S1("Type0Bar/ShuZi"), "4/10");
  EXPECT_FLOAT_EQ(Sheet1().mType0Bar->GetValue(), 0.4f);
  // The picker starts at 1, so the cost shown is the price of one code, 500.
  EXPECT_EQ(S1("ExchangeNum/ShuZi"), "1");
  EXPECT_EQ(S1("BuyBtn/ConsumeNum"), "500");
  // The my-codes button opens the player's codes of this period.
  LuckyTreasureMyCodeWndController::Instance();
  Click("BuyedInfoBtn");
  EXPECT_TRUE(LuckyTreasureMyCodeWnd::Instance().isShow());
  LuckyTreasureMyCodeWndController::Instance().HideWnd();
}

TEST_F(LuckyTreasureDetailServerTest, TheCountPickerCapsAtTheRemainingCodesAndAtNinetyNine) {
  // Counts start at 1: 19 fives and one give 1 + 95 + 1 = 97. Draw type 0 caps at the remaining
  // codes, so 1 + 5 becomes 3 when 7 of 10 are sold, but never drops below 1, even with 12 sold of
  // 10. A timed draw ignores the remaining 8 and stops at 99.
  struct Case {
    const char* name;
    std::uint8_t drawType;
    std::int32_t codes, sold;
    int fives, ones;  // AddFiveBtn presses, then AddBtn presses
    const char* shown;
  } cases[] = {
      {"sold out shows 1", 0, 10, 10, 1, 0, "1"},
      {"more sold than codes shows 1", 0, 10, 12, 0, 1, "1"},
      {"three remaining cap at 3", 0, 10, 7, 1, 0, "3"},
      {"97", 0, 200, 0, 19, 1, "97"},
      {"a timed draw goes to 99 with few sold", 1, 10, 2, 25, 0, "99"},
  };
  std::int64_t id = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new id for each case, so nothing kept for an earlier treasure can pass for this one's
    // reply.
    auto t = Treasure(++id, c.drawType, Now() - kHour / 2, 3);
    t.info.CodeCount = c.codes;
    t.periods[0].sold = c.sold;
    mServer.Web().SetTreasures({t});
    OpenDetail(id, 1);
    Click("AddFiveBtn", c.fives);
    Click("AddBtn", c.ones);
    EXPECT_EQ(S1("ExchangeNum/ShuZi"), c.shown);
    // The cost must follow the capped count, not the number of presses: 3 shown means 1500.
    EXPECT_EQ(S1("BuyBtn/ConsumeNum"), std::to_string(500 * std::stoi(c.shown)));
    if (std::string(c.shown) == "97") {
      Click("AddFiveBtn");
      // 97 + 5 would be 102. The step is cut to 99 and not refused, which would leave 97.
      EXPECT_EQ(S1("ExchangeNum/ShuZi"), "99") << "97 and five more";
    }
    // From 99 the count reaches 1 after 98 presses. The others still find the button clickable and
    // leave the count at 1.
    Click("SubBtn", 100);
    EXPECT_EQ(S1("ExchangeNum/ShuZi"), "1");
    Ctl().HideWnd();
  }
}

TEST_F(LuckyTreasureDetailServerTest, AHostilePriceHoldsTheShownCostAtTheLimit) {
  auto t = Treasure(75, 1, Now() - kHour / 2, 3);
  // Two presses make the count 3, and three times half the maximum does not fit in 64 bits. The
  // label must hold at the maximum instead of turning negative.
  t.info.BuyPropsNum = std::numeric_limits<std::int64_t>::max() / 2;
  mServer.Web().SetTreasures({t});
  OpenDetail(75, 1);
  Click("AddBtn", 2);
  EXPECT_EQ(S1("BuyBtn/ConsumeNum"), std::to_string(std::numeric_limits<std::int64_t>::max()));
  ASSERT_TRUE(widgets::Click(std::string(kS1) + "BuyBtn"));
  // The confirmation writes the same held cost with thousands separators. It appears without
  // regard to what the player owns, because that is checked after the OK.
  EXPECT_NE(SysMessageWndController::Instance().mMsg.content.find("9,223,372,036,854,775,807"), std::string::npos);
}

TEST_F(LuckyTreasureDetailServerTest, TheWindowPlaysItsSoundsOrdersItsPanelsAndAsksWithTheCover) {
  mServer.Web().SetTreasures({Treasure(76, 0, Now() - kHour / 2, 3)});
  LuckySounds().Take();
  OpenDetail(76, 1);
  // Opening the window sends its first request with the cover switched on, and the controller
  // keeps that choice.
  EXPECT_TRUE(LuckyTreasureWndController::Instance().mGetLuckyTreasureNowDataShowCover);
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{"open2"});
  // The next poll comes 1 to 9 s after the accepted reply.
  const std::size_t asked = Asked(69).size();
  // 0.75 s is shorter than the shortest polling delay, so a request in this span would mean that
  // the window polls too early.
  StepFor(0.75);
  EXPECT_EQ(Asked(69).size(), asked);
  ASSERT_TRUE(Until([&] { return Asked(69).size() > asked; }));
  EXPECT_LE(Sheet1().mStatuTime - engine::Time::time(), 14.0);
  LuckyTreasureDetailWnd& w = *Ctl().mWindow;
  // The window's two panels take neighbouring orders within its depth's block of 100: at depth 5
  // they are 500 and 501.
  EXPECT_EQ(w.mResetDepth1->GetSortingOrder(), w.depth() * 100);
  EXPECT_EQ(w.mResetDepth2->GetSortingOrder(), w.depth() * 100 + 1);
  EXPECT_TRUE(widgets::Click("LuckyTreasureDetailWnd/CloseBtn"));
  EXPECT_FALSE(w.isShow());
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{"close1"});
}

TEST_F(LuckyTreasureDetailServerTest, BuyingAsksFirstThenBetsAndAsksThePeriodAgain) {
  auto t = Treasure(81, 0, Now() - kHour / 2, 3);
  mServer.Web().SetTreasures({t});
  // The server's account and the client's count are both set to 100000: the client checks its own
  // before it sends, the server takes the price from the account.
  ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [](testserver::WebApi::Account& a) {
    a.player.mRoleItemPackage.drDatas[1].iItemType = 1;
    a.player.mRoleItemPackage.drDatas[1].lItemCount = 100000;
  }));
  PlayerDataGLOBAL::SetItemNum(1, 100000);
  OpenDetail(81, 1);
  Click("AddBtn", 2);
  ASSERT_TRUE(widgets::Click(std::string(kS1) + "BuyBtn"));
  const std::string item = ZR_ItemTypeConfigManager::GetItemName(1, false, false).value_or("");
  // Three codes at 500 make 1500, written as "1,500" directly before the item's name.
  EXPECT_EQ(SysMessageWndController::Instance().mMsg.content,
            "3 ရတနာကုဒ္ကို ဝယ္ရန္1,500" + item + " ကို သုံးစြဲပါမည္၊ ဤလုပ္ေဆာင္ခ်က္ကို အတည္ျပဳပါသလား။");
  // Pressing the buy button alone sends nothing; the bet waits for the OK.
  EXPECT_TRUE(Asked(74).empty());
  // Counted before the OK, so that the period request following the bet can be told from the ones
  // before it.
  const std::size_t asked69 = Asked(69).size();
  ASSERT_TRUE(ClickWhenShown("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  ASSERT_TRUE(Until([&] { return Asked(74).size() == 1 && Asked(69).size() > asked69; }));
  EXPECT_EQ(Asked(74)[0], (WebJson{{"TreasureId", 81}, {"Period", 1}, {"BetNumber", 3}}));
  // The wait above saw the repeated period request reach the server. This one waits for its reply,
  // which brings the new number of bought codes into the sheet.
  ASSERT_TRUE(Until([&] { return Sheet1().mData && Sheet1().mData->BuyNumber == 3; }));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 100000 - 1500);
  EXPECT_EQ(S1("BuyedInfoBtn/Label"), "3");

  // Short of the item: the tips popup, nothing sent.
  PlayerDataGLOBAL::SetItemNum(1, 10);
  LuckyCalls().Take();
  // The box of the first purchase must be gone, or the next click on OK could hit it instead of
  // the new question.
  ASSERT_TRUE(Until([] { return !SysMessageWndController::Instance().mWindow->isShow(); }))
      << SysMessageWndController::Instance().mMsg.content;
  Click("BuyBtn");
  ASSERT_TRUE(ClickWhenShown("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  // Gives a request that should not be sent the time to reach the server before the count is
  // checked.
  StepFor(0.25);
  const std::vector<std::string> calls = LuckyCalls().Take();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("role tips 1 ", 0), 0u) << calls[0];
  // The server's account was not lowered, so this refusal comes from the client: the bet is
  // stopped before it is sent.
  EXPECT_EQ(Asked(74).size(), 1u);
}

TEST_F(LuckyTreasureDetailServerTest, ASoldOutPeriodRefusesBeforeTheConfirmation) {
  for (std::uint8_t drawType : {0, 1}) {
    auto t = Treasure(90 + drawType, drawType, Now() - kHour / 2, 3);
    // Equal to the treasure's 10 codes, so none are left. The refusal holds for the timed draw
    // too, although its picker does not look at the remaining codes.
    t.periods[0].sold = 10;
    mServer.Web().SetTreasures({t});
    OpenDetail(t.info.TreasureId, 1);
    LuckyCalls().Take();
    ASSERT_TRUE(widgets::Click(std::string(kS1) + "BuyBtn"));
    EXPECT_EQ(LuckyCalls().Take(), std::vector<std::string>{"tips လက္ရွိ ရတနာကုဒ္ ကုန္သြားပါၿပီ"});
    // The tip replaces the question, so there is no box whose OK could still send a bet.
    EXPECT_FALSE(SysMessageWndController::Instance().IsAsking());
    Ctl().HideWnd();
  }
}

TEST_F(LuckyTreasureDetailServerTest, ADrawnOrLapsedPeriodClosesTheWindowAlsoOnTheFirstReply) {
  for (std::uint8_t type : {1, 2}) {
    SCOPED_TRACE(type);
    auto t = Treasure(100 + type, 1, Now() - kHour / 2, 3);
    t.periods[0].type = type;
    mServer.Web().SetTreasures({t});
    const std::size_t asked = Asked(69).size();
    Ctl().ShowWnd(t.info.TreasureId, 1);
    // The request count is part of the condition because a window that is not on show would
    // otherwise satisfy it before this opening has asked anything.
    ASSERT_TRUE(Until([&] { return Asked(69).size() > asked && !Ctl().mWindow->isShow(); }));
    // The reply that closes the window is not kept, so no period data is left for a later opening
    // to find.
    EXPECT_FALSE(Sheet1().mData);
  }
  // Open, then drawn while polling: the next poll closes it.
  auto t = Treasure(105, 1, Now() - kHour / 2, 3);
  mServer.Web().SetTreasures({t});
  OpenDetail(105, 1);
  // Changes the period at the server only. The open window learns of it from its own polling, with
  // no further call by the test.
  ASSERT_TRUE(mServer.Web().EditTreasure(105, [](testserver::WebApi::Treasure& x) { Draw(x.periods[0], 9, 12345678); }));
  ASSERT_TRUE(Until([&] { return !Ctl().mWindow->isShow(); }));
}

TEST_F(LuckyTreasureDetailServerTest, TheTimedCountdownShowsDaysHoursMinutesAndSeconds) {
  auto t = Treasure(110, 1, Now() - kHour / 2, 3);
  // 90,061,000 ms is 86,400,000 + 3,600,000 + 60,000 + 1,000: one day, one hour, one minute and
  // one second, so each field must show a one.
  t.periods[0].endTime = Now() + 90061000;
  mServer.Web().SetTreasures({t});
  OpenDetail(110, 1);
  // The client's clock exactly 90,061,000 ms before the end; the frame redraws the countdown.
  GameEntry::Instance()->SetServerTimeStamp(t.periods[0].endTime - 90061000);
  // Called right after the clock is set, before a frame can move it on and change the seconds.
  Sheet1().UpdateOverTime();
  EXPECT_TRUE(Shows(std::string(kS1) + "Type1OverTimeNode"));
  EXPECT_FALSE(Shows(std::string(kS1) + "Type0Bar"));
  // The day count has no leading zero, while hours, minutes and seconds are padded to two digits.
  EXPECT_EQ(S1("Type1OverTimeNode/Num1"), "1");
  EXPECT_EQ(S1("Type1OverTimeNode/Num2"), "01");
  EXPECT_EQ(S1("Type1OverTimeNode/Num3"), "01");
  EXPECT_EQ(S1("Type1OverTimeNode/Num4"), "01");
  EXPECT_EQ(S1("Type1LessCountNode/Num2"), "3") << "the least count";
}

TEST_F(LuckyTreasureDetailServerTest, ARepliesForAnotherPeriodOrTreasureAreIgnored) {
  auto t = Treasure(120, 0, Now() - kHour / 2, 3, 2);
  auto other = Treasure(121, 0, Now() - kHour / 2, 3);
  mServer.Web().SetTreasures({t, other});
  OpenDetail(120, 2);
  // Marks the earlier period as drawn. If the window took that reply for its own, it would close,
  // as it does for a drawn current period.
  ASSERT_TRUE(mServer.Web().EditTreasure(120, [](testserver::WebApi::Treasure& x) { x.periods[0].type = 1; }));
  bool done = false;
  // Asked through the shared controller, so the reply is passed to the open window just like the
  // answers to its own polls.
  LuckyTreasureWndController::Instance().GetLuckyTreasureNowData(120, 1, [&](const GLOBAL::Params&) { done = true; },
                                                                 false);
  ASSERT_TRUE(Until([&] { return done; }));
  LuckyTreasureWndController::Instance().GetLuckyTreasureNowData(121, 1, [&](const GLOBAL::Params&) { done = false; },
                                                                 false);
  // The second callback sets the flag back to false, so this wait cannot end on what the first one
  // left behind.
  ASSERT_TRUE(Until([&] { return !done; }));
  EXPECT_TRUE(Ctl().mWindow->isShow());
  // The window still holds the treasure and period it was opened with, so neither foreign reply
  // has overwritten its data.
  EXPECT_EQ(Ctl().mData->LuckyTreasureNow.TreasureID, 120);
  EXPECT_EQ(Ctl().mData->LuckyTreasureNow.Period, 2);
}

TEST_F(LuckyTreasureDetailServerTest, TheHistorySheetIsAskedOncePerOpeningAndShowsEightDigits) {
  auto t = Treasure(130, 0, Now() - kHour / 2, 3, 3);
  // Seven digits on purpose: the sheet has to fill the number up to eight with a leading zero.
  Draw(t.periods[0], 9, 1234567, "Ann");
  t.periods[0].winnerCodes = 5;
  Draw(t.periods[1], 9, 87654321, "Bo");
  mServer.Web().SetTreasures({t, Treasure(131, 0, Now() - kHour / 2, 3)});
  OpenDetail(130, 3);
  ASSERT_TRUE(widgets::Click("LuckyTreasureDetailWnd/Sheet2Btn/Normal"));
  ASSERT_TRUE(Until([&] { return Ctl().mHistoryRewardData.has_value(); }));
  // The history request names the treasure without a period; one reply brings the past periods
  // together.
  EXPECT_EQ(Asked(72).back(), (WebJson{{"TreasureId", 130}}));
  Step();
  auto& s2 = Ctl().mWindow->mSheet2Panel;
  // Of the three periods the two drawn ones are listed; the current third is not part of the
  // history.
  ASSERT_EQ(s2.wrapperCount, 2);
  const auto& r0 = s2.mRecordInfos[0];
  EXPECT_EQ(r0.PeriodStr, "1");
  EXPECT_EQ(r0.Name, "Ann");
  EXPECT_EQ(r0.BuyedCount, "5");
  EXPECT_EQ(r0.Icon, PlayerDataGLOBAL::GetHeadIcon(3));
  // The sheet keeps the winning number as separate digits, one for each place, so they are joined
  // before comparing: 1234567 becomes "01234567".
  std::string digits;
  for (const std::string& d : r0.RewardNums) digits += d;
  EXPECT_EQ(digits, "01234567");
  EXPECT_EQ(r0.OpenTimeTips, GLOBAL::ToServerTime(t.periods[0].endTime).ToString("yyyy.MM.dd HH:mm") + " ဆုဖြင့္မည္");
  EXPECT_TRUE(Shows("LuckyTreasureDetailWnd/AniObj/Sheet2Panel/SupperScrollView/ScrollView"));
  EXPECT_FALSE(Shows("LuckyTreasureDetailWnd/AniObj/Sheet2Panel/Nothing"));
  // Back to sheet 1 asks the period again; sheet 2 again keeps the history of this opening.
  const std::size_t asked69 = Asked(69).size();
  ASSERT_TRUE(widgets::Click("LuckyTreasureDetailWnd/Sheet1Btn/Normal"));
  ASSERT_TRUE(Until([&] { return Asked(69).size() > asked69; }));
  ASSERT_TRUE(widgets::Click("LuckyTreasureDetailWnd/Sheet2Btn/Normal"));
  // Half a second for a second history request to show up. The count staying at 1 means that the
  // sheet reused the reply of this opening.
  StepFor(0.5);
  EXPECT_EQ(Asked(72).size(), 1u);
  // Another treasure without history: asked again, "Nothing".
  Ctl().HideWnd();
  OpenDetail(131, 1);
  ASSERT_TRUE(widgets::Click("LuckyTreasureDetailWnd/Sheet2Btn/Normal"));
  // An empty history is still an answer: the value is set, with no rows in it. The request count
  // makes sure that it belongs to this treasure and not to 130.
  ASSERT_TRUE(Until([&] { return Asked(72).size() == 2 && Ctl().mHistoryRewardData.has_value(); }));
  Step();
  EXPECT_TRUE(Shows("LuckyTreasureDetailWnd/AniObj/Sheet2Panel/Nothing"));
}

}  // namespace
}  // namespace testservertest
