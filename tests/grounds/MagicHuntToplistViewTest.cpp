// The magic-hunt toplist window and the room window's toplist panel by clicks against the local
// test server on loopback: the fast-move panel's thresholds, the own block, the rows' medals,
// ranks, empty places and rewards, yesterday keeping today's own block, a shorter ranking after
// a longer one, a late reply for the other tab, and the window's buttons.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "grounds/MagicHuntGroundRoomWnd.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "grounds/MagicHuntToplistWnd.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "widgets/UIPointer.h"
#include "widgets/UIRecycleList.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;

// The two roots have no slash at the end, because RowObj and RowCount append the list's path to
// them as they are.
constexpr const char* kWnd = "MagicHuntToplistWnd/AniObj";
constexpr const char* kPanel = "MagicHuntGroundRoomWnd/ToplistPanel";

// Turn a path below the window (W) or the panel (P) into a full one.
std::string W(const std::string& tail) { return std::string(kWnd) + "/" + tail; }
std::string P(const std::string& tail) { return std::string(kPanel) + "/" + tail; }

// Bands of n places: place 1 gives 1000 of item 2 and 5 of item 3; places 2 and 3 a first
// entry without a count and a valid second; the rest nothing. Empty places need 777.
std::string Bands(int n) {
  // The last band runs from place 4 to n, so n must be at least 4; with 4 it covers that single
  // place. The bands also set how many rows are drawn: 11 players within Bands(13) leave two empty
  // places.
  return R"({"RewardConfigs":[{"RankRewards":[)"
         R"({"MinRank":1,"MaxRank":1,"RewardItems":[{"ItemType":2,"ItemNum":1000},{"ItemType":3,"ItemNum":5}],"ScoreLimit":777},)"
         R"({"MinRank":2,"MaxRank":3,"RewardItems":[{"ItemType":2,"ItemNum":0},{"ItemType":3,"ItemNum":7}],"ScoreLimit":777},)"
         R"({"MinRank":4,"MaxRank":)" +
         std::to_string(n) + R"(,"RewardItems":[],"ScoreLimit":777}]}]})";
}

// Checks the same ranking in two views, the toplist window and the room's panel; the row helpers
// take the view's root so that one set serves both.
class MagicHuntToplistViewTest : public SheetWndTest {
 protected:
  void SetUp() override {
    SheetWndTest::SetUp();
    MagicHuntToplistWnd::Install<MagicHuntToplistWnd>();
    MagicHuntGroundRoomWnd::Install<MagicHuntGroundRoomWnd>();
  }
  // n places held by the list's records (the player at me), within bands of `bands` places.
  void Ranking(int n, int me, int bands, bool today = true) {
    // The player's score follows from the place: place 3 gives 100000 - 3000 = 97000, and 0 stands
    // for no place and gives a score of 0.
    Config(18, Bands(bands));
    List(5, today, Places(n, me));
    if (today) MyScore(5, me > 0 ? 100000 - 1000 * me : 0);
  }
  // True when the window is shown and Settle has succeeded, so the rows can be read straight
  // afterwards.
  bool OpenWindow() {
    GroundBaseFunctionWndLinks::Instance().ShowMagicHuntToplistWnd();
    return RunUntil([] { return MagicHuntToplistWnd::Instance().isShow(); }) && Settle();
  }
  bool OpenRoom() {
    MagicHuntGroundRoomWndController::Instance().ShowWnd([](const GLOBAL::Params&) { Calls().push_back("lobby"); });
    return RunUntil([] { return MagicHuntGroundRoomWnd::Instance().isShow(); }) && Settle();
  }
  // The index counts from 0. Null means that there is no list or that the list has no such row.
  static engine::GameObject* RowObj(const std::string& root, int index) {
    engine::GameObject* go = widgets::FindUIObject(root + "/SupperScrollView/ScrollView/Wrapper");
    auto* list = go ? go->GetComponent<widgets::UIRecycleList>() : nullptr;
    return list ? list->GetRowObject(index) : nullptr;
  }
  static int RowCount(const std::string& root) {
    engine::GameObject* go = widgets::FindUIObject(root + "/SupperScrollView/ScrollView/Wrapper");
    auto* list = go ? go->GetComponent<widgets::UIRecycleList>() : nullptr;
    // A missing list gives -1, which cannot be mistaken for an empty one.
    return list ? list->GetDataSize() : -1;
  }
  static std::string RowText(engine::GameObject* row, const std::string& path) {
    engine::GameObject* go = row ? row->Find(path) : nullptr;
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<none>";
  }
  static std::string RowSprite(engine::GameObject* row, const std::string& path) {
    engine::GameObject* go = row ? row->Find(path) : nullptr;
    widgets::UISprite* sprite = go ? go->GetComponent<widgets::UISprite>() : nullptr;
    return sprite ? sprite->GetSpriteName() : "<none>";
  }
  static bool RowOn(engine::GameObject* row, const std::string& path) {
    engine::GameObject* go = row ? row->Find(path) : nullptr;
    // Reads the object's own active flag, whatever its parents' state; a missing object counts as
    // off.
    return go && go->GetActiveSelf();
  }
  static float RowX(engine::GameObject* row, const std::string& path) {
    engine::GameObject* go = row ? row->Find(path) : nullptr;
    // -9999 lies far outside the layout, so a missing object fails a position check clearly.
    return go ? go->GetLocalPosition().x : -9999;
  }
};

