// The ranking collection window driven by its controller: the sheet list, the tips button,
// the panel switch, the score panel's player block, the jump button and the countdown of the
// gold and warhead panel.

#include <gtest/gtest.h>

#include <string>

#include "RankingKit.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace rankingtest {
namespace {

using W = RankingCollectionWnd;
constexpr const char* kRoot = "RankingCollectionWnd/";
constexpr const char* kGrid = "RankingCollectionWnd/Types/ScrollView/Grid/";

// Fixture for the real window. Tests go in through the controller, by ShowWnd, a reply handler or
// a message, and read the result off the widget tree by path, so they depend on the names of the
// objects in the window's layout.
class CollectionWndTest : public RankingTest {
 protected:
  // Set in the constructor, which gtest runs before SetUp(), so the flag stands before any set-up
  // step that reads it.
  CollectionWndTest() { mRealWindow = true; }
  W& Wnd() { return W::Instance(); }
  engine::GameObject* Obj(const std::string& path) { return widgets::FindUIObject(kRoot + path); }
  // Asks for the state in the hierarchy, so an object under a hidden parent is off even if active
  // itself. A path that is not found reads as off too.
  bool On(const std::string& path) {
    engine::GameObject* go = Obj(path);
    return go && go->GetActiveInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    engine::GameObject* go = Obj(path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<none>";
  }
  float GroupY(const std::string& group) {
    engine::GameObject* go = widgets::FindUIObject(kGrid + group);
    // 9999 is far from every expected place, so a missing group fails the comparison.
    return go ? go->GetLocalPosition().y : 9999;
  }
  bool Dumped(const std::string& line) { return widgets::DumpTree().find(line) != std::string::npos; }
  // Opens on a kind; score kinds get their loader's answer.
  void Open(Kind kind) {
    Ctl().ShowWnd(kind);
    // All four are answered whatever the kind, so no map from kind to loader is needed. Gold and
    // warhead are answered over the web instead, and a test that needs that reply has to wait for
    // "unwait" itself.
    mColor->mHeld.Answer(true);
    mRough->mHeld.Answer(true);
    mGem->mHeld.Answer(true);
    mHunt->mHeld.Answer(true);
    Frames(1);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Wnd().isOpened());
  }
  // Pushes a gold list of n rows with the player at myRank (0: not listed).
  void GoldList(int n, int myRank) {
    // The reply handler fills the list only while gold is the selected kind, so the selection is
    // set first.
    Ctl().mSelectedRankType = Kind::RoleGold;
    WebResponse_GetGoldRankData data;
    for (int i = 1; i <= n; ++i) {
      WebGoldRankBase r;
      // Rows are told apart by user id: the one at myRank gets the player's, the others 101
      // upwards. With myRank 0 no row matches.
      r.UserID = i == myRank ? kMe : static_cast<std::uint32_t>(100 + i);
      r.Nickname = "N" + std::to_string(i) + "|1";
      // Gold falls with the place (999, 998, ...), so the rows come in ranking order.
      r.Gold = 1000 - i;
      data.Records.push_back(r);
    }
    // Hands the reply straight to the handler, with no request and no waiting. It goes in as JSON
    // text, so the parsing is tested as well.
    Ctl().GetRankDataRoleGoldCallback(WebGLOBAL::ReplyParams(0, data.ToJson().dump()));
  }
  widgets::UIRecycleList* Type2List() { return Wnd().mType2Info.mWrapper.Get(); }
  bool ClickFastMove(const std::string& panel) {
    return widgets::Click(kRoot + panel + "/FastMovePanel/FastMoveBtn/FastMoveBtn");
  }
  std::string FastIcon(const std::string& panel) {
    const std::string base = panel + "/FastMovePanel/FastMoveBtn/FastMoveBtn/";
    std::string out;
    // Joins the names of all visible icons, so two shown at once give "TopEnd" or the like and
    // fail against a single name.
    for (const char* icon : {"Top", "MyRank", "End"})
      if (On(base + icon)) out += icon;
    return out;
  }
};

TEST_F(CollectionWndTest, SheetGroupsStackByTheSelection) {
  struct Case {
    Kind kind;
    std::vector<float> ys;  // RoughItem .. WarheadItem
    std::string unfolded;
  };
  // A folded group takes 90, an unfolded one 175 more. With RoughScore, RoughItem stays at -90 and
  // the next group falls to -90 - 90 - 175 = -355; with ColorLuckyScore the first step is already
  // 0 - 90 - 175 = -265. Gold has no sub-sheets, so nothing unfolds.
  const Case cases[] = {
      {Kind::RoleGold, {-90, -180, -270, -360, -450, -540}, ""},
      {Kind::RoughScore, {-90, -355, -445, -535, -625, -715}, "RoughItem"},
      {Kind::ColorLuckyScore, {-265, -355, -445, -535, -625, -715}, "ColorItem"},
  };
  const char* groups[] = {"RoughItem",     "ColorItemA", "GemStoneItem",
                          "MagicHuntItem", "GoldItem",   "WarheadItem"};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Open(c.kind);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(GroupY(groups[i]), c.ys[i]) << groups[i];
    // The top group is the fixed point from which the others are stacked.
    EXPECT_FLOAT_EQ(GroupY("ColorItem"), 0);
    for (const char* g : {"ColorItem", "RoughItem", "ColorItemA"}) {
      // A foldable group shows its sub-sheets and its selected look together, and its normal look
      // only while folded.
      const bool open = c.unfolded == g;
      EXPECT_EQ(On(std::string("Types/ScrollView/Grid/") + g + "/Btn/Small"), open) << g;
      EXPECT_EQ(On(std::string("Types/ScrollView/Grid/") + g + "/Btn/Selected"), open) << g;
      EXPECT_EQ(On(std::string("Types/ScrollView/Grid/") + g + "/Btn/Normal"), !open) << g;
    }
    EXPECT_EQ(On("Types/ScrollView/Grid/GoldItem/Btn/Selected"), c.kind == Kind::RoleGold);
  }
  // The rough score sheet is the marked sub-sheet.
  Open(Kind::RoughScore);
  EXPECT_TRUE(Dumped("Types/ScrollView/Grid/RoughItem/Btn/Small/Small2/Selected UISprite"));
  EXPECT_FALSE(Dumped("Types/ScrollView/Grid/RoughItem/Btn/Small/Small2/Normal UISprite"));
  EXPECT_TRUE(Dumped("Types/ScrollView/Grid/RoughItem/Btn/Small/Small1/Normal UISprite"));
}

