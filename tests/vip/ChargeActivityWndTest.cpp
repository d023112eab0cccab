// The charge activity window on its shipped layout, with the controller's pushes made by
// hand: the tabs, the accumulated-charge rows and their focus, the row texts, and the
// daily-gift sheet's packs and day cards with their slides, drags and arrows.

#include <gtest/gtest.h>

#include <cmath>

#include "ChargeKit.h"
#include "engine/Engine.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIProgressBar.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;
using Item = ChargeActivityWndUpdateMsg::Sheet1InfoItem;
// Ends in a slash, so the helpers can append a path relative to the animated part of the window.
// Click calls do not go through Obj and have to join it themselves.
constexpr const char* ROOT = "ChargeActivityWnd/AniMove/";

// Stands in for the ground tips popup and logs the request instead of showing anything. The
// "+callback" suffix makes a passed callback visible, so an entry without it also proves that none
// was given.
class RecGroundTips : public GroundInfoTipsWndController {
 public:
  void ShowWnd(int tipsType, GLOBAL::Callback callback) override {
    Calls().push_back("ground tips " + std::to_string(tipsType) + (callback ? "+callback" : ""));
  }
};

// Drives the real window through the controller's message object. A case calls Show first, then
// PushSheets to make a tab visible and selected, then PushRows to fill the accumulated-charge
// list; checks read the resulting objects by path or through the window's own fields.
class ChargeWndTest : public ChargeKit {
 protected:
  void SetUp() override {
    ChargeKit::SetUp();
    // The real window in place of the kit's recorder; the cases push by hand.
    mReal = &ChargeActivityWnd::Install<ChargeActivityWnd>();
    // The controller keeps its own window pointer, so it is set here as well as installing the
    // window; both then refer to the same object.
    Ctl().mWindow = mReal;
    At(kNow);
  }
  ChargeActivityWnd& Wnd() { return *mReal; }
  // Runs one frame after showing before it checks. A failing ASSERT leaves only this helper, so
  // the calling case carries on after it.
  void Show() {
    Wnd().Show();
    Step();
    ASSERT_TRUE(Wnd().isShow());
  }
  // Sends two messages, visibility first and selection second. The Reset between them keeps the
  // visibility flag out of the selection message, so each push exercises one kind of update. The
  // third tab stays hidden in both.
  void PushSheets(bool accumulative, bool daily, int selected) {
    Msg().Reset();
    Msg().updateSheet = true;
    Msg().mSheet1Show = accumulative;
    Msg().mSheet2Show = daily;
    Msg().mSheet3Show = false;
    Wnd().SetUpdateMsg(&Msg());
    Msg().Reset();
    Msg().updateSheetSelect = true;
    Msg().mSelectedSheet = selected;
    Wnd().SetUpdateMsg(&Msg());
  }
  // Pushes a full refresh of the list with a fixed one-day period, from midnight to the last
  // millisecond of the same day. The count is sent separately from the rows and has to match their
  // number.
  void PushRows(const std::vector<Item>& rows) {
    Msg().Reset();
    auto& s1 = Msg().mSheet1InfoUpdateMsg;
    s1.mStartTimestamp = kMidnight;
    s1.mEndTimestamp = kMidnight + kDay - 1;
    s1.mItemInfos = rows;
    s1.mItemInfoNum = static_cast<int>(rows.size());
    s1.updateAll = true;
    Wnd().SetUpdateMsg(&Msg());
  }
  // Returns the controller's own message by reference. The cases write into it and the window
  // receives its address, so a change the window makes to the rows can be read back here.
  ChargeActivityWndUpdateMsg& Msg() { return Ctl().mMsg; }
  // The reward arguments default to 100 of type 1 and 5 of type 2, so cases about focus give just
  // target, current money and claimed flag.
  static Item Row(std::int64_t target, std::int64_t cur, bool got, int t1 = 1, std::int64_t n1 = 100, int t2 = 2,
                  std::int64_t n2 = 5) {
    Item i;
    i.TargetMoney = target;
    i.CurMoney = cur;
    i.IsGetted = got;
    i.ItemType1 = t1;
    i.ItemNum1 = n1;
    i.ItemType2 = t2;
    i.ItemNum2 = n2;
    return i;
  }
  static engine::GameObject* Obj(const std::string& path) { return widgets::FindUIObject(ROOT + path); }
  // Looks at the whole parent chain, so an object under a hidden sheet counts as inactive even if
  // its own flag is on. A path that finds nothing also reads as inactive.
  static bool Active(const std::string& path) {
    engine::GameObject* go = Obj(path);
    return go && go->GetActiveInHierarchy();
  }
  // Returns a marker text instead of failing on a missing object or label, so a wrong path shows
  // up as a readable mismatch in the comparison.
  static std::string Text(engine::GameObject* go) {
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->GetText() : "<missing>";
  }
  // In these cases the value is the index of the focused row divided by the row count: the second
  // of three rows gives 1/3.
  float Progress() { return Wnd().mSheet1InfoPanel.wrapper->GetProgress(); }
  // The row object showing a target, found among the list's rows.
  ZR_ChargeActivityWndSheetInfoItemData* RowOf(std::int64_t target) {
    // Searches the list's direct children and skips inactive ones, so a hidden row that still
    // holds the same target cannot be taken for the shown one. Gives null when no row matches.
    engine::GameObject* list = &Wnd().mSheet1InfoPanel.wrapper->GetGameObject();
    for (const auto& row : list->GetChildren())
      if (auto* d = row->GetComponent<ZR_ChargeActivityWndSheetInfoItemData>();
          d && row->GetActiveSelf() && d->mTargetValue == target)
        return d;
    return nullptr;
  }
  void AtY(const char* path, float y) {
    engine::GameObject* go = Obj(path);
    ASSERT_NE(go, nullptr) << path;
    EXPECT_EQ(go->GetLocalPosition().y, y) << path;
  }
  ChargeActivityWnd* mReal = nullptr;
};

