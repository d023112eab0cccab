// The raffle's web actions against the test server: the requests as the wire spells them, a
// purchase paid from the player's item with its toast, the routing of every period reply, the
// one callback slot per action, the state predicates at their edges, and the rule window.

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/SaturatingMath.h"
#include "popups/SystemTipsWnd.h"
#include "testserver/LuckyTreasureServerFixture.h"
#include "widgets/UIRecycleList.h"

namespace testservertest {
namespace {

// Takes the place of the tips controller, so a toast becomes a line in the shared LuckyCalls log
// instead of a popup. The show time is cut to a whole number: 2.0 s is logged as "tips 2 ...".
class RecTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float showTime, const std::string& content) override {
    LuckyCalls().calls.push_back("tips " + std::to_string(static_cast<int>(showTime)) + " " + content);
  }
};

class LuckyTreasureActionsServerTest : public LuckyTreasureServerFixture {
 protected:
  LuckyTreasureActionsServerTest() : LuckyTreasureServerFixture("fishluckyact", "999LUCKYACT") {}
  void SetUp() override {
    LuckyTreasureServerFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // looked up here before anything is built on a half-made fixture.
    if (HasFatalFailure()) return;
    SystemTipsWndController::Install<RecTips>();
  }
  static LuckyTreasureWndController& Ctl() { return LuckyTreasureWndController::Instance(); }
  // Reads the client's own count of item 1. It can differ from the server's account, which SetGold
  // changes.
  std::int64_t Gold() { return PlayerDataGLOBAL::ItemNum(1); }
  // Writes only the server's account. A test that needs the client to hold the same amount sets it
  // with PlayerDataGLOBAL::SetItemNum as well. The ASSERT ends this helper, not the calling test.
  void SetGold(std::int64_t n) {
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [n](testserver::WebApi::Account& a) {
      a.player.mRoleItemPackage.drDatas[1].iItemType = 1;
      a.player.mRoleItemPackage.drDatas[1].lItemCount = n;
    }));
  }
  // Collects what a callback is handed: "true"/"false" for the first element.
  GLOBAL::Callback Into(std::vector<GLOBAL::Params>& out) {
    // The parameters are copied, but the vector is held by reference, so it must outlive every
    // reply that can still arrive for this callback.
    return [&out](const GLOBAL::Params& p) { out.push_back(p); };
  }
};

TEST_F(LuckyTreasureActionsServerTest, EachActionSendsItsDataAsTheWireSpellsIt) {
  // The id 3000000000 is above 2147483647, so a 32-bit signed step anywhere between the call, the
  // request and the reply would change it and fail the comparisons below.
  mServer.Web().SetTreasures({Treasure(3000000000, 0, Now() - kHour, 3)});
  std::vector<GLOBAL::Params> got;
  Ctl().GetLuckyTreasureNowData(3000000000, 2, nullptr, true);
  Ctl().GetLuckyTreasureRecordData(nullptr);
  Ctl().GetLuckyTreasureRewardData(nullptr);
  Ctl().RGetLuckyTreasureRewardHistoryData(3000000000, nullptr);
  Ctl().BuyLuckyTreasureCode(3000000000, 1, Into(got));
  Ctl().LuckyTreasureBet(3000000000, 1, 4, nullptr);
  // The codes' callback is part of the wait because got[0] is read below, and a request seen at
  // the server does not mean that its reply has come back.
  ASSERT_TRUE(Until([&] { return Asked(74).size() == 1 && Asked(73).size() == 1 && got.size() == 1; }));
  EXPECT_EQ(Asked(69)[0], (WebJson{{"TreasureId", 3000000000}, {"Period", 2}}));
  // An action without arguments still sends an empty JSON object as its data.
  EXPECT_EQ(Asked(70)[0], WebJson::object());
  EXPECT_EQ(Asked(71)[0], WebJson::object());
  EXPECT_EQ(Asked(72)[0], (WebJson{{"TreasureId", 3000000000}}));
  EXPECT_EQ(Asked(73)[0], (WebJson{{"TreasureId", 3000000000}, {"Period", 1}}));
  EXPECT_EQ(Asked(74)[0], (WebJson{{"TreasureId", 3000000000}, {"Period", 1}, {"BetNumber", 4}}));
  // The last argument of the period request, true here, stays readable in the controller after the
  // call.
  EXPECT_TRUE(Ctl().mGetLuckyTreasureNowDataShowCover);
  // The codes' reply carries the id past 2^31 - 1 and reads.
  ASSERT_EQ(got[0].size(), 2u);
  // A successful reply hands over the bool and then the typed answer. any_cast throws on another
  // type, so this also pins the type that callers must unpack.
  EXPECT_TRUE(std::any_cast<bool>(got[0][0]));
  EXPECT_EQ(std::any_cast<WebResponse_BuyLuckyTreasureCode>(got[0][1]).TreasureId, 3000000000);
}