TEST_F(CollectionWndTest, SubSheetClicksSendTheirKinds) {
  // Starts on the second sub-sheet, because the first can be clicked by its Normal part only while
  // it is not selected.
  Open(Kind::ColorScore);
  ClearAll();
  ASSERT_TRUE(widgets::Click(std::string(kGrid) + "ColorItem/Btn/Small/Small1/Normal"));
  EXPECT_EQ(Ctl().mSelectedRankType, Kind::ColorLuckyScore);
  EXPECT_TRUE(Saw("load colour"));
  // Answers the held load before the next click starts another on the same loader.
  mColor->mHeld.Answer(true);
  ClearAll();
  ASSERT_TRUE(widgets::Click(std::string(kGrid) + "ColorItem/Btn/Small/Small2/Normal"));
  EXPECT_EQ(Ctl().mSelectedRankType, Kind::ColorScore);
  EXPECT_TRUE(Saw("load colour"));
  mColor->mHeld.Answer(true);
  ASSERT_TRUE(widgets::Click(std::string(kGrid) + "WarheadItem/Btn/Normal"));
  EXPECT_EQ(Ctl().mSelectedRankType, Kind::RoleWarhead);
}

TEST_F(CollectionWndTest, TipsButtonByKindAndItsCommand) {
  // Kinds 7 and 8 are the two without a tips button.
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    Open(static_cast<Kind>(k));
    EXPECT_EQ(On("TipsBtn"), k != 7 && k != 8);
  }
  ClearAll();
  // The loop left kind 10 selected, and the selection decides which tips open.
  ASSERT_TRUE(widgets::Click(std::string(kRoot) + "TipsBtn"));
  EXPECT_EQ(Calls(), std::vector<std::string>{"tips 13"});
  ClearAll();
  ASSERT_TRUE(widgets::Click(std::string(kRoot) + "Gold/AddBtn"));
  ASSERT_TRUE(widgets::Click(std::string(kRoot) + "Diamond/AddBtn"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"shop sheet 2", "shop sheet 3"}));
}