TEST_F(ChargeWndTest, TabsArePlacedByWhatShows) {
  Show();
  EXPECT_FALSE(Active("Sheet1/Sheet1Btn"));
  EXPECT_FALSE(Active("Sheet1Info"));
  EXPECT_FALSE(Active("Sheet2Info"));
  Cache(std::nullopt, Daily(kMidnight, {Pack(1, 99900, 7)}));
  PushSheets(false, true, 2);
  EXPECT_FALSE(Active("Sheet1/Sheet1Btn"));
  EXPECT_TRUE(Active("Sheet2/Sheet2Btn"));
  // The tab slots lie 95 apart at 198, 103 and 8. With the first tab hidden the others move up one
  // slot; with it shown they drop back to 103 and 8.
  AtY("Sheet2", 198);
  AtY("Sheet3", 103);
  EXPECT_TRUE(Active("Sheet2/Sheet2Btn/Selected"));
  EXPECT_FALSE(Active("Sheet2/Sheet2Btn/Normal"));
  EXPECT_TRUE(Active("Sheet2Info"));
  PushSheets(true, true, 1);
  AtY("Sheet2", 103);
  AtY("Sheet3", 8);
  EXPECT_TRUE(Active("Sheet1Info"));
  EXPECT_FALSE(Active("Sheet2Info"));
  EXPECT_TRUE(Active("Sheet2/Sheet2Btn/Normal"));
  // Red points as pushed.
  Msg().Reset();
  // In this kind of message the two Show flags carry the red points, not the visibility of the
  // tabs.
  Msg().updateSheetRedPoint = true;
  Msg().mSheet1Show = false;
  Msg().mSheet2Show = true;
  Wnd().SetUpdateMsg(&Msg());
  // Checks the red point's own flag, because one of the Normal and Selected parts around it is
  // hidden at any time and would make a hierarchy check false.
  EXPECT_FALSE(Obj("Sheet1/Sheet1Btn/Selected/RedPoint")->GetActiveSelf());
  EXPECT_FALSE(Obj("Sheet1/Sheet1Btn/Normal/RedPoint")->GetActiveSelf());
  EXPECT_TRUE(Obj("Sheet2/Sheet2Btn/Normal/RedPoint")->GetActiveSelf());
  // A tab acts on its Normal part: the selected tab sends nothing.
  Take();
  ASSERT_TRUE(widgets::Click(std::string(ROOT) + "Sheet2/Sheet2Btn/Normal"));
  EXPECT_EQ(Ctl().mCurSheet, 2);
  EXPECT_FALSE(widgets::Click(std::string(ROOT) + "Sheet1/Sheet1Btn/Selected"));
  // Drawing orders.
  const int d = Wnd().depth() * 100;
  // Each window depth spans 100 sorting orders. At depth 5 the four parts would get 500, 501, 501
  // and 502, with the second and third sharing one order.
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), d);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), d + 1);
  EXPECT_EQ(Wnd().mResetDepth3->GetSortingOrder(), d + 1);
  EXPECT_EQ(Wnd().mResetDepth4->GetSortingOrder(), d + 2);
}