TEST_F(LuckyTreasureActionsServerTest, ABetOfThreeAtFiveHundredTakesFifteenHundredAndShowsTheToast) {
  mServer.Web().SetTreasures({Treasure(11, 0, Now() - kHour, 3)});
  SetGold(10000);
  // Both sides need the amount: the server takes the price from its account, while Gold() below
  // reads the client's count.
  PlayerDataGLOBAL::SetItemNum(1, 10000);
  std::vector<GLOBAL::Params> got;
  Ctl().LuckyTreasureBet(11, 1, 3, Into(got));
  ASSERT_TRUE(Until([&] { return !got.empty(); }));
  ASSERT_TRUE(std::any_cast<bool>(got[0][0]));
  EXPECT_EQ(std::any_cast<WebResponse_LuckyTreasureBet>(got[0][1]).BetNumber, 3);
  // Three codes at 500 cost 1500, and 10000 - 1500 leaves 8500 in the client's count.
  EXPECT_EQ(Gold(), 8500);
  EXPECT_EQ(LuckyCalls().Take(), std::vector<std::string>{"tips 2 3 ႀကိမ္ ေအာင္ျမင္စြာ ဝယ္ယူခဲ့သည္"});

  // Short of the price: the server refuses, nothing is taken and no toast shows.
  SetGold(100);
  // Without emptying the list, the next wait would end at once on the reply of the first bet.
  got.clear();
  Ctl().LuckyTreasureBet(11, 1, 3, Into(got));
  ASSERT_TRUE(Until([&] { return !got.empty(); }));
  // A refused bet hands over the bool alone, so a callback must check it before it reads a second
  // element.
  ASSERT_EQ(got[0].size(), 1u);
  EXPECT_FALSE(std::any_cast<bool>(got[0][0]));
  // Still the result of the first bet: SetGold(100) changed the server's account only, and the
  // refusal leaves the client's count alone.
  EXPECT_EQ(Gold(), 8500);
  // Looks just for the purchase words, so a tip with another text may show without failing the
  // test.
  for (const std::string& c : LuckyCalls().Take()) EXPECT_EQ(c.find("ဝယ္ယူခဲ့သည္"), std::string::npos) << c;
}

// The product stops at the limit instead of wrapping: half the maximum times 3 is about 1.5 times
// the maximum and gives the maximum, and minus the maximum times 2 gives the minimum. 500 times 3
// stays an exact 1500.
TEST_F(LuckyTreasureActionsServerTest, TheCostOfABetIsHeldAtTheSixtyFourBitLimits) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t price, count, cost;
  } cases[] = {{500, 3, 1500}, {kMax / 2, 3, kMax}, {kMax, 99, kMax}, {-kMax, 2, kMin}, {0, 99, 0}};
  for (const Case& c : cases) EXPECT_EQ(SaturatingMul(c.price, c.count), c.cost) << c.price;
}