TEST_F(CollectionWndTest, PanelSwitchOnlyWithTheFlagAndAKnownPanel) {
  Open(Kind::ColorLuckyScore);
  EXPECT_TRUE(Wnd().mType1Info.mShowState);
  EXPECT_FALSE(Wnd().mType2Info.mShowState);
  RankingCollectionWndUpdateMsg& msg = Ctl().mMsg;
  // The controller has one message object for all its pushes, so what the last one left must be
  // cleared before a flag is set by hand.
  msg.Reset();
  msg.mTypeInfoType = 2;  // no flag
  Ctl().HandleMessage(&msg);
  EXPECT_TRUE(Wnd().mType1Info.mShowState);
  msg.Reset();
  msg.updateShowTypeInfo = true;
  // With the flag set but an unknown panel number, the switch must leave both panels as they are;
  // hiding the old one first would leave the window blank.
  msg.mTypeInfoType = 3;
  Ctl().HandleMessage(&msg);
  EXPECT_TRUE(Wnd().mType1Info.mShowState);
  EXPECT_FALSE(Wnd().mType2Info.mShowState);
  // No Reset() here: the flag is still set, so the panel number alone makes the difference.
  msg.mTypeInfoType = 2;
  Ctl().HandleMessage(&msg);
  EXPECT_FALSE(Wnd().mType1Info.mShowState);
  EXPECT_TRUE(Wnd().mType2Info.mShowState);
  // A freshly shown panel is empty until its data.
  EXPECT_FALSE(On("Type2Info/NoRankData"));
  EXPECT_FALSE(On("Type2Info/FastMovePanel"));
  EXPECT_FALSE(On("Type2Info/SupperScrollView/ScrollView"));
}

TEST_F(CollectionWndTest, FastMoveStepsThroughRankEndAndTop) {
  Open(Kind::RoleGold);
  // Ten of the 50 rows lie above place 11, hence the progress 10 / 50 = 0.2 after the first click.
  GoldList(50, 11);
  ASSERT_TRUE(On("Type2Info/FastMovePanel"));
  // The icon names the next stop, not the present one, so it changes with each click.
  EXPECT_EQ(FastIcon("Type2Info"), "MyRank");
  ASSERT_TRUE(ClickFastMove("Type2Info"));
  EXPECT_NEAR(Type2List()->GetProgress(), 0.2f, 1e-4);
  EXPECT_EQ(FastIcon("Type2Info"), "End");
  ASSERT_TRUE(ClickFastMove("Type2Info"));
  EXPECT_NEAR(Type2List()->GetProgress(), 1.0f, 1e-4);
  EXPECT_EQ(FastIcon("Type2Info"), "Top");
  ASSERT_TRUE(ClickFastMove("Type2Info"));
  EXPECT_NEAR(Type2List()->GetProgress(), 0.0f, 1e-4);
  EXPECT_EQ(FastIcon("Type2Info"), "MyRank");

  // The ends of the list: place 50 goes to the very end, 1.0, and not to 49 / 50 = 0.98; place 1
  // goes to the top.
  const std::pair<int, float> ends[] = {{50, 1.0f}, {1, 0.0f}};
  for (const auto& [rank, progress] : ends) {
    SCOPED_TRACE(rank);
    // Filling the list again sets the button back to its first step, so one click is enough to
    // reach the player's row.
    GoldList(50, rank);
    // Starts from the middle, so that the click has to move the list for place 1 as well, whose
    // target is 0.
    Type2List()->SetProgress(0.5f);
    ASSERT_TRUE(ClickFastMove("Type2Info"));
    EXPECT_NEAR(Type2List()->GetProgress(), progress, 1e-4);
  }

  // Unranked: end, top, end.
  GoldList(50, 0);
  // With no row of the player's own, the MyRank step is left out of the round.
  EXPECT_EQ(FastIcon("Type2Info"), "End");
  ASSERT_TRUE(ClickFastMove("Type2Info"));
  EXPECT_NEAR(Type2List()->GetProgress(), 1.0f, 1e-4);
  EXPECT_EQ(FastIcon("Type2Info"), "Top");
  ASSERT_TRUE(ClickFastMove("Type2Info"));
  EXPECT_NEAR(Type2List()->GetProgress(), 0.0f, 1e-4);
  EXPECT_EQ(FastIcon("Type2Info"), "End");

  // Four records: the icon moves on, the list stays.
  GoldList(4, 2);
  // Taken after the fill, as the value that both clicks must leave unchanged. The icon still runs
  // from MyRank over End to Top, so its step is kept apart from the list's progress.
  const float before = Type2List()->GetProgress();
  ASSERT_TRUE(ClickFastMove("Type2Info"));
  EXPECT_EQ(FastIcon("Type2Info"), "End");
  ASSERT_TRUE(ClickFastMove("Type2Info"));
  EXPECT_EQ(FastIcon("Type2Info"), "Top");
  EXPECT_FLOAT_EQ(Type2List()->GetProgress(), before);
}