TEST_F(MagicHuntToplistViewTest, TheFastMovePanelShowsAboveFourPlacesInTheWindowAndFiveInThePanel) {
  struct Case {
    int places;
    bool window, panel;
  };
  // Five places is the one size at which the two views disagree: the window needs more than 4
  // places, the panel more than 5.
  for (const Case& c : {Case{5, true, false}, Case{6, true, true}, Case{4, false, false}}) {
    SCOPED_TRACE(c.places);
    Ranking(c.places, 2, c.places);
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(RowCount(kWnd), c.places);
    EXPECT_EQ(On(W("ScrollViewObj/FastMovePanel")), c.window);
    EXPECT_EQ(FastMove(kWnd), "MyRank");
    ASSERT_TRUE(OpenRoom());
    EXPECT_EQ(RowCount(kPanel), c.places);
    // The list itself stays visible at each size; the fast-move panel is the part that comes and
    // goes.
    EXPECT_TRUE(On(P("SupperScrollView/ScrollView")));
    EXPECT_EQ(On(P("SupperScrollView/FastMovePanel")), c.panel);
    // Leaves the room so that the next case opens both views anew.
    ASSERT_TRUE(Click("MagicHuntGroundRoomWnd/FontPanel/BackBtn/BackBtn"));
  }
}

TEST_F(MagicHuntToplistViewTest, AnUnrankedPlayerSeesNoneNoRewardAndTheEndButton) {
  Ranking(10, 0, 10);
  // Has to follow Ranking, which sets the score of a player without a place to 0.
  MyScore(5, 300);
  ASSERT_TRUE(OpenWindow());
  // The rank text is emptied and a separate None object is switched on in its place.
  EXPECT_EQ(Text(W("MyInfo/MyRank/Rank")), "");
  EXPECT_TRUE(On(W("MyInfo/MyRank/None")));
  EXPECT_EQ(Text(W("MyInfo/MyScore/Score")), "300");
  EXPECT_TRUE(On(W("MyInfo/Rewards/NoneTips")));
  EXPECT_FALSE(On(W("MyInfo/Rewards/Item1")));
  EXPECT_FALSE(On(W("MyInfo/Rewards/Item2")));
  // There is no own row to jump to, so the button offers the end of the list.
  EXPECT_EQ(FastMove(kWnd), "End");
  EXPECT_EQ(Text(W("RankTime")), GLOBAL::ToServerTime(1700000000000).ToString("yyyy.MM.dd"));
  ASSERT_TRUE(OpenRoom());
  EXPECT_EQ(Text(P("MyRank/RankNum")), "");
  EXPECT_TRUE(On(P("MyRank/None")));
  EXPECT_EQ(Text(P("MyScore/Value")), "300");
}