TEST_F(ChargeWndTest, TheFocusRowSetsTheListProgress) {
  Show();
  PushSheets(true, false, 1);
  EXPECT_FALSE(Active("Sheet1Info/SupperScrollView/ScrollView"));
  PushRows({Row(100, 600, true), Row(500, 600, false), Row(1000, 600, false)});
  EXPECT_TRUE(Active("Sheet1Info/SupperScrollView/ScrollView"));
  // Target 500 is the first row that is reached and unclaimed; it has index 1 of 3.
  EXPECT_NEAR(Progress(), 1.0f / 3, 1e-4);
  // With every row claimed there is nothing to focus, and the list goes back to its top.
  PushRows({Row(100, 600, true), Row(500, 600, true), Row(1000, 600, true)});
  EXPECT_NEAR(Progress(), 0, 1e-4);
  // No row claimable: the first unclaimed one.
  PushRows({Row(100, 0, true), Row(500, 0, false), Row(1000, 0, false), Row(2000, 0, false)});
  EXPECT_NEAR(Progress(), 1.0f / 4, 1e-4);
  // Claiming row 2 of 5 while row 4 is claimable moves on to it.
  PushRows({Row(100, 900, true), Row(200, 900, false), Row(300, 900, true), Row(400, 900, false),
            Row(5000, 900, false)});
  EXPECT_NEAR(Progress(), 1.0f / 5, 1e-4);
  // The row list has to survive this Reset, since the single-row update works on the rows pushed
  // before and the check below indexes them.
  Msg().Reset();
  Msg().mSheet1InfoUpdateMsg.updateItemInfo = true;
  Msg().mSheet1InfoUpdateMsg.mTargetMoney = 200;
  Msg().mSheet1InfoUpdateMsg.mIsGetted = true;
  Wnd().SetUpdateMsg(&Msg());
  // Once 200 is claimed, 300 is passed over as already claimed and 400, at index 3 of 5, becomes
  // the focus.
  EXPECT_NEAR(Progress(), 3.0f / 5, 1e-4);
  EXPECT_TRUE(Msg().mSheet1InfoUpdateMsg.mItemInfos[1].IsGetted);  // the shared list itself
  // Claiming the last claimable row leaves the list where it is.
  Msg().mSheet1InfoUpdateMsg.mTargetMoney = 400;
  // Reuses the message without a Reset, so the update and claimed flags are still set. The
  // remaining unclaimed row, 5000 at index 4, is not reached, and a single-row update does not
  // fall back to it as a full push would.
  Wnd().SetUpdateMsg(&Msg());
  EXPECT_NEAR(Progress(), 3.0f / 5, 1e-4);
  // No rows: the list hides.
  PushRows({});
  EXPECT_FALSE(Active("Sheet1Info/SupperScrollView/ScrollView"));
}