TEST_F(CollectionWndTest, TheGoldListDrawsItsRowsAndTheOwnBlock) {
  Open(Kind::RoleGold);
  // The own block shows this held amount, not the 998 that the list has for place 2.
  PlayerDataGLOBAL::SetItemNum(1, 1234567);
  GoldList(3, 2);
  EXPECT_TRUE(Dumped("Type2Info/MyInfo/Type/Sheet2Data/Value1 UILabel \"X1,234,567\""));
  EXPECT_FALSE(On("Type2Info/MyInfo/Type/Sheet1Data"));
  EXPECT_TRUE(Dumped("Type2Info/TopThreeInfo/Top1Info/Name UILabel \"N1\""));
  // The row was sent as "N2|1", but it has the player's id, and the name drawn is the player's
  // own.
  EXPECT_TRUE(Dumped("Type2Info/TopThreeInfo/Top2Info/Name UILabel \"Me\""));
  // Place 2 is shown by an icon, so the label for the number stays empty.
  EXPECT_EQ(Wnd().mType2Info.mRankIcon->GetSpriteName(), "type1_scrollview_itemicon2");
  EXPECT_EQ(TextAt("Type2Info/MyInfo/Type/Rank"), "");
  EXPECT_FALSE(On("Type2Info/MyInfo/Type/NoneRank"));
  EXPECT_EQ(Type2List()->GetDataSize(), 3);
  EXPECT_FALSE(On("Type2Info/NoRankData"));
  // An empty list is a valid reply: the notice takes the place of the scroll view, and the top
  // places fall back to their empty look.
  GoldList(0, 0);
  EXPECT_TRUE(On("Type2Info/NoRankData"));
  EXPECT_FALSE(On("Type2Info/SupperScrollView/ScrollView"));
  EXPECT_TRUE(On("Type2Info/MyInfo/Type/NoneRank"));
  EXPECT_TRUE(On("Type2Info/TopThreeInfo/Top1Info/None"));
}