TEST_F(MagicHuntToplistViewTest, TheOwnRewardShowsBothValidEntriesAndNoneForAnEmptyFirst) {
  struct Case {
    int me;
    bool none, item1, item2;
  };
  // Place 1 has two valid entries. Place 2 has a count of 0 in its first entry, which hides its
  // valid second entry of 7 as well. Place 5 has no entries at all.
  for (const Case& c : {Case{1, false, true, true}, Case{2, true, false, false}, Case{5, true, false, false}}) {
    SCOPED_TRACE(c.me);
    Ranking(10, c.me, 10);
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(Text(W("MyInfo/MyRank/Rank")), std::to_string(c.me));
    EXPECT_FALSE(On(W("MyInfo/MyRank/None")));
    EXPECT_EQ(On(W("MyInfo/Rewards/NoneTips")), c.none);
    EXPECT_EQ(On(W("MyInfo/Rewards/Item1")), c.item1);
    EXPECT_EQ(On(W("MyInfo/Rewards/Item2")), c.item2);
    if (c.item2) {
      EXPECT_EQ(Text(W("MyInfo/Rewards/Item1/ShuZi")), "X1000");
      EXPECT_EQ(Text(W("MyInfo/Rewards/Item2/ShuZi")), "X5");
      engine::GameObject* label = widgets::FindUIObject(W("MyInfo/Rewards/Item1/ShuZi"));
      const float width = static_cast<float>(label->GetComponent<widgets::UILabel>()->GetWidth());
      // The second item sits behind the first one's text, at a scale of 0.75 and with a minimum
      // text width of 40. With the label at x 20, a width of 60 gives (20 + 60 + 30) * 0.75 =
      // 82.5, while a width of 30 counts as 40 and gives 67.5.
      EXPECT_FLOAT_EQ(X(W("MyInfo/Rewards/Item2")),
                      X(W("MyInfo/Rewards/Item1")) + (X(W("MyInfo/Rewards/Item1/ShuZi")) + std::max(width, 40.0f) + 30) * 0.75f);
    }
    ASSERT_TRUE(Click(W("CloseBtn/CloseBtn")));
  }
}