TEST_F(ChargeWndTest, PeriodLabelsAreChained) {
  Show();
  PushSheets(true, false, 1);
  PushRows({Row(100, 0, false)});
  // The rules popup: the ground tips' page 11.
  GroundInfoTipsWndController::Install<RecGroundTips>();
  Take();
  ASSERT_TRUE(widgets::Click(std::string(ROOT) + "Sheet1Info/UpBg/TipsBtn"));
  // The missing "+callback" suffix shows that the popup is opened without a callback.
  EXPECT_EQ(Take(), V{"ground tips 11"});
  // Midnight to the cycle's last millisecond of 2023-11-14 on the server.
  EXPECT_EQ(Text(Obj("Sheet1Info/UpBg/TimeStart1")), "11.14");
  EXPECT_EQ(Text(Obj("Sheet1Info/UpBg/TimeStart2")), "00:00");
  EXPECT_EQ(Text(Obj("Sheet1Info/UpBg/TimeEnd1")), "11.14");
  // The period ends at 23:59:59.999, and the label cuts this to the minute instead of rounding up
  // to 00:00.
  EXPECT_EQ(Text(Obj("Sheet1Info/UpBg/TimeEnd2")), "23:59");
  const char* chain[] = {"TimeStart1", "TimeStart2", "TimeTo", "TimeEnd1", "TimeEnd2"};
  // Each label starts 5 after the right end of the one before it. A label at x 10 with width 40
  // puts the next at 55, so positions depend on the texts and hold only when they are set first.
  for (int k = 1; k < 5; ++k) {
    engine::GameObject* prev = Obj(std::string("Sheet1Info/UpBg/") + chain[k - 1]);
    engine::GameObject* cur = Obj(std::string("Sheet1Info/UpBg/") + chain[k]);
    EXPECT_EQ(cur->GetLocalPosition().x,
              prev->GetLocalPosition().x + prev->GetComponent<widgets::UILabel>()->GetWidth() + 5)
        << chain[k];
  }
}

