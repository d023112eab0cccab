// The rank sheet on the colour toplist window, driven by clicks against the local test server
// on loopback and read off the screen: the own place block, the fast-move states and jumps,
// the rewards of the bands (colour and colour A), the rows, and records for a tab or day the
// player has left.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "grounds/ColorToplistWnd.h"
#include "grounds/ColorToplistWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIRecycleList.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kWnd = "ColorToplistWnd";
constexpr const char* kSheet = "ColorToplistWnd/AniMove/SheetInfo";

std::string At(const std::string& tail) { return std::string(kSheet) + "/" + tail; }

// Data goes onto the test server first and the window opens after it, since the sheet fetches
// configuration and ranking as it opens. The two tabs share one sheet, so the same paths serve
// both. The colour tabs use types 0 and 1 with configurations 13 and 14, the colour A tabs types 6
// and 7 with 22 and 23.
class RankSheetPanelTest : public SheetWndTest {
 protected:
  // Today's score list of n places with the player at place me (0: none) and the player's
  // own score to match.
  void Ranked(int type, int n, int me, bool today = true) {
    List(type, today, Places(n, me));
    // A yesterday list leaves the own score alone, so it can be added without changing today's own
    // block. Place 7 gives 100000 - 7000 = 93000; place 0 gives 0, not the 100000 of the formula.
    if (today) MyScore(type, me > 0 ? 100000 - 1000 * me : 0);
  }
  bool Open(bool colourA = false) {
    ColorToplistWndController::Instance().ShowWnd(nullptr, colourA);
    // ShowWnd does not bring the window up at once, so this wait comes first; Settle then lets the
    // first ranking come in.
    if (!RunUntil([] { return ColorToplistWnd::Instance().isShow(); })) return false;
    return Settle();
  }
  // Past the first second, when the sheet's animation may play.
  void PastFirstSecond() { Frames(70); }
  // The row object that shows a data index.
  engine::GameObject* RowObj(int index) {
    // Rows are found by data index through the recycling list, because one row object can serve
    // different places while scrolling. Index 0 is place 1, and a missing wrapper or list gives
    // null.
    engine::GameObject* go = widgets::FindUIObject(At("SupperScrollView/ScrollView/Wrapper"));
    auto* list = go ? go->GetComponent<widgets::UIRecycleList>() : nullptr;
    return list ? list->GetRowObject(index) : nullptr;
  }
  // A missing row, path or label gives a marker text, so a wrong path cannot pass for a blank
  // label.
  static std::string RowText(engine::GameObject* row, const std::string& path) {
    engine::GameObject* go = row ? row->Find(path) : nullptr;
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<none>";
  }
  // A missing row or path reads the same as one switched off, so a test that expects false asserts
  // first that the row exists.
  static bool RowOn(engine::GameObject* row, const std::string& path) {
    engine::GameObject* go = row ? row->Find(path) : nullptr;
    return go && go->GetActiveSelf();
  }
};

TEST_F(RankSheetPanelTest, AnUnrankedPlayerSeesNoneAndTheFastMoveAlternatesEndAndTop) {
  Ranked(0, 10, 0);
  MyScore(0, 500);  // below the entry threshold of 1000
  ASSERT_TRUE(Open());
  EXPECT_TRUE(On(At("SupperScrollView/ScrollView")));
  EXPECT_FALSE(On(At("ScrollViewObj/NoRankData")));
  EXPECT_EQ(Text(At("MyInfo/MyRank")), "");
  EXPECT_TRUE(On(At("MyInfo/MyRank/None")));
  EXPECT_EQ(Text(At("MyInfo/MyScore")), "500");
  EXPECT_TRUE(On(At("MyInfo/Rewards/NoneTips")));
  EXPECT_FALSE(On(At("MyInfo/Rewards/Item1")));
  EXPECT_FALSE(On(At("MyInfo/Rewards/Item2")));
  EXPECT_EQ(Rows(kSheet), 10);
  const std::string button = At("ScrollViewObj/FastMovePanel/FastMoveBtn/FastMoveBtn");
  // The button names the jump its next click makes. Without an own place the MyRank step drops out
  // of the cycle, which leaves End and Top to alternate.
  EXPECT_EQ(FastMove(kSheet), "End");
  Strings seen;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Click(button));
    seen.push_back(FastMove(kSheet));
  }
  EXPECT_EQ(seen, (Strings{"Top", "End", "Top"}));
  EXPECT_FALSE(On(At("MyInfo/Rewards/Item1")));
}