TEST_F(CollectionWndTest, CountdownToTheNextHourSendsOneRefetch) {
  Open(Kind::RoleGold);
  // Lets the fetch sent on opening finish first, so its calls cannot mix with those counted later.
  ASSERT_TRUE(WaitCall("unwait"));
  // On the hour itself a full hour is left, not zero.
  mMain->SetServerTimeStamp(Utc(2026, 5, 10, 12, 0, 0));  // 3600 s to go
  GoldList(1, 0);
  EXPECT_EQ(TextAt("Type2Info/TopThreeInfo/CountTime"), "01:00:00");
  mMain->SetServerTimeStamp(Utc(2026, 5, 10, 12, 57, 55));  // 125 s to go
  // A new server time does not move the label by itself; the time left is worked out when a reply
  // is handled. From 12:57:55 to 13:00:00 it is 125 s, or 00:02:05.
  GoldList(1, 0);
  EXPECT_EQ(TextAt("Type2Info/TopThreeInfo/CountTime"), "00:02:05");
  Frames(1, 0.5);  // half a second off the whole seconds the label turns on
  // 125 - 0.5 - 10 leaves 114.5 s, shown as 115 s or 00:01:55: a second that has begun counts as
  // whole.
  Frames(10, 1.0);
  EXPECT_EQ(TextAt("Type2Info/TopThreeInfo/CountTime"), "00:01:55");
  ClearAll();
  // Half a second is left now, still shown as one, and the refetch must not have gone out yet.
  Frames(114, 1.0);
  EXPECT_EQ(TextAt("Type2Info/TopThreeInfo/CountTime"), "00:00:01");
  EXPECT_TRUE(Calls().empty());
  // This step passes zero, which sends the refetch.
  Frames(1, 1.0);
  EXPECT_EQ(TextAt("Type2Info/TopThreeInfo/CountTime"), "00:00:00");
  EXPECT_EQ(Calls(), std::vector<std::string>{"wait 1000 delayed"});
  ASSERT_TRUE(WaitCall("unwait"));
  // One request from opening the window, one from the countdown.
  EXPECT_EQ(Requests(kGoldRank).size(), 2u);

  // Nothing runs for 0 or less.
  ClearAll();
  Ctl().mMsg.Reset();
  Ctl().mMsg.mType2InfoPanelUpdateMsg.update = true;
  Ctl().mMsg.mType2InfoPanelUpdateMsg.mCurRankType = Kind::RoleGold;
  // A time that is already up must not start the countdown: it would end at once and ask again.
  // Below zero the label still reads 00:00:00.
  for (std::int64_t less : {0, -5}) {
    Ctl().mMsg.mType2InfoPanelUpdateMsg.LessRankTime = less;
    Ctl().HandleMessage(&Ctl().mMsg);
    EXPECT_EQ(TextAt("Type2Info/TopThreeInfo/CountTime"), "00:00:00");
    Frames(3, 1.0);
  }
  EXPECT_TRUE(Calls().empty());
}