TEST_F(ChargeWndTest, RowTextsFontsAndButtons) {
  Show();
  PushSheets(true, false, 1);
  PushRows({Row(999999, 0, false, 1, 100000, 0, 7), Row(1000000, 1000000, false, 1, 100001, 2, 3),
            Row(10000000, 5, true, 1, 150000, 3, 1)});
  struct Case {
    // An empty slot2 means the second reward slot is hidden. Exactly one of go, get and got is
    // true in each case: not reached, claimable, or claimed.
    std::int64_t target;
    int font;
    std::string value, bar, slot1, slot2;
    bool go, get, got;
  };
  // The font shrinks at 1,000,000 and again at 10,000,000. Type 1 amounts turn to Lakhs above
  // 100,000, not at it: 100,001 reads 1.00001Lakhs. A second reward of type 0 is hidden whatever
  // its number, and the last row counts as claimed although its money is only 5.
  const Case cases[] = {
      {999999, 32, "999,999", "0/999,999", "[b]100000[/b]", "", true, false, false},
      {1000000, 26, "1,000,000", "1,000,000/1,000,000", "[b]1.00001Lakhs[/b]", "[b]X3[/b]", false, true, false},
      {10000000, 23, "10,000,000", "5/10,000,000", "[b]1.5Lakhs[/b]", "[b]X1[/b]", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ZR_ChargeActivityWndSheetInfoItemData* row = RowOf(c.target);
    ASSERT_NE(row, nullptr);
    widgets::UILabel* value = row->mTargetValueValue.Get();
    EXPECT_EQ(value->GetFontSize(), c.font);
    EXPECT_EQ(value->GetText(), c.value);
    EXPECT_EQ(row->mTargetValueWord2->GetLocalPosition().x,
              value->GetGameObject().GetLocalPosition().x + value->GetWidth() + 1);
    EXPECT_EQ(row->mBarLabel->GetText(), c.bar);
    EXPECT_EQ(row->mRewardItem1.mNum->GetText(), c.slot1);
    EXPECT_EQ(row->mRewardItem2.mGo->GetActiveSelf(), !c.slot2.empty());
    if (!c.slot2.empty()) EXPECT_EQ(row->mRewardItem2.mNum->GetText(), c.slot2);
    EXPECT_EQ(row->mGotoChargeBtn->GetActiveSelf(), c.go);
    EXPECT_EQ(row->mGetRewardBtn->GetActiveSelf(), c.get);
    EXPECT_EQ(row->mGettedFlag->GetActiveSelf(), c.got);
  }
  EXPECT_EQ(RowOf(999999)->mBar->GetValue(), 0);
  EXPECT_EQ(RowOf(1000000)->mBar->GetValue(), 1);
  // The Lakhs form does not apply to type 2: the same amount stays a plain count with an X in
  // front.
  EXPECT_EQ(ZR_ChargeActivityWndSheetInfoItemData::NumText(2, 100001), "[b]X100001[/b]");
}

// --- daily-gift sheet ---------------------------------------------------------------------------

class DailySheetTest : public ChargeWndTest {
 protected:
  ChargeActivityWnd::Sheet2InfoPanel& Sheet() { return Wnd().mSheet2InfoPanel; }
  // Opens sheet 2 on the cache; the sheet's own cmd 4 goes to the controller, which selects.
  void Open() {
    Show();
    // Zeroed before the push, so a case that opens the sheet twice does not start the second time
    // with the value left by the first.
    Ctl().mSheet2InfoType = 0;
    PushSheets(false, true, 2);
  }
  // Gives the id of the pack whose Selected part is on, or 0 when there is none. The loop does not
  // stop at a match, so with several the last would count.
  int Selected() {
    int found = 0;
    for (const auto& e : Sheet().mPackEntries)
      if (e.mGo && e.mGo->GetActiveSelf() && e.mSelected->GetActiveSelf()) found = e.mShopID;
    return found;
  }
  // The day on the middle card, 0 when hidden, with its state.
  std::string Card(int k) {
    // Index 0 is the left card, 1 the middle and 2 the right. A hidden card or one without data
    // gives "-"; otherwise the text is the day and the first active state in the order buy, off,
    // bought.
    const auto& c = Sheet().mDayInfos[static_cast<std::size_t>(k)];
    if (!c.mGo->GetActiveSelf() || !c.mData) return "-";
    std::string state = c.mBuyBtn->GetActiveSelf() ? "buy" : c.mBuyDisable->GetActiveSelf() ? "off"
                                                         : c.mBuyed->GetActiveSelf()     ? "bought"
                                                                                          : "none";
    return std::to_string(c.mData->Day) + " " + state;
  }
  float StripX() { return Sheet().mDayInfoMoveObj->GetLocalPosition().x; }
  // Runs frames until the slide is over (or a bound).
  void Settle() {
    // State 1 is rest, 2 a slide to the previous day, 3 a slide to the next and 4 a drag. The
    // bound is 200 frames of 0.02, or 4 seconds; reaching it raises no failure here, so callers
    // check the result.
    for (int k = 0; k < 200 && Sheet().mDayInfoMoveStatu != 1; ++k) Step(0.02);
  }
  // Presses the drag zone, starts a drag past the threshold, then moves dx from there.
  void DragZone(float dx) {
    ASSERT_TRUE(widgets::PressAt(std::string(ROOT) + "Sheet2Info/Zone__"));
    // The 12 units only start the drag, in the same direction as dx. The strip's offset counts
    // from there, so a dx of -300 leaves it near -300, not -312. The pointer stays pressed on
    // return.
    widgets::DragBy(engine::Vector2{dx < 0 ? -12.0f : 12.0f, 0}, 1);
    ASSERT_EQ(Sheet().mDayInfoMoveStatu, 4);
    widgets::DragBy(engine::Vector2{dx, 0}, 4);
    Step();
  }
};

TEST_F(DailySheetTest, NothingBuyableSelectsGiftOne) {
  const std::int64_t bought = kNow - 1000;
  // All three packs were bought today, and gift 1 sits second in the list, so the selection is
  // shown to go by id and not by position.
  Cache(std::nullopt, Daily(kMidnight, {Pack(3, 300, 7, 1, bought), Pack(1, 100, 7, 2, bought),
                                        Pack(2, 200, 7, 1, bought)}));
  Open();
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Sheet().mCurDay, 2);
  EXPECT_EQ(Card(1), "2 bought");
  // Entry 0 is pack 3, whose price of 300 hundredths reads as 3Ks.
  EXPECT_EQ(Sheet().mPackEntries[0].mNormalPrice->GetText(), "[b]3Ks[/b]");
  // The tip: the WavePay percent in the sheet's own markup.
  EXPECT_NE(Text(Obj("Sheet2Info/UpBg/Tips/Label")).find("[FFE800][b]0%[/b]"), std::string::npos);
  // Without a pack 1, nothing is selected and no card shows.
  Cache(std::nullopt, Daily(kMidnight, {Pack(3, 300, 7, 1, bought)}));
  Wnd().Hide();
  Open();
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Card(0) + Card(1) + Card(2), "---");
}