// The jump lands at (place - 1) / places: place 7 of 50 gives 6 / 50 = 0.12 and place 1 gives 0.
// The last place is the edge case: 49 / 50 would be 0.98, but the list is expected at its very
// end, 1.0.
TEST_F(RankSheetPanelTest, TheOwnPlaceJumpGoesToItsShareOfTheList) {
  Config(13, kTwoRewardBands);  // fifty places
  struct Case {
    int me;
    float progress;
  };
  for (const Case& c : {Case{7, 0.12f}, Case{1, 0.0f}, Case{50, 1.0f}}) {
    SCOPED_TRACE(c.me);
    Ranked(0, 50, c.me);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text(At("MyInfo/MyRank")), std::to_string(c.me));
    EXPECT_FALSE(On(At("MyInfo/MyRank/None")));
    EXPECT_EQ(FastMove(kSheet), "MyRank");
    const std::string button = At("ScrollViewObj/FastMovePanel/FastMoveBtn/FastMoveBtn");
    ASSERT_TRUE(Click(button));
    EXPECT_NEAR(Progress(kSheet), c.progress, 1e-4);
    EXPECT_EQ(FastMove(kSheet), "End");
    ASSERT_TRUE(Click(button));
    EXPECT_NEAR(Progress(kSheet), 1.0f, 1e-4);
    EXPECT_EQ(FastMove(kSheet), "Top");
    ASSERT_TRUE(Click(button));
    EXPECT_NEAR(Progress(kSheet), 0.0f, 1e-4);
    EXPECT_EQ(FastMove(kSheet), "MyRank");
    // Closed before the next case, because a window still on show would meet the wait in Open at
    // once.
    ColorToplistWndController::Instance().OnClose();
  }
}

// Place 4 is the last of four, which in the list of fifty means progress 1. Here the position
// stays 0 on all three clicks, while the button still steps from MyRank through End and Top and
// back.
TEST_F(RankSheetPanelTest, FourPlacesChangeTheButtonButDoNotMoveTheList) {
  Config(13, R"({"RankRewards":[{"MinRank":1,"MaxRank":4,"ItemRewards":[{"ItemType":2,"ItemNum":5}],"ScoreLimit":1000}]})");
  Ranked(0, 4, 4);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Rows(kSheet), 4);
  const std::string button = At("ScrollViewObj/FastMovePanel/FastMoveBtn/FastMoveBtn");
  Strings seen;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Click(button));
    seen.push_back(FastMove(kSheet));
    EXPECT_NEAR(Progress(kSheet), 0.0f, 1e-4);
  }
  EXPECT_EQ(seen, (Strings{"End", "Top", "MyRank"}));
}