TEST_F(MagicHuntToplistViewTest, RowsShowMedalsRanksEmptyPlacesAndEachRewardsOwnNumber) {
  Ranking(11, 2, 13);  // places 12 and 13 nobody holds
  ASSERT_TRUE(OpenWindow());
  ASSERT_TRUE(OpenRoom());
  // The two views differ in sprite and label names and in what a row holds, so these are data and
  // the checks are shared.
  struct View {
    std::string root;
    bool window;
    std::string gold, silver, rankLabel;
  };
  for (const View& v : {View{kWnd, true, "1GoldMedalIcon", "2SilverIcon", "Rank"},
                        View{kPanel, false, "1GoldMedal", "2SilverMedal", "RankNum"}}) {
    // Names the view in a failure message, since both run through the same lines.
    SCOPED_TRACE(v.root);
    if (v.window) {
      // The room window covers the toplist; show it again on top.
      ASSERT_TRUE(OpenWindow());
    }
    engine::GameObject* first = RowObj(v.root, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(RowOn(first, "Type1"));
    EXPECT_FALSE(RowOn(first, "Type4"));
    EXPECT_EQ(RowSprite(first, "Type1/RankIcon"), v.gold);
    // The first place is marked by its medal, so the number's label is switched off.
    EXPECT_FALSE(RowOn(first, "Type1/" + v.rankLabel));
    EXPECT_EQ(RowText(first, "Type1/Score"), "99000");
    EXPECT_EQ(RowText(first, "Type1/Rewards/Item1/ShuZi"), "X1000");
    EXPECT_EQ(RowText(first, "Type1/Rewards/Item2/ShuZi"), "X5");
    EXPECT_TRUE(RowOn(first, "Type1/Rewards/Item2"));
    if (v.window) {
      EXPECT_EQ(RowText(first, "Type1/AdditionScore"), "10");
      engine::GameObject* label = first->Find("Type1/Rewards/Item1/ShuZi");
      const float width = static_cast<float>(label->GetComponent<widgets::UILabel>()->GetWidth());
      // Rows use no scale here, a minimum width of 50 and a gap of 40, unlike the own block. A
      // text 45 wide counts as 50 and puts the second item 90 beyond the label's x.
      EXPECT_FLOAT_EQ(RowX(first, "Type1/Rewards/Item2"),
                      RowX(first, "Type1/Rewards/Item1") + RowX(first, "Type1/Rewards/Item1/ShuZi") + std::max(width, 50.0f) + 40);
    }
    engine::GameObject* second = RowObj(v.root, 1);
    EXPECT_TRUE(RowOn(second, "Type2"));
    EXPECT_EQ(RowSprite(second, "Type2/RankIcon"), v.silver);
    EXPECT_EQ(RowText(second, "Type2/NickName"), "[b]Me[/b]");
    EXPECT_FALSE(RowOn(second, "Type2/Rewards/Item1"));  // a first entry without a count: no reward
    // The second entry is valid with a count of 7, yet stays hidden because the first decides for
    // both.
    EXPECT_FALSE(RowOn(second, "Type2/Rewards/Item2"));
    // Places 12 and 13 lie beyond the first rows; bring them into view.
    engine::GameObject* go = widgets::FindUIObject(v.root + "/SupperScrollView/ScrollView/Wrapper");
    // The list recycles its row objects, so rows are fetched again after the move; first and
    // second are not read past this point.
    go->GetComponent<widgets::UIRecycleList>()->SetProgress(1);
    Frames(2);
    // Index 11 is place 12, the first one without a player. Its row shows the band's ScoreLimit of
    // 777 underlined where a held place shows a score.
    engine::GameObject* twelfth = RowObj(v.root, 11);
    ASSERT_NE(twelfth, nullptr);
    EXPECT_TRUE(RowOn(twelfth, "Type4"));
    EXPECT_EQ(RowText(twelfth, "Type4/" + v.rankLabel), "[b]12[/b]");
    EXPECT_FALSE(RowOn(twelfth, "Type4/RankIcon"));
    EXPECT_EQ(RowText(twelfth, "Type4/Score"), "[u]777[/u]");
    EXPECT_FALSE(RowOn(twelfth, "Type4/NickName"));
    EXPECT_TRUE(RowOn(twelfth, "Type4/NonePlayer"));
    if (v.window) EXPECT_EQ(RowText(twelfth, "Type4/AdditionScore"), "--");
  }
}

TEST_F(MagicHuntToplistViewTest, YesterdayKeepsTodaysOwnBlock) {
  Ranking(50, 3, 50);
  // Yesterday's list leaves the player out, so an own block filled from it could not show place 3.
  List(5, false, Places(30, 0));
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(RowCount(kWnd), 50);
  EXPECT_EQ(Text(W("MyInfo/MyRank/Rank")), "3");
  ClearAll();
  ASSERT_TRUE(Click(W("Sheet2Btn/Normal")));
  EXPECT_FALSE(On(W("SupperScrollView/ScrollView")));  // hidden until the reply
  EXPECT_TRUE(On(W("Sheet2Btn/Selected")));
  ASSERT_TRUE(Settle());
  // Switching the tab sends one list request and does not ask for the own score again.
  EXPECT_EQ(Steps(), (Strings{"list 5 yesterday"}));
  EXPECT_TRUE(On(W("SupperScrollView/ScrollView")));
  EXPECT_EQ(Text(W("MyInfo/MyRank/Rank")), "3");
  // Still today's score, 100000 - 1000 * 3.
  EXPECT_EQ(Text(W("MyInfo/MyScore/Score")), "97000");
  EXPECT_FALSE(On(W("MyInfo/MyRank/None")));
  // The player's place 3 belongs to today; yesterday's list has no own row, so the button offers
  // the end. Once the end is reached it turns into "Top".
  EXPECT_EQ(FastMove(kWnd), "End");
  ASSERT_TRUE(Click(W("ScrollViewObj/FastMovePanel/FastMoveBtn/FastMoveBtn")));
  EXPECT_FLOAT_EQ(Progress(kWnd), 1);
  EXPECT_EQ(FastMove(kWnd), "Top");
}

TEST_F(MagicHuntToplistViewTest, ARankingOfThirtyAfterFiftyDrawsThirtyRows) {
  Ranking(50, 3, 50);
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(RowCount(kWnd), 50);
  ASSERT_TRUE(Click(W("CloseBtn/CloseBtn")));
  // The second ranking is shorter in both its players and its bands.
  Ranking(30, 3, 30);
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(RowCount(kWnd), 30);
  // The record's 20 older items sort behind the 30 places.
  const auto& items = MagicHuntToplistWndController::Instance().mMsg.mItemInfos;
  // The size check must stop the test, because the lines below index the items. The record keeps
  // all 50 while 30 rows are drawn, so the row count cannot be taken from the record's size.
  ASSERT_EQ(items.size(), 50u);
  EXPECT_EQ(items[29].mRank, 30);
  // Index 30 is the first leftover item; its lack of a rank is what sorts it behind place 30.
  EXPECT_EQ(items[30].mRank, MagicHuntRankItemInfo::NO_RANK);
  engine::GameObject* go = widgets::FindUIObject(W("SupperScrollView/ScrollView/Wrapper"));
  go->GetComponent<widgets::UIRecycleList>()->SetProgress(1);
  Frames(2);
  engine::GameObject* last = RowObj(kWnd, 29);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(RowText(last, "Type4/Rank"), "[b]30[/b]");
  // No row object may exist just past the last place, so none of the leftovers is drawn.
  EXPECT_EQ(RowObj(kWnd, 30), nullptr);
}

TEST_F(MagicHuntToplistViewTest, ALateReplyForTheOtherTabIsDropped) {
  Ranking(10, 3, 10);
  ASSERT_TRUE(OpenWindow());
  ASSERT_TRUE(Click(W("Sheet2Btn/Normal")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RowCount(kWnd), 10);
  // Today's reply arrives while yesterday is on show.
  MagicHuntToplistWndController& top = MagicHuntToplistWndController::Instance();
  List(5, true, Places(4, 1));
  // Asks for today's list while the other tab is selected, which makes its reply arrive for a tab
  // no longer on show.
  top.RefreshTodayToplistInfo();
  ASSERT_TRUE(Settle());
  // The second tab has sheet number 1, and the reply for today must not change it.
  EXPECT_EQ(top.mMsg.mSheet, 1);
  EXPECT_EQ(RowCount(kWnd), 10);
  // The new list puts the player first, so a rank still at 3 shows that the reply was not used.
  EXPECT_EQ(Text(W("MyInfo/MyRank/Rank")), "3");
  // The panel too: it opens on today's four places (the player first), then goes to yesterday.
  ASSERT_TRUE(OpenRoom());
  EXPECT_EQ(Text(P("MyRank/RankNum")), "1");
  // Today's list changes again before the tab does, so an own block refreshed from it would show
  // 2.
  List(5, true, Places(6, 2));
  ASSERT_TRUE(Click(P("Sheet2/Sheet2Btn/Normal")));
  ASSERT_TRUE(Settle());
  MagicHuntGroundRoomWndController::Instance().OnGetToplistData(1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RowCount(kPanel), 10);
  // Still the rank read when the room was opened; the player's place in the newer list would be 2.
  EXPECT_EQ(Text(P("MyRank/RankNum")), "1");
}

TEST_F(MagicHuntToplistViewTest, TheWindowsButtons) {
  Ranking(10, 3, 10);
  ASSERT_TRUE(OpenWindow());
  ClearAll();
  ASSERT_TRUE(Click(W("TipsBtn")));
  ASSERT_TRUE(Click(W("GiftBtn/GiftBtn")));
  // The whole log is compared, so each button must make its one call, in the order of the clicks,
  // and nothing else.
  EXPECT_EQ(TakeCalls(), (Strings{"tips 10", "gift 4"}));
  ASSERT_TRUE(Click(W("CloseBtn/CloseBtn")));
  EXPECT_FALSE(MagicHuntToplistWnd::Instance().isShow());
  EXPECT_EQ(Count("sound close1"), 1);
  // With a callback: it runs, then the close sound.
  ClearAll();
  MagicHuntToplistWndController::Instance().ShowWnd([](const GLOBAL::Params&) { Calls().push_back("back"); });
  ASSERT_TRUE(RunUntil([] { return MagicHuntToplistWnd::Instance().isShow(); }) && Settle());
  // Drops what the opening recorded, so the log ends with the closing's own calls.
  ClearAll();
  ASSERT_TRUE(Click(W("CloseBtn/CloseBtn")));
  const Strings calls = TakeCalls();
  // Guards the index below: size() is unsigned, so subtracting 2 from a shorter log would wrap
  // round.
  ASSERT_GE(calls.size(), 2u);
  // The last two entries alone are compared, as their order is the point and other records may
  // come before them.
  EXPECT_EQ(calls[calls.size() - 2], "back");
  EXPECT_EQ(calls.back(), "sound close1");
}

}  // namespace
}  // namespace rankfilltest