TEST_F(DailySheetTest, PackListScrollsToTheFirstBuyablePackAndKeepsGaps) {
  const std::int64_t bought = kNow - 1000;
  std::vector<Activitys_DailyGiftOption> packs;
  for (int id = 1; id <= 6; ++id) packs.push_back(Pack(id, 100 * id, 7, 1, bought));
  packs.push_back(Pack(7, 700, 7));  // the seventh shown pack, index 6, is buyable
  Cache(std::nullopt, Daily(kMidnight, packs));
  Open();
  EXPECT_EQ(Selected(), 7);
  widgets::UIPanel* list = Sheet().mTypesScrollViewPanel.Get();
  // One entry is 80 high, so the list has moved up by one entry. The clip offset moves by the
  // opposite amount, which keeps the visible area in place while the content scrolls.
  EXPECT_EQ(list->GetGameObject().GetLocalPosition().y, 80);
  EXPECT_EQ(list->GetClipOffset().y, -80);
}

TEST_F(DailySheetTest, APriceZeroOptionLeavesAGap) {
  // A price-0 option gets no entry; the next new entry lies 160 below entry 0.
  Cache(std::nullopt, Daily(kMidnight, {Pack(1, 100, 7), Pack(2, 0, 7), Pack(3, 300, 7)}));
  Open();
  widgets::UIPanel* list = Sheet().mTypesScrollViewPanel.Get();
  ASSERT_GE(Sheet().mPackEntries.size(), 2u);
  const float y0 = Sheet().mPackEntries[0].mGo->GetLocalPosition().y;
  // An entry's place follows its option's index, not its index among the entries: pack 3 is option
  // 2, so it lies 2 x 80 below the first.
  EXPECT_EQ(Sheet().mPackEntries[1].mGo->GetLocalPosition().y, y0 - 160);
  EXPECT_EQ(Sheet().mPackEntries[1].mShopID, 3);
  EXPECT_EQ(list->GetGameObject().GetLocalPosition().y, 0);
  EXPECT_EQ(Selected(), 1);
}

TEST_F(DailySheetTest, FirstAndLastDayCards) {
  // Pack 1 was never bought and stands on day 1. Pack 2 had day 6 bought yesterday and so stands
  // on day 7, its last.
  Cache(std::nullopt, Daily(kMidnight, {Pack(1, 100, 7), Pack(2, 200, 7, 6, kMidnight - 5)}));
  Open();
  EXPECT_EQ(Card(0) + "|" + Card(1) + "|" + Card(2), "-|1 buy|2 off");
  EXPECT_FALSE(Sheet().mFontBtn->GetActiveSelf());
  EXPECT_TRUE(Sheet().mFontBtnFontBtnDisable->GetActiveSelf());
  EXPECT_TRUE(Sheet().mNextBtn->GetActiveSelf());
  EXPECT_EQ(Sheet().mDayInfos[2].mGo->GetLocalPosition().x, 490);
  // Pack 2 on day 7 of 7.
  Sheet().OnClickTypes(*Sheet().mPackEntries.at(1).mNormal.Get());
  // Day 6 lies before the pack's current day and cannot be bought. No day follows 7, so the right
  // card is hidden and the next arrow gives way to its disabled picture.
  EXPECT_EQ(Card(0) + "|" + Card(1) + "|" + Card(2), "6 off|7 buy|-");
  EXPECT_EQ(Sheet().mDayInfos[0].mGo->GetLocalPosition().x, -490);
  EXPECT_FALSE(Sheet().mNextBtn->GetActiveSelf());
  EXPECT_TRUE(Sheet().mNextBtnFontBtnDisable->GetActiveSelf());
  // The buy press sends the gift and the day.
  Take();
  Sheet().OnClicDayInfoBuy(*Sheet().mDayInfos[1].mBuyBtn.Get());
  EXPECT_EQ(Take(), V{"chooser 2:0,0,0,0,0,0"});
}