TEST_F(LuckyTreasureActionsServerTest, EveryPeriodReplyReachesTheStoredCallbackTheListAndTheDetailWindow) {
  mServer.Web().SetTreasures({Treasure(12, 0, Now() - kHour, 3)});
  std::vector<GLOBAL::Params> first, second;
  // Two requests share the slot: both answers go to the callback stored last.
  Ctl().GetLuckyTreasureNowData(12, 1, Into(first), false);
  // Sent before any frame has run since the first request, so the second callback replaces the
  // first while both replies are still to come.
  Ctl().GetLuckyTreasureNowData(12, 1, Into(second), false);
  // Waits for two entries, not one, because the reply to the first request is also delivered to
  // this callback.
  ASSERT_TRUE(Until([&] { return second.size() == 2; }));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(std::any_cast<WebResponse_GetLuckyTreasureNowData>(second[0][1]).LuckyTreasureNow.TreasureID, 12);
  // The detail window is told once per successful reply, whichever callback holds the slot.
  EXPECT_EQ(LuckyCalls().Take(), (std::vector<std::string>{"detail reply 12", "detail reply 12"}));

  // A failed reply reaches only the stored callback; an empty slot is skipped.
  second.clear();
  // No treasure 99 was given to the server, so this request fails and its callback gets false.
  Ctl().GetLuckyTreasureNowData(99, 1, Into(second), false);
  ASSERT_TRUE(Until([&] { return !second.empty(); }));
  EXPECT_FALSE(std::any_cast<bool>(second[0][0]));
  Ctl().GetLuckyTreasureNowData(99, 1, nullptr, false);
  const std::size_t asked = Asked(69).size();
  ASSERT_TRUE(Until([&] { return Asked(69).size() > asked; }));
  // The wait above ends when the server has the request. These frames let the failed reply travel
  // back and be handled with no callback stored.
  StepFor(0.5);
  // The log was last taken after the two good replies, so an empty log covers both failed
  // requests: neither reached the detail window.
  EXPECT_TRUE(LuckyCalls().Take().empty());
}

TEST_F(LuckyTreasureActionsServerTest, TheListFetchEmptiesTheCacheUntilItsReplyAndAFailureLeavesItEmpty) {
  mServer.Web().SetTreasures({Treasure(13, 0, Now() - kHour, 3)});
  std::vector<GLOBAL::Params> got;
  Ctl().GetLuckyTreasureData(Into(got));
  // No frame has run since the request, so no reply can have emptied the cache: the call itself
  // does it. The enter button depends on the cached list and goes away with it until the reply.
  EXPECT_FALSE(Ctl().LuckyTreasureData());
  EXPECT_FALSE(Ctl().IsShowEnterBtn());
  ASSERT_TRUE(Until([&] { return !got.empty(); }));
  // The list's callback gets just the bool. The data is read from the controller's cache, which is
  // already filled when the callback has run.
  EXPECT_EQ(got[0].size(), 1u);
  EXPECT_TRUE(std::any_cast<bool>(got[0][0]));
  ASSERT_TRUE(Ctl().LuckyTreasureData());
  ASSERT_EQ(Ctl().LuckyTreasureData()->LuckyTreasureDatas.size(), 1u);
  EXPECT_EQ(Ctl().LuckyTreasureData()->LuckyTreasureDatas[0]->TreasureId, 13);
  EXPECT_TRUE(Ctl().IsShowEnterBtn());

  // Makes the server fail the next list request, to show that the list fetched above is not put
  // back after a failure.
  mServer.Web().FailNextTreasureAction(EActionID::GetLuckyTreasureData);
  got.clear();
  Ctl().GetLuckyTreasureData(Into(got));
  ASSERT_TRUE(Until([&] { return !got.empty(); }));
  EXPECT_FALSE(std::any_cast<bool>(got[0][0]));
  EXPECT_FALSE(Ctl().LuckyTreasureData());
}