// The own block and the jump take their place from different days. The block stays on today's
// place 1 with 100000 - 1000 = 99000; the jump uses the day on show, where place 26 gives 25 / 50
// = 0.5.
TEST_F(RankSheetPanelTest, YesterdayKeepsTodaysOwnBlockButJumpsToYesterdaysPlace) {
  Config(13, kTwoRewardBands);
  Ranked(0, 50, 1);
  Ranked(0, 50, 26, false);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Text(At("MyInfo/MyRank")), "1");
  EXPECT_EQ(Text(At("MyInfo/Rewards/Item1/ShuZi")), "X50");
  ClearAll();
  ASSERT_TRUE(Click(At("MyInfo/YesterdayInfoBtn")));
  EXPECT_FALSE(On(At("SupperScrollView/ScrollView")));  // hidden until the new ranking
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Steps(), (Strings{"list 0 yesterday"}));
  EXPECT_TRUE(On(At("MyInfo/TodayInfoBtn")));
  EXPECT_FALSE(On(At("MyInfo/YesterdayInfoBtn")));
  EXPECT_TRUE(On(At("SupperScrollView/ScrollView")));
  EXPECT_EQ(Text(At("MyInfo/MyRank")), "1");
  EXPECT_EQ(Text(At("MyInfo/MyScore")), "99000");
  EXPECT_EQ(Text(At("MyInfo/Rewards/Item1/ShuZi")), "X50");
  EXPECT_EQ(FastMove(kSheet), "MyRank");
  ASSERT_TRUE(Click(At("ScrollViewObj/FastMovePanel/FastMoveBtn/FastMoveBtn")));
  EXPECT_NEAR(Progress(kSheet), 25.0f / 50.0f, 1e-4);
  // Back to today.
  ClearAll();
  // Going back asks the server again, although today's ranking was already fetched at opening.
  ASSERT_TRUE(Click(At("MyInfo/TodayInfoBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Steps(), (Strings{"list 0 today"}));
}

// The first reward decides for the whole block: when it has no count, the second item is hidden as
// well and the own block falls back to NoneTips. The list rows follow the same rule.
TEST_F(RankSheetPanelTest, AFirstRewardWithoutACountShowsNoRewardAtAll) {
  Config(13, kEmptyFirstBands);
  Ranked(0, 50, 2);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(On(At("MyInfo/Rewards/NoneTips")));
  EXPECT_FALSE(On(At("MyInfo/Rewards/Item1")));
  EXPECT_FALSE(On(At("MyInfo/Rewards/Item2")));
  engine::GameObject* row = RowObj(0);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(RowOn(row, "Type1/Rewards/Item1"));
  EXPECT_FALSE(RowOn(row, "Type1/Rewards/Item2"));
}

TEST_F(RankSheetPanelTest, OneRewardAfterTwoHidesTheSecondItemAndPlacesItAfterTheFirstLabel) {
  Config(13, kTwoRewardBands);
  Config(14, kTwoRewardBands);
  Ranked(0, 50, 1);
  Ranked(1, 50, 2);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(On(At("MyInfo/Rewards/Item1")));
  EXPECT_TRUE(On(At("MyInfo/Rewards/Item2")));
  EXPECT_FALSE(On(At("MyInfo/Rewards/NoneTips")));
  EXPECT_EQ(Text(At("MyInfo/Rewards/Item1/ShuZi")), "X50");
  EXPECT_EQ(Text(At("MyInfo/Rewards/Item2/ShuZi")), "X7");
  engine::GameObject* label = widgets::FindUIObject(At("MyInfo/Rewards/Item1/ShuZi"));
  ASSERT_NE(label, nullptr);
  // Item2 stands behind the count label, whose width depends on its text, so the width is read
  // from the label. With a label at x 30 and a width of 40, for example, Item2 sits (30 + 40 + 34)
  // * 0.8 = 83.2 after Item1.
  const float width = static_cast<float>(label->GetComponent<widgets::UILabel>()->GetWidth());
  EXPECT_FLOAT_EQ(X(At("MyInfo/Rewards/Item2")),
                  X(At("MyInfo/Rewards/Item1")) + (X(At("MyInfo/Rewards/Item1/ShuZi")) + width + 34) * 0.8f);
  // The row of place 1 carries both rewards, the first at x 0.
  engine::GameObject* row = RowObj(0);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(RowOn(row, "Type1/Rewards/Item2"));
  EXPECT_EQ(RowText(row, "Type1/Rewards/Item2/ShuZi"), "X7");

  ASSERT_TRUE(Click("ColorToplistWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Text(At("MyInfo/MyRank")), "2");
  EXPECT_TRUE(On(At("MyInfo/Rewards/Item1")));
  EXPECT_EQ(Text(At("MyInfo/Rewards/Item1/ShuZi")), "X30");
  // Item2 was on for place 1 of the first tab, so it has to be switched off here; left alone, it
  // would still show X7.
  EXPECT_FALSE(On(At("MyInfo/Rewards/Item2")));
}

TEST_F(RankSheetPanelTest, TheColourASheetsTakeTheColourARewards) {
  const char* colour = R"({"RankRewards":[{"MinRank":1,"MaxRank":10,"ItemRewards":[{"ItemType":2,"ItemNum":11}],"ScoreLimit":1000}]})";
  const char* colourA = R"({"RankRewards":[{"MinRank":1,"MaxRank":10,"ItemRewards":[{"ItemType":2,"ItemNum":77}],"ScoreLimit":1000}]})";
  // Both grounds have their configurations in either case, with different counts, so a sheet
  // reading the wrong ground's bands would show 11 for 77 or the reverse.
  for (int id : {13, 14}) Config(id, colour);
  for (int id : {22, 23}) Config(id, colourA);
  struct Case {
    bool colourA;
    int score, lucky;
    const char* reward;
  };
  for (const Case& c : {Case{true, 6, 7, "X77"}, Case{false, 0, 1, "X11"}}) {
    SCOPED_TRACE(c.colourA);
    Ranked(c.score, 10, 3);
    Ranked(c.lucky, 10, 4);
    ASSERT_TRUE(Open(c.colourA));
    EXPECT_EQ(Text(At("MyInfo/Rewards/Item1/ShuZi")), c.reward);
    EXPECT_EQ(RowText(RowObj(0), "Type1/Rewards/Item1/ShuZi"), c.reward);
    ASSERT_TRUE(Click("ColorToplistWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Text(At("MyInfo/MyRank")), "4");
    EXPECT_EQ(Text(At("MyInfo/Rewards/Item1/ShuZi")), c.reward);
    EXPECT_EQ(RowText(RowObj(1), "Type2/Rewards/Item1/ShuZi"), c.reward);
    ColorToplistWndController::Instance().OnClose();
  }
}

TEST_F(RankSheetPanelTest, RowsShowMedalsNumbersAndEmptyPlacesWithTheirMinimum) {
  // Three players: places 4 to 10 stay empty at the band minimum 1000.
  List(0, true, json::array({Rec(5001, 9000, 12, "Ann|0"), Rec(5002, 8000, 0, "Bob|0"), Rec(5003, 4000, 3, "Cy|0")}));
  MyScore(0, 0);
  ASSERT_TRUE(Open());
  engine::GameObject* first = RowObj(0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(RowOn(first, "Type1"));
  EXPECT_FALSE(RowOn(first, "Type4"));
  EXPECT_EQ(RowText(first, "Type1/NickName"), "Ann");
  EXPECT_EQ(RowText(first, "Type1/Score"), "9,000");
  EXPECT_EQ(RowText(first, "Type1/Rewards/Item1/ShuZi"), "X50");
  // Cy's 4000 reaches place 3's minimum of 3000; place 4 is empty.
  engine::GameObject* third = RowObj(2);
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(RowOn(third, "Type3"));
  EXPECT_EQ(RowText(third, "Type3/NickName"), "Cy");
  engine::GameObject* fourth = RowObj(3);
  ASSERT_NE(fourth, nullptr);
  EXPECT_TRUE(RowOn(fourth, "Type4"));
  // Label text is compared with its markup, so the bold and underline tags belong to the expected
  // strings. An empty place shows the score needed to reach it.
  EXPECT_EQ(RowText(fourth, "Type4/Rank"), "[b]4[/b]");
  EXPECT_TRUE(RowOn(fourth, "Type4/NonePlayer"));
  EXPECT_FALSE(RowOn(fourth, "Type4/NickName"));
  EXPECT_EQ(RowText(fourth, "Type4/Score"), "[u]1,000[/u]");
}

TEST_F(RankSheetPanelTest, LateRecordsForALeftTabOrDayAreDropped) {
  Ranked(0, 10, 2);
  ASSERT_TRUE(Open());
  ASSERT_EQ(Text(At("MyInfo/MyRank")), "2");
  ColorToplistWndController& ctl = ColorToplistWndController::Instance();
  // A reference into the controller's own message, so the changes below are what the next
  // HandleMessage receives. Values carry over from step to step: Rank stays 9, and just the fields
  // that decide whether the record is taken change.
  auto& sheet = ctl.mMsg.mSheetInfoPanelUpdateMsg;
  // A lucky-score record while the score tab shows: the window drops it.
  sheet.update = true;
  // Tab and day count from 1 here: 1 is the score tab and today, 2 the lucky tab and yesterday.
  // The server's list types start at 0 instead.
  sheet.mRankType = 2;
  sheet.mDayType = 1;
  sheet.mMyRankInfo.Rank = 9;
  ctl.mMsg.cmd = 0;
  ctl.HandleMessage(&ctl.mMsg);
  EXPECT_EQ(Text(At("MyInfo/MyRank")), "2");
  // A yesterday record while today shows: the panel drops it.
  sheet.mRankType = 1;
  sheet.mDayType = 2;
  ctl.HandleMessage(&ctl.mMsg);
  EXPECT_EQ(Text(At("MyInfo/MyRank")), "2");
  // A record without its update flag.
  sheet.update = false;
  sheet.mDayType = 1;
  ctl.HandleMessage(&ctl.mMsg);
  EXPECT_EQ(Text(At("MyInfo/MyRank")), "2");
  // The same record with the flag is taken.
  sheet.update = true;
  ctl.HandleMessage(&ctl.mMsg);
  EXPECT_EQ(Text(At("MyInfo/MyRank")), "9");
}

TEST_F(RankSheetPanelTest, ARankingWithoutPlacesShowsTheNoDataMarker) {
  // Places come from the reward bands, so an empty band list leaves no rows, and the scroll view
  // and fast move go with them. The time still shows; its length is checked, not its text.
  Config(13, R"({"RankRewards":[]})");
  ASSERT_TRUE(Open());
  EXPECT_TRUE(On(At("ScrollViewObj/NoRankData")));
  EXPECT_FALSE(On(At("SupperScrollView/ScrollView")));
  EXPECT_FALSE(On(At("ScrollViewObj/FastMovePanel")));
  EXPECT_EQ(Text(At("TimeInfo/Time")).size(), 10u);
}

}  // namespace
}  // namespace rankfilltest