TEST_F(DailySheetTest, ADragSlidesOnAndRedraws) {
  Cache(std::nullopt, Daily(kMidnight, {Pack(1, 100, 7, 2, kMidnight - 5)}));
  Open();
  ASSERT_EQ(Card(1), "3 buy");
  DragZone(-300);
  EXPECT_EQ(Sheet().mDayInfoMoveStatu, 4);
  EXPECT_NEAR(StripX(), -300, 1);
  widgets::ReleasePointer();
  EXPECT_EQ(Sheet().mDayInfoMoveStatu, 3);
  // The day changes at the release, before the slide has finished; the cards are checked only
  // after Settle.
  EXPECT_EQ(Sheet().mCurDay, 4);
  // Arrows do nothing mid-slide.
  Sheet().OnClickNextBtn();
  Sheet().OnClickFontBtn();
  EXPECT_EQ(Sheet().mCurDay, 4);
  Settle();
  // The strip is back at 0 because the cards are redrawn around the new day instead of staying
  // shifted.
  EXPECT_EQ(StripX(), 0);
  // Day 4 in the middle is not the pack's day: only day 3 (now on the left) can be bought.
  EXPECT_EQ(Card(0) + "|" + Card(1) + "|" + Card(2), "3 buy|4 off|5 off");
}

TEST_F(DailySheetTest, AFarDragEndsByItself) {
  Cache(std::nullopt, Daily(kMidnight, {Pack(1, 100, 7, 2, kMidnight - 5)}));
  Open();
  DragZone(200);
  EXPECT_NEAR(StripX(), 200, 1);
  widgets::DragBy(engine::Vector2{210, 0}, 2);  // 410 from the start
  Step();
  // A drag of 300 in the case above was still held, while 410 is past the limit and ends the drag
  // with the pointer down.
  EXPECT_EQ(Sheet().mDayInfoMoveStatu, 2);  // ended without a release, towards the previous day
  EXPECT_EQ(Sheet().mCurDay, 2);
  // The late release must not move the day a second time: the middle card below still shows day 2.
  widgets::ReleasePointer();
  Settle();
  EXPECT_EQ(Card(1), "2 off");
  // The arrows step one day each way.
  Sheet().OnClickNextBtn();
  EXPECT_EQ(Sheet().mCurDay, 3);
  Settle();
  EXPECT_EQ(Card(1), "3 buy");
}

TEST_F(DailySheetTest, ADayShowsAtMostFourRewardsSpread) {
  Activitys_DailyGiftOption pack = Pack(1, 100, 2);
  // Five rewards for day 1, one more than a card shows, and two for day 2. The pack was never
  // bought, so day 1 is in the middle and day 2 on the right.
  pack.DayRewards->at(0)->Rewards = {R(1, 10), R(2, 20), R(3, 30), R(4, 40), R(5, 50)};
  pack.DayRewards->at(1)->Rewards = {R(1, 10), R(2, 20)};
  Cache(std::nullopt, Daily(kMidnight, {pack}));
  Open();
  const auto& middle = Sheet().mDayInfos[1];
  ASSERT_EQ(middle.mRewardItems.size(), 4u);
  // The rewards are centred with a spacing of 116: x is (i - (n - 1) / 2) x 116. Four give -1.5 x
  // 116 = -174 for the first, and two give -58 and 58.
  const float xs[] = {-174, -58, 58, 174};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(middle.mRewardItems[i].mGo->GetActiveSelf());
    EXPECT_EQ(middle.mRewardItems[i].mGo->GetLocalPosition().x, xs[i]);
    EXPECT_EQ(middle.mRewardItems[i].mNum->GetText(), "X" + std::to_string(10 * (i + 1)));
  }
  const auto& right = Sheet().mDayInfos[2];
  EXPECT_EQ(right.mRewardItems[0].mGo->GetLocalPosition().x, -58);
  EXPECT_EQ(right.mRewardItems[1].mGo->GetLocalPosition().x, 58);
  // Slots beyond the day's two rewards have to be hidden, not just left without a text.
  for (std::size_t i = 2; i < right.mRewardItems.size(); ++i) EXPECT_FALSE(right.mRewardItems[i].mGo->GetActiveSelf());
}

}  // namespace
}  // namespace viptest