TEST_F(LuckyTreasureActionsServerTest, ThePredicatesAtTheirEdges) {
  // Taken as hours, 2^62 is far more milliseconds than 64 bits hold, so the preheat's start cannot
  // be found by plain multiplication and subtraction.
  constexpr std::int64_t kHuge = std::int64_t{1} << 62;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Each time relative to the present is built from this one stamp, and no frame is stepped before
  // the checks. Edges one millisecond wide need the clock to stay here.
  const std::int64_t now = Now();
  // The default of period 1 out of 3 keeps the period count from ending a timed treasure, so a
  // case varies just what it names. The preheat is given in hours, the opening in milliseconds.
  auto at = [&](std::uint8_t drawType, std::int64_t turnOn, std::int64_t preheat, int period = 1, int total = 3) {
    DtoLuckyTreasureData d;
    d.DrawType = drawType;
    d.TurnOnTime = turnOn;
    d.PreheatTime = preheat;
    d.Period = period;
    d.TotalPeriod = total;
    return d;
  };
  // The rows fix these rules: a preheat runs from the opening minus its hours up to the opening,
  // and a treasure shows from that start until it is finished. With 2 hours and an opening at now
  // + 2 h the start is now, so it shows; one millisecond later it does not. Underway does not
  // imply shown: a preheat of -2^62 hours puts the start at the last stamp, so a treasure opening
  // now is underway yet hidden.
  struct Case {
    const char* name;
    DtoLuckyTreasureData d;
    bool preheat, finished, underway, show;
  } cases[] = {
      {"opening now", at(1, now, 2), false, false, true, true},
      {"one ms before the opening", at(1, now + 1, 2), true, false, false, true},
      {"at the preheat's start", at(1, now + 2 * kHour, 2), true, false, false, true},
      {"one ms before the preheat", at(1, now + 2 * kHour + 1, 2), false, false, false, false},
      {"no preheat, before the opening", at(1, now + 1, 0), false, false, false, false},
      {"no preheat, at the opening", at(1, now, 0), false, false, true, true},
      {"draw type 2", at(2, now - kHour, 2), false, true, false, false},
      {"draw type 0 past its periods", at(0, now - kHour, 2, 9, 3), false, false, true, true},
      {"timed at its last period", at(1, now - kHour, 2, 3, 3), false, true, false, false},
      // Preheats far beyond the clock's range start at its first or last stamp.
      {"a preheat of 2^62 hours", at(1, now + kHour, kHuge), true, false, false, true},
      {"a preheat of -2^62 hours", at(1, now + kHour, -kHuge), false, false, false, false},
      {"opening now, a preheat of -2^62 hours", at(1, now, -kHuge), false, false, true, false},
      {"opened at the first stamp, a preheat of 2^62 hours", at(1, kMin, kHuge), false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LuckyTreasureWndController::IsTreasurePreheat(c.d), c.preheat);
    EXPECT_EQ(LuckyTreasureWndController::IsTreasureFinished(c.d), c.finished);
    EXPECT_EQ(LuckyTreasureWndController::IsTreasureUnderway(c.d), c.underway);
    EXPECT_EQ(LuckyTreasureWndController::IsTreasureShow(c.d), c.show);
  }
}

// The shown row objects of a recycling list, by data index.
template <class Row>
Row* RowAt(widgets::UIRecycleList* list, int index) {
  // The list reuses its row objects, so an object's index says nothing about the data it shows.
  // Row n sits at y = -n * pitch, and the position finds it: with a pitch of 100, index 1 matches
  // a row at -100. Half a unit absorbs float rounding.
  if (!list) return nullptr;
  const float pitch = list->GetItemSize();
  for (std::size_t i = 0; i < list->GetRowObjectCount(); ++i) {
    engine::GameObject* go = list->GetRowObject(static_cast<int>(i));
    // An inactive row object is passed over, as its position need not belong to a row on show.
    if (go && go->GetActiveSelf() &&
        std::abs(go->GetLocalPosition().y + pitch * static_cast<float>(index)) < 0.5f)
      return go->GetComponent<Row>();
  }
  return nullptr;
}

