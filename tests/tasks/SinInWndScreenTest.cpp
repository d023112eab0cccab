// The monthly sign-in window as drawn: the calendar's rows and focus, amounts, chest places
// and the chest tips, against a scripted web API on loopback.

#include <cmath>

#include <gtest/gtest.h>

#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "tasks/SignInKit.h"
#include "widgets/UIPointer.h"

namespace signintest {
namespace {

using SinInWndScreenTest = SignInTest;

// Asks for the state in the hierarchy, so a hidden parent also counts as tips not shown; a missing
// node gives false.
bool TipsShown() {
  engine::GameObject* go = SinInWnd::Instance().mBoxTipsPanel.panelNode();
  return go && go->GetActiveInHierarchy();
}

constexpr const char* kChest1 = "SinInWnd/AniMove/ChestsInfo/Item1Btn";

// Ids are 100 plus the day and type 3 marks a day row. Just day 1 takes firstNum, so one cell can
// show a large amount beside ordinary ones of 1000.
std::vector<ZR_SigninConfig> MonthRows(int days, std::int64_t firstNum = 1000) {
  std::vector<ZR_SigninConfig> rows;
  for (int d = 1; d <= days; ++d) {
    ZR_SigninConfig r;
    r.SignInID = 100 + d;
    r.SignInType = 3;
    r.DayNum = d;
    r.ItemReward1Type = 1;
    r.ItemReward1Num = d == 1 ? firstNum : 1000;
    rows.push_back(r);
  }
  return rows;
}

// Type 4 marks a chest, and day is the number of signed days it needs. A reward type left at 0
// means an empty slot.
ZR_SigninConfig Chest(int id, int day, int t1, std::int64_t n1, int t2 = 0, std::int64_t n2 = 0, int t3 = 0,
                      std::int64_t n3 = 0) {
  ZR_SigninConfig r;
  r.SignInID = id;
  r.SignInType = 4;
  r.DayNum = day;
  r.ItemReward1Type = t1;
  r.ItemReward1Num = n1;
  r.ItemReward2Type = t2;
  r.ItemReward2Num = n2;
  r.ItemReward3Type = t3;
  r.ItemReward3Num = n3;
  return r;
}

// Six cells fill a row with a step of 166. Day 8 has index 7, so it stands in row 1 at column 1;
// day 31 has index 30, so row 5 at column 0. Bringing row 5 to the top would take 5 x 166 = 830,
// but the scroll ends at 747.
TEST_F(SinInWndScreenTest, ThirtyOneDaysMakeSixRowsAndTheLastRowFocusesAt747) {
  PutRows(MonthRows(31));
  SetNow(2027, 3, 31);
  Open();
  EXPECT_EQ(ShownCells(), 31);
  const engine::Vector3 first = Cell(1)->mGO.Get()->GetLocalPosition();
  const engine::Vector3 last = Cell(31)->mGO.Get()->GetLocalPosition();
  const engine::Vector3 eighth = Cell(8)->mGO.Get()->GetLocalPosition();
  EXPECT_FLOAT_EQ(last.x, first.x);
  EXPECT_FLOAT_EQ(last.y, first.y - 5 * 166);
  EXPECT_FLOAT_EQ(eighth.x, first.x + 166);
  EXPECT_FLOAT_EQ(eighth.y, first.y - 166);
  EXPECT_FLOAT_EQ(ScrollY(), 747);
  // The clip offset mirrors the panel's position, so the visible area stays put while the cells
  // move under it.
  EXPECT_FLOAT_EQ(Wnd().mScrollViewPanel->GetClipOffset().y, -747);
  // A 30-day month reuses the cells and hides the 31st.
  SetNow(2027, 4, 30);
  PutRows(MonthRows(31));
  Controller().OnClose();
  Open();
  EXPECT_EQ(ShownCells(), 30);
  EXPECT_EQ(Wnd().mDayRewards.size(), 31u);
}

TEST_F(SinInWndScreenTest, FocusIsTodayUnlessTodayIsSignedAndACatchUpWaits) {
  PutRows(MonthRows(31));
  SetNow(2027, 3, 20);  // today's cell 19: row 3; day 1 missed: row 0
  // Index 19 / 6 gives row 3, a scroll of 498. Once 120 is signed, the focus moves to the catch-up
  // waiting on day 1, row 0.
  Open();
  EXPECT_FLOAT_EQ(ScrollY(), 3 * 166);
  Controller().OnClose();
  Month().iDaySignedIDs = {120};
  Open();
  EXPECT_FLOAT_EQ(ScrollY(), 0);
  EXPECT_EQ(Marks(1), "CRL");
}

TEST_F(SinInWndScreenTest, RefreshesAfterAReplyKeepTheScrollPosition) {
  PutRows(MonthRows(31));
  SetNow(2027, 3, 10);
  Open();
  widgets::UIPanel* panel = Wnd().mScrollViewPanel.Get();
  panel->GetGameObject().SetLocalPosition({0, 200, 0});
  ReplySignIn(110);
  // The controller is called directly because ClickCell first scrolls the cell into view and would
  // disturb the position set to 200 above.
  Controller().OnSignIn(110);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Marks(10), "CSM");
  EXPECT_FLOAT_EQ(ScrollY(), 200);
  // A check's refresh redraws without moving the calendar; a hidden window is left alone.
  Month().iDaySignedIDs.push_back(101);
  Controller().RefreshForCheckResult();
  EXPECT_EQ(Marks(1), "CSM");
  EXPECT_FLOAT_EQ(ScrollY(), 200);
  Controller().OnClose();
  Month().iDaySignedIDs.push_back(102);
  Controller().RefreshForCheckResult();
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(SinInWndScreenTest, AmountsSwitchToLakhsAboveAMillionInCellsAndFromAMillionInTheTips) {
  // The flag picks the limit: with false an amount must exceed 1,000,000 to switch, with true
  // 1,000,000 itself does. A lakh is 100,000, so 1,250,000 becomes 12.5.
  EXPECT_EQ(SinInWnd::AmountText(1000000, false), "X1,000,000");
  EXPECT_EQ(SinInWnd::AmountText(1000000, true), "X10Lakhs");
  EXPECT_EQ(SinInWnd::AmountText(1250000, false), "X12.5Lakhs");
  EXPECT_EQ(SinInWnd::AmountText(999999, true), "X999,999");
  PutRows(MonthRows(31, 1000000));
  std::vector<ZR_SigninConfig> rows = MonthRows(31, 1000000);
  rows[1].VIPLevelDouble = 3;
  rows.push_back(Chest(150, 5, 1, 1000000));
  PutRows(rows);
  SetNow(2027, 3, 10);
  Open();
  EXPECT_EQ(Cell(1)->mNum->GetText(), "X1,000,000");
  EXPECT_EQ(Cell(2)->mNum->GetText(), "X1,000");
  EXPECT_FALSE(Active(Cell(1)->mTipsIcon));
  EXPECT_TRUE(Active(Cell(2)->mTipsIcon));
  EXPECT_EQ(Cell(2)->mTipsIconValue->GetText(), "VIP3ႏွစ္ဆ");
  // No day is signed, so the chest needing 5 is out of reach and the click opens its tips instead
  // of claiming.
  ASSERT_TRUE(Click(kChest1));
  ASSERT_TRUE(Active(Wnd().mBoxTipsPanel.mItems[0]));
  EXPECT_EQ(Wnd().mBoxTipsPanel.mItemNums[0]->GetText(), "X10Lakhs");
}

TEST_F(SinInWndScreenTest, ChestTipsHeightsPlaceAndFiveSecondClose) {
  // The height is 50 for one line and 40 more for each further reward: 50, 90, 130. In the second
  // case the first slot is empty, and the reward behind it is not shown either, so rewards must
  // fill the slots from the first.
  struct Case {
    ZR_SigninConfig chest;
    int height;
    std::string shown;
  } cases[] = {
      {Chest(150, 5, 1, 10), 50, "100"},
      {Chest(150, 5, 0, 0, 2, 5), 50, "000"},
      {Chest(150, 5, 1, 10, 2, 5), 90, "110"},
      {Chest(150, 5, 1, 10, 2, 5, 3, 1), 130, "111"},
  };
  for (const Case& c : cases) {
    std::vector<ZR_SigninConfig> rows = MonthRows(31);
    rows.push_back(c.chest);
    PutRows(rows);
    SetNow(2027, 3, 10);
    Open();
    ASSERT_TRUE(RunUntil([this] { return Wnd().isOpened(); }));
    ASSERT_TRUE(Click(kChest1));
    SinInWnd::BoxTipsPanel& tips = Wnd().mBoxTipsPanel;
    ASSERT_TRUE(Active(tips.mBG)) << c.height;
    EXPECT_EQ(tips.mSprite->GetHeight(), c.height);
    std::string shown;
    for (auto& item : tips.mItems) shown += Active(item) ? "1" : "0";
    EXPECT_EQ(shown, c.shown);
    // The body stands where the chest is.
    const engine::Vector3 chest = Wnd().mChestsInfos[0].mGO.Get()->GetPosition();
    const engine::Vector3 body = tips.mBG.Get()->GetPosition();
    EXPECT_NEAR(body.x, chest.x, 0.01);
    EXPECT_NEAR(body.y, chest.y, 0.01);
    EXPECT_TRUE(SignInRequests().empty());
    // Nine steps of 0.5 make 4.5 seconds, still inside the five; three more reach 6.0, past the
    // limit.
    for (int k = 0; k < 9; ++k) engine::Engine::Tick(0.5);
    EXPECT_TRUE(TipsShown());
    for (int k = 0; k < 3; ++k) engine::Engine::Tick(0.5);
    EXPECT_FALSE(TipsShown());
    Controller().OnClose();
  }
}

TEST_F(SinInWndScreenTest, APressOnTheZoneClosesTheTips) {
  std::vector<ZR_SigninConfig> rows = MonthRows(31);
  rows.push_back(Chest(150, 5, 1, 10));
  PutRows(rows);
  SetNow(2027, 3, 10);
  Open();
  ASSERT_TRUE(RunUntil([this] { return Wnd().isOpened(); }));
  ASSERT_TRUE(Click(kChest1));
  ASSERT_TRUE(TipsShown());
  engine::Engine::Tick(1.0 / 60);
  // A press at a corner, away from the tips body, lands on the zone.
  const engine::Vector2 corner{5, 5};
  // The hit test first proves that nothing else lies over the zone at this point. The press alone
  // closes the tips, before the release.
  ASSERT_NE(widgets::UIPointer::HitTest(corner), nullptr);
  EXPECT_EQ(widgets::UIPointer::HitTest(corner)->GetName(), "Zone__");
  widgets::UIPointer::Press(corner);
  EXPECT_FALSE(TipsShown());
  widgets::UIPointer::Release();
}

TEST_F(SinInWndScreenTest, FiveChestPlacesAndAClaimableChestIsSigned) {
  std::vector<ZR_SigninConfig> rows = MonthRows(31);
  // Six chests meet five places, so the last one gets none. With two days signed, 150 is claimed,
  // 151 needs 2 and can be claimed, and 152 still needs a third day.
  for (int k = 0; k < 6; ++k) rows.push_back(Chest(150 + k, k + 1, 2, 10));
  PutRows(rows);
  SetNow(2027, 3, 10);
  Month().iDaySignedIDs = {101, 102};
  Month().iCumulativeSignedIDs = {150};
  Open();
  ASSERT_TRUE(RunUntil([this] { return Wnd().isOpened(); }));
  int shown = 0;
  for (auto& c : Wnd().mChestsInfos) shown += Active(c.mGO) ? 1 : 0;
  EXPECT_EQ(shown, 5);
  EXPECT_TRUE(Active(Wnd().mChestsInfos[0].mGetted));
  EXPECT_FALSE(Active(Wnd().mChestsInfos[0].mCanGetFlag));
  EXPECT_TRUE(Active(Wnd().mChestsInfos[1].mCanGetFlag));
  EXPECT_FALSE(Active(Wnd().mChestsInfos[2].mCanGetFlag));
  EXPECT_EQ(Wnd().mChestsInfos[2].mDayNum->GetText(), "3");
  ReplySignIn(151, {{2, 10, false}});
  ASSERT_TRUE(Click("SinInWnd/AniMove/ChestsInfo/Item2Btn"));
  ASSERT_TRUE(Answered());
  ASSERT_EQ(SignInRequests().size(), 1u);
  EXPECT_EQ(SignInRequests()[0], (json{{"SignInType", 4}, {"SignInID", 151}}));
  // A chest's id joins the chest list alone: the signed days stay at 2 and the sign-in counter
  // does not move.
  EXPECT_EQ(Month().iCumulativeSignedIDs, std::vector<std::int32_t>({150, 151}));
  EXPECT_EQ(Month().iDaySignedIDs.size(), 2u);
  EXPECT_EQ(Task().lSignin, 0);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 10);
  EXPECT_TRUE(Active(Wnd().mChestsInfos[1].mGetted));
  EXPECT_EQ(Calls().back(), "Rewards 2x10");
}

}  // namespace
}  // namespace signintest