TEST_F(CollectionWndTest, TodayViewWithRankThreeAndOneRewardThenYesterdayKeepsTheBlock) {
  auto configs = std::make_shared<Http_ColorLuckyScoreRankRewardConfigs>();
  Http_ColorLuckyScoreRankRewardConfig band;
  // The band covers places 1 to 5 from a score of 100, so place 3 with 1,500 earns its reward.
  band.MinRank = 1;
  band.MaxRank = 5;
  band.ScoreLimit = 100;
  band.ItemRewards = {{1, 50000, false}};
  configs->RankRewards = {band};
  mColor->mHttp_ColorLuckyScoreRankRewardConfigs = configs;
  WebFisheryScoreRankBase a, b;
  a.dwUserID = 1;
  a.lScore = 3000;
  a.szNickName = "A|1";
  b.dwUserID = 2;
  b.lScore = 2000;
  b.szNickName = "B|1";
  auto today = std::make_shared<WebResponse_FisheryScoreRankData>();
  // The player is not among the records. Place 3 is worked out from the held score: 3000 and 2000
  // lie above 1500.
  today->Records = {a, b};
  // Both day labels come from this time: its own date for today, the day before for yesterday.
  today->Time = Utc(2026, 5, 10, 8, 0, 0);
  mColor->mTodayLuckyScoreRandData = today;
  PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lScores[1] = 1500;
  // The addition does not go into the total, which is still drawn as 1,500.
  PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lAdditions[1] = 25;

  Open(Kind::ColorLuckyScore);
  EXPECT_EQ(TextAt("Type1Info/MyInfoBg/Rank/Rank"), "[b]3[/b]");
  EXPECT_FALSE(On("Type1Info/MyInfoBg/Rank/None"));
  EXPECT_TRUE(On("Type1Info/MyInfoBg/Reward/Item1"));
  EXPECT_EQ(TextAt("Type1Info/MyInfoBg/Reward/Item1/ShuZi"), "X50,000");
  EXPECT_FALSE(On("Type1Info/MyInfoBg/Reward/Item2"));
  EXPECT_FALSE(On("Type1Info/MyInfoBg/Reward/None"));
  EXPECT_EQ(TextAt("Type1Info/MyInfoBg/TotalScore/Score"), "1,500");
  EXPECT_EQ(TextAt("Type1Info/Today/Selected/Label2"), "2026.05.10");
  EXPECT_EQ(TextAt("Type1Info/Yesterday/Normal/Label2"), "2026.05.09");
  EXPECT_TRUE(On("Type1Info/Today/Selected"));
  EXPECT_TRUE(On("Type1Info/FirstInfo/Colors"));
  EXPECT_FALSE(On("Type1Info/FirstInfo/Roughs"));
  EXPECT_TRUE(Dumped("Type1Info/FirstInfo/RoleInfo/NickName UILabel \"A\""));
  EXPECT_TRUE(On("Type1Info/FirstInfo/GoToBtn"));

  // Changed before the switch to show which parts of the block are drawn anew: the total follows
  // to 1,600, while place and reward stay as today's view left them.
  PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lScores[1] = 1600;
  ASSERT_TRUE(widgets::Click(std::string(kRoot) + "Type1Info/Yesterday/Normal"));
  EXPECT_FALSE(Ctl().mType1InfoIsToday);
  EXPECT_TRUE(On("Type1Info/Yesterday/Selected"));
  EXPECT_TRUE(On("Type1Info/Today/Normal"));
  EXPECT_EQ(TextAt("Type1Info/MyInfoBg/Rank/Rank"), "[b]3[/b]");
  EXPECT_TRUE(On("Type1Info/MyInfoBg/Reward/Item1"));
  EXPECT_EQ(TextAt("Type1Info/MyInfoBg/TotalScore/Score"), "1,600");
  EXPECT_EQ(Wnd().mType1Info.wrapperMyKeyInfosRewardNum, 5);  // yesterday's five empty places
  ClearAll();
  ASSERT_TRUE(widgets::Click(std::string(kRoot) + "Type1Info/FirstInfo/GoToBtn"));
  // The jump button sends the kind of the panel shown, and the lucky colour kind leads to ground 2
  // as ColorScore does.
  EXPECT_EQ(Calls(), std::vector<std::string>{"go to ground 2"});
}

TEST_F(CollectionWndTest, RenderOrdersAndCloseButton) {
  Open(Kind::ColorLuckyScore);
  // Sorting orders are the window's depth times 100 plus a fixed offset, so the parts keep their
  // order among themselves at any depth: window panel 10, scroll view 11, gold icon effect 13,
  // star animation 15.
  const int base = Wnd().depth() * 100;
  EXPECT_EQ(Obj("Types/ScrollView")->GetComponent<widgets::UIPanel>()->GetSortingOrder(), base + 11);
  EXPECT_EQ(Wnd().wndNode()->GetComponent<widgets::UIPanel>()->GetSortingOrder(), base + 10);
  EXPECT_EQ(
      Obj("Type2Info/TopThreeInfo/StarsStarsAnimation")->GetComponent<engine::Armature>()->GetSortingOrder(),
      base + 15);
  EXPECT_EQ(Obj("Type1Info/FirstInfo/GoldIcon/jiujijin_jinbifaguang_1")
                ->GetComponent<engine::Renderer>()
                ->GetSortingOrder(),
            base + 13);
  // Counts the three lists together; an ordered object added to the window changes this number.
  EXPECT_EQ(Wnd().mPanelOrders.size() + Wnd().mArmatureOrders.size() + Wnd().mRendererOrders.size(), 16u);
  ClearAll();
  ASSERT_TRUE(widgets::Click(std::string(kRoot) + "BackBtn"));
  // With the real window the log has no "window hidden" entry, so the hiding is checked on the
  // window itself, two frames later.
  EXPECT_EQ(Calls(), std::vector<std::string>{"sound close1"});
  Frames(2);
  EXPECT_FALSE(Wnd().isShow());
}

}  // namespace
}  // namespace rankingtest