// End times at the first and last stamps, a period length and a preheat of 2^62 minutes and
// hours: the list, the detail and the record windows count down, poll or list as for any
// other time, without an overflow.
TEST_F(LuckyTreasureActionsServerTest, TimesAtTheirLimitsReachTheListDetailAndRecordWindows) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHuge = std::int64_t{1} << 62;
  constexpr std::int64_t kDay = 24 * kHour;
  const std::string me = GLOBAL::GetMachineID();
  // 51 ends at the last stamp and 52 at the first; 53's period lapsed undrawn and the next
  // lasts 2^62 minutes; 54 warms up 2^62 hours before its opening, 55 -2^62 hours.
  auto late = Treasure(51, 1, Now() - kHour, 3);
  late.periods[0].endTime = kMax;
  auto early = Treasure(52, 1, Now() - kHour, 3);
  early.periods[0].endTime = kMin;
  auto lapsed = Treasure(53, 1, Now() - kHour / 2, 3);
  // The length is in minutes, and 2^62 of them do not fit in 64-bit milliseconds, so the end of
  // the following period has to stop at the last stamp.
  lapsed.info.ContinuedTime = kHuge;
  Draw(lapsed.periods[0], 0, 1234);
  auto warm = Treasure(54, 0, Now() + kHour, 3);
  warm.info.PreheatTime = kHuge;
  auto cold = Treasure(55, 0, Now() + kHour, 3);
  cold.info.PreheatTime = -kHuge;
  // Gives this player a code in 51 and 52. Those two become the rows of the record window further
  // down.
  for (auto* t : {&late, &early}) t->periods[0].codes[me] = {10000001};
  Open({late, early, lapsed, warm, cold});
  if (HasFatalFailure()) return;

  // The list: 55 is never listed, the others in their order.
  Step();
  std::vector<std::int64_t> ids;
  // An entry counts only if it is on show and has data, so unused entries of the scroll list do
  // not reach the ids.
  for (std::size_t i = 0; i < Wnd().mScrollItems.size(); ++i)
    if (EntryShows(i) && Entry(i).mData) ids.push_back(Entry(i).mData->TreasureId);
  ASSERT_EQ(ids, (std::vector<std::int64_t>{51, 52, 53, 54}));
  // Whole days by integer division, about 106.7 billion, so the few seconds that pass during the
  // test hardly ever matter to the expected text.
  EXPECT_EQ(Text(Entry(0).mOverTimeNode_Num1), std::to_string((kMax - Now()) / kDay));
  EXPECT_EQ(Entry(0).mResultShowStatu, 0);
  EXPECT_EQ(Entry(1).mResultShowStatu, LuckyTreasureWnd::RESULT_BLOCKED) << "due since the first stamp";
  EXPECT_EQ(Entry(3).mStatu, LuckyTreasureWnd::STATU_PREHEAT);
  // Leaves the lapsed entry time to ask again. The reply moves it to period 2.
  StepFor(5.25);
  ASSERT_TRUE(Entry(2).mData);
  EXPECT_EQ(Entry(2).mData->Period, 2);
  EXPECT_EQ(Entry(2).mData->EndTime, kMax) << "the old end plus 2^62 minutes";
  EXPECT_EQ(Text(Entry(2).mOverTimeNode_Num1), std::to_string((kMax - Now()) / kDay));
  Ctl().HideWnd();

  // The detail window's countdown: the days to the last stamp, nothing left to the first.
  LuckyTreasureDetailWndController::Install<LuckyTreasureDetailWndController>();
  LuckyTreasureDetailWndController& detail = LuckyTreasureDetailWndController::Instance();
  LuckyTreasureDetailWnd::Sheet1Panel& sheet = detail.mWindow->mSheet1Panel;
  // Just the listed numbers are compared. For 51 that is the day count, since the hours, minutes
  // and seconds keep running; for 52 all four stand at zero.
  struct Shown {
    std::int64_t id;
    std::vector<std::string> nums;
  };
  for (const Shown& c :
       {Shown{51, {std::to_string((kMax - Now()) / kDay)}}, Shown{52, {"0", "00", "00", "00"}}}) {
    SCOPED_TRACE(c.id);
    // Taken before the window opens, so the wait is for this opening's request and not one sent
    // earlier.
    const std::size_t asked = Asked(69).size();
    detail.ShowWnd(c.id, 1);
    ASSERT_TRUE(Until([&] { return Asked(69).size() > asked && sheet.mData.has_value(); }));
    // Redraws the countdown directly, so the labels read next belong to the present clock.
    sheet.UpdateOverTime();
    for (std::size_t k = 0; k < c.nums.size(); ++k) EXPECT_EQ(Text(sheet.mOverNums[k]), c.nums[k]) << k;
    detail.HideWnd();
  }

  // The record window's rows count down the same way.
  LuckyTreasureRecordWndController::Install<LuckyTreasureRecordWndController>();
  LuckyTreasureRecordWndController& record = LuckyTreasureRecordWndController::Instance();
  record.ShowWnd();
  // Two rows: of the five treasures, just 51 and 52 hold codes of this player.
  ASSERT_TRUE(Until([&] { return record.mWindow->mSheet1InfoPanel.mItemInfoNum == 2; }));
  Step();
  using Row = ZR_LuckyTreasureRecordWndSheet1ScrollViewItemData;
  Row* ra = RowAt<Row>(record.mWindow->mSheet1InfoPanel.mWrapper.Get(), 0);
  Row* rb = RowAt<Row>(record.mWindow->mSheet1InfoPanel.mWrapper.Get(), 1);
  ASSERT_TRUE(ra && rb);
  EXPECT_EQ(Text(ra->mType1Num1), std::to_string((kMax - Now()) / kDay));
  EXPECT_EQ(Text(ra->mType1Num1Label), " ရက္ ");
  // With less than a day left the row starts with two-digit numbers and has no leading day count,
  // unlike the detail window, which shows "0" days first.
  EXPECT_EQ((std::vector<std::string>{Text(rb->mType1Num1), Text(rb->mType1Num2)}),
            (std::vector<std::string>{"00", "00"}));
  record.HideWnd();
}

TEST_F(LuckyTreasureActionsServerTest, TheRulePageOpensWithItsSoundAndClosesByItsButton) {
  LuckyTreasureRuleWndController::Instance().ShowWnd();
  ASSERT_TRUE(Until([] { return LuckyTreasureRuleWnd::Instance().isOpened(); }));
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{SoundManager::WNDSOUND_OPEN2});
  LuckyTreasureRuleWnd& w = LuckyTreasureRuleWnd::Instance();
  ASSERT_TRUE(w.mResetDepth1.Get() && w.mResetDepth2.Get());
  // Each step of window depth is worth 100 in sorting order and the second panel lies one above
  // the first: depth 3 gives 300 and 301, both below the 400 of depth 4.
  EXPECT_EQ(w.mResetDepth1->GetSortingOrder(), w.depth() * 100);
  EXPECT_EQ(w.mResetDepth2->GetSortingOrder(), w.depth() * 100 + 1);
  EXPECT_TRUE(widgets::Click("LuckyTreasureRuleWnd/AniMove/CloseBtn"));
  EXPECT_FALSE(w.isShow());
  // The opening sound was taken from the log above, so the close sound must be the single entry
  // since then.
  EXPECT_EQ(LuckySounds().Take(), std::vector<std::string>{SoundManager::WNDSOUND_CLOSE1});
}

}  // namespace
}  // namespace testservertest