namespace rankingtest {
namespace {

// Sends score panel messages straight to the window, past the loaders and the controller's own
// working out of place and reward, so that odd combinations can be tried too.
class CollectionWndMsgTest : public CollectionWndTest {
 protected:
  // Pushes a today view of the score panel with the player's place and rewards.
  void PushToday(int myRank, int type1, std::int64_t num1, int type2, std::int64_t num2) {
    RankingCollectionWndUpdateMsg& msg = Ctl().mMsg;
    // Clears the shared message first, so nothing from an earlier push, such as a panel switch,
    // goes out again.
    msg.Reset();
    auto& p = msg.mType1InfoPanelUpdateMsg;
    p.update = true;
    p.IsToday = true;
    p.mCurRankType = Kind::ColorLuckyScore;
    // 0 means unranked; likewise a reward type of 0 means that there is no such reward.
    p.RecordMyRank = myRank;
    p.MyReward1Type = type1;
    p.MyReward1Num = num1;
    p.MyReward2Type = type2;
    p.MyReward2Num = num2;
    Ctl().HandleMessage(&msg);
  }
};

TEST_F(CollectionWndMsgTest, TheSecondRewardSitsRightOfTheFirstAndNeverShowsAlone) {
  Open(Kind::ColorLuckyScore);
  PushToday(2, 1, 50000, 2, 7);
  ASSERT_TRUE(On("Type1Info/MyInfoBg/Reward/Item2"));
  engine::GameObject* item1 = Obj("Type1Info/MyInfoBg/Reward/Item1");
  engine::GameObject* bg = Obj("Type1Info/MyInfoBg/Reward/Item1/Sprite");
  engine::GameObject* label = Obj("Type1Info/MyInfoBg/Reward/Item1/ShuZi");
  // Read from the live widgets, since the width depends on the font and the text.
  const int width = bg->GetComponent<widgets::UISprite>()->GetWidth();
  // The background is the printed width, cut to a whole number, plus 14: a text 60.7 wide gives
  // 74.
  EXPECT_EQ(width, static_cast<int>(label->GetComponent<widgets::UILabel>()->GetPrintedWidth()) + 14);
  // The second reward starts 30 after the right end of the first one's background, so it moves
  // along with the length of the first amount.
  EXPECT_FLOAT_EQ(Obj("Type1Info/MyInfoBg/Reward/Item2")->GetLocalPosition().x,
                  item1->GetLocalPosition().x + bg->GetLocalPosition().x + static_cast<float>(width) + 30);
  EXPECT_EQ(TextAt("Type1Info/MyInfoBg/Reward/Item2/ShuZi"), "X7");

  // The first slot decides for both: with no first reward, a filled second one is not drawn.
  PushToday(2, 0, 0, 2, 7);
  EXPECT_TRUE(On("Type1Info/MyInfoBg/Reward/None"));
  EXPECT_FALSE(On("Type1Info/MyInfoBg/Reward/Item1"));
  EXPECT_FALSE(On("Type1Info/MyInfoBg/Reward/Item2"));

  // Without a place the reward is not shown either, even though the message carries one.
  PushToday(0, 1, 50000, 0, 0);  // unranked
  EXPECT_FALSE(On("Type1Info/MyInfoBg/Rank/Rank"));
  EXPECT_TRUE(On("Type1Info/MyInfoBg/Rank/None"));
  EXPECT_TRUE(On("Type1Info/MyInfoBg/Reward/None"));
  EXPECT_FALSE(On("Type1Info/MyInfoBg/Reward/Item1"));
}

TEST_F(CollectionWndMsgTest, TheSignatureButtonOfTheOwnBlock) {
  Open(Kind::RoleWarhead);
  ASSERT_TRUE(WaitCall("unwait"));  // the panel shows with the reply
  ClearAll();
  // The button belongs to the player's own block, so it works on the warhead panel whether or not
  // a list has come.
  ASSERT_TRUE(widgets::Click(std::string(kRoot) + "Type2Info/MyInfo/Type/EditorBtn"));
  EXPECT_EQ(Calls(), std::vector<std::string>{"signature"});
}

}  // namespace
}  // namespace rankingtest
