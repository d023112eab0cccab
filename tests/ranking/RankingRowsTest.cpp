// The ranking rows: the four rank styles, empty places, the rewards of the collection's score
// row and of the shared toplist row, and the gold and warhead row with its buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RankingKit.h"
#include "ranking/ZR_ColorInfoWndToplistScrollViewItemData.h"
#include "ranking/ZR_RankingCollectionWndType1ScrollViewItem.h"
#include "ranking/ZR_RankingCollectionWndType2ScrollViewItem.h"
#include "widgets/FontMetrics.h"
#include "widgets/LayoutLoader.h"
#include "widgets/UIEventListener.h"

namespace rankingtest {
namespace {

// A row of the shared toplist as the special grounds' windows lay it out.
const char* const kToplistRow = R"({"name": "Row", "children": [
  {"name": "Type1", "children": [
    {"name": "Rank", "components": [{"kind": "UILabel"}]}, {"name": "RankIcon", "components": [{"kind": "UISprite"}]},
    {"name": "NickName", "components": [{"kind": "UILabel"}]}, {"name": "Score", "components": [{"kind": "UILabel"}]},
    {"name": "AdditionScore", "components": [{"kind": "UILabel"}]},
    {"name": "Rewards", "children": [
      {"name": "Item1", "position": [10, 4, 0], "children": [{"name": "Icon", "components": [{"kind": "UISprite"}]},
                                                    {"name": "ShuZi", "components": [{"kind": "UILabel"}]}]},
      {"name": "Item2", "position": [60, 4, 0], "children": [{"name": "Icon", "components": [{"kind": "UISprite"}]},
                                                    {"name": "ShuZi", "components": [{"kind": "UILabel"}]}]}]},
    {"name": "NonePlayer", "components": [{"kind": "UILabel"}]}]}]})";

engine::GameObject* At(engine::GameObject& row, const std::string& path) { return row.Find(path); }
// Looks at the object's own switch only, so a child of a hidden parent can still count as on. A
// missing object counts as off.
bool On(engine::GameObject& row, const std::string& path) {
  engine::GameObject* go = At(row, path);
  return go && go->GetActiveSelf();
}
std::string TextOf(engine::GameObject& row, const std::string& path) {
  engine::GameObject* go = At(row, path);
  widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  return label ? label->GetText() : "<none>";
}
std::string SpriteOf(engine::GameObject& row, const std::string& path) {
  engine::GameObject* go = At(row, path);
  widgets::UISprite* sprite = go ? go->GetComponent<widgets::UISprite>() : nullptr;
  return sprite ? sprite->GetSpriteName() : "<none>";
}
// A missing object gives -9999, far from the positions expected here, so a wrong path fails the
// comparison instead of passing as 0.
float XOf(engine::GameObject& row, const std::string& path) {
  engine::GameObject* go = At(row, path);
  return go ? go->GetLocalPosition().x : -9999;
}
// Which of the four styles show.
std::string Styles(engine::GameObject& row) {
  // Builds one digit per style from Type1 to Type4, so "0010" means that only Type3 is on.
  // Comparing the whole string also catches a second style left showing.
  std::string out;
  for (int i = 1; i <= 4; ++i) out += On(row, "Type" + std::to_string(i)) ? '1' : '0';
  return out;
}

class RowsLayoutTest : public RankingTest {
 protected:
  // SetUp reads this flag while installing the controllers, so it must be set in the constructor;
  // setting it after the base SetUp would be too late.
  RowsLayoutTest() { mRealWindow = true; }
  void SetUp() override {
    RankingTest::SetUp();
    // The window has to be shown before any row is made, because NewRow copies the templates held
    // by its panels.
    Ctl().ShowWnd(Kind::ColorLuckyScore);
    ASSERT_TRUE(RankingCollectionWnd::Instance().isShow());
  }
  // A live copy of one panel's row template.
  engine::GameObject& NewRow(RankingCollectionWnd::ListPanel& panel) {
    engine::GameObject& row = engine::Instantiate(*panel.mItem.Get());
    row.SetActive(true);
    return row;
  }
  engine::GameObject& Type1Row() { return NewRow(RankingCollectionWnd::Instance().mType1Info); }
  engine::GameObject& Type2Row() { return NewRow(RankingCollectionWnd::Instance().mType2Info); }
  // Builds the shared row from the JSON above, which describes only Type1. The template is kept in
  // a member, so it stays alive beside the copies made from it.
  engine::GameObject& ToplistRow() {
    std::string error;
    mToplistTemplate = widgets::LoadTemplate(kToplistRow, "Row", error);
    EXPECT_TRUE(mToplistTemplate) << error;
    // Four styles of the same shape.
    for (int i = 2; i <= 4; ++i) {
      // Each copy is attached to the template itself, so the row instantiated afterwards already
      // contains all four styles when its component is added.
      engine::GameObject& copy =
          engine::Instantiate(*mToplistTemplate->FindChild("Type1"), mToplistTemplate.get());
      copy.SetName("Type" + std::to_string(i));
    }
    engine::GameObject& row = engine::Instantiate(*mToplistTemplate);
    row.SetActive(true);
    row.AddComponent<ZR_ColorInfoWndToplistScrollViewItemData>();
    return row;
  }
  std::unique_ptr<engine::GameObject> mToplistTemplate;
};

TEST_F(RowsLayoutTest, RanksPickTheirStyleAndRanksBelowOneLeaveTheRow) {
  engine::GameObject& row = Type1Row();
  auto* item = row.GetComponent<ZR_RankingCollectionWndType1ScrollViewItem>();
  ASSERT_NE(item, nullptr);
  // Rank 4 is the first without an icon of its own and uses the Type4 style with a bold number.
  // The shown name stops at the bar, so "Seven|1" reads "Seven".
  item->Set(4, 7, "Seven|1", 900, 10, 0, 0, 0, 0);
  EXPECT_EQ(Styles(row), "0001");
  EXPECT_EQ(TextOf(row, "Type4/Rank"), "[b]4[/b]");
  EXPECT_TRUE(On(row, "Type4/Rank"));
  EXPECT_FALSE(On(row, "Type4/RankIcon"));
  EXPECT_EQ(TextOf(row, "Type4/NickName"), "Seven");
  EXPECT_EQ(TextOf(row, "Type4/Score"), "900");

  item->Set(3, 8, "Eight|1", 1200, 0, 0, 0, 0, 0);
  EXPECT_EQ(Styles(row), "0010");
  EXPECT_EQ(SpriteOf(row, "Type3/RankIcon"), "type1_scrollview_itemicon3");
  EXPECT_TRUE(On(row, "Type3/RankIcon"));
  EXPECT_FALSE(On(row, "Type3/Rank"));

  // Ranks 0 and -1 must return before anything is drawn, so the row still shows Eight with 1,200
  // from the rank 3 call rather than Nine with 5.
  for (int rank : {0, -1}) {
    SCOPED_TRACE(rank);
    item->Set(rank, 9, "Nine|1", 5, 5, 0, 0, 0, 0);
    EXPECT_EQ(Styles(row), "0010");
    EXPECT_EQ(TextOf(row, "Type3/NickName"), "Eight");
    EXPECT_EQ(TextOf(row, "Type3/Score"), "1,200");
  }

  // The shared row follows the same rank-to-style rule but has its own sprite names for the icons.
  engine::GameObject& shared = ToplistRow();
  auto* toplist = shared.GetComponent<ZR_ColorInfoWndToplistScrollViewItemData>();
  toplist->Set(3, 8, "Eight|1", 1200, 0, 0, 0, 0, 0);
  EXPECT_EQ(SpriteOf(shared, "Type3/RankIcon"), "3BronzeIcon");
  toplist->Set(1, 8, "Eight|1", 1200, 0, 0, 0, 0, 0);
  EXPECT_EQ(SpriteOf(shared, "Type1/RankIcon"), "1GoldMedalIcon");
  EXPECT_EQ(Styles(shared), "1000");
}

TEST_F(RowsLayoutTest, AnEmptyPlaceShowsTheScoreItNeeds) {
  engine::GameObject& row = Type1Row();
  auto* item = row.GetComponent<ZR_RankingCollectionWndType1ScrollViewItem>();
  // The row is filled with a player first, so the next call has to deal with leftovers: the name
  // must disappear and the extra score of 10 must not stay visible.
  item->Set(5, 7, "Seven|1", 900, 10, 0, 0, 0, 0);
  // User id 0xFFFFFFFF marks a place nobody holds. The score argument is then the score needed,
  // drawn underlined with separators: 100000 becomes "[u]100,000[/u]".
  item->Set(5, 0xFFFFFFFF, "", 100000, 0, 0, 0, 0, 0);
  EXPECT_EQ(TextOf(row, "Type4/Score"), "[u]100,000[/u]");
  EXPECT_EQ(TextOf(row, "Type4/AdditionScore"), "");
  // The collection row blanks this label but leaves it switched on, whereas the shared row below
  // switches it off.
  EXPECT_TRUE(On(row, "Type4/AdditionScore"));
  EXPECT_TRUE(On(row, "Type4/NonePlayer"));
  EXPECT_FALSE(On(row, "Type4/NickName"));

  engine::GameObject& shared = ToplistRow();
  auto* toplist = shared.GetComponent<ZR_ColorInfoWndToplistScrollViewItemData>();
  toplist->Set(5, 7, "Seven|1", 900, 10, 0, 0, 0, 0);
  toplist->Set(5, 0xFFFFFFFF, "", 100000, 0, 0, 0, 0, 0);
  EXPECT_EQ(TextOf(shared, "Type4/Score"), "[u]100,000[/u]");
  EXPECT_EQ(TextOf(shared, "Type4/AdditionScore"), "10");  // hidden, its text kept
  EXPECT_FALSE(On(shared, "Type4/AdditionScore"));
  EXPECT_TRUE(On(shared, "Type4/NonePlayer"));
}

TEST_F(RowsLayoutTest, RewardsOfTheScoreRowAndOfTheSharedRow) {
  // Expected results of one reward combination for both kinds of row. The x and text fields may
  // describe values left by an earlier case, since the rows are reused.
  struct Case {
    std::string name;
    int type1;
    std::int64_t num1;
    int type2;
    std::int64_t num2;
    bool item1;
    bool item2;
    float type1X;   // item 1's x in the collection row (when shown)
    float sharedX;  // and in the shared row
    std::string num1Text, sharedNum1Text;
  };
  // The order matters. Alone, item 1 sits at x 0 in the collection row and 35 in the shared row;
  // with both rewards it moves to -25 and 0. The last two cases have no usable reward 1, so both
  // items hide, even though reward 2 has a count of 3, and the position and text from "both"
  // remain.
  const Case cases[] = {
      {"reward 1 alone", 5, 1000, 0, 0, true, false, 0, 35, "1,000", "X1000"},
      {"both", 5, 1000, 2, 3, true, true, -25, 0, "1,000", "X1000"},
      {"reward 2 without reward 1", 0, 0, 2, 3, false, false, -25, 0, "1,000", "X1000"},
      {"reward 1 of count 0", 5, 0, 2, 3, false, false, -25, 0, "1,000", "X1000"},
  };
  engine::GameObject& row = Type1Row();
  auto* item = row.GetComponent<ZR_RankingCollectionWndType1ScrollViewItem>();
  engine::GameObject& shared = ToplistRow();
  auto* toplist = shared.GetComponent<ZR_ColorInfoWndToplistScrollViewItemData>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    item->Set(1, 7, "Seven|1", 900, 10, c.type1, c.num1, c.type2, c.num2);
    EXPECT_EQ(On(row, "Type1/Rewards/Item1"), c.item1);
    EXPECT_EQ(On(row, "Type1/Rewards/Item2"), c.item2);
    EXPECT_FLOAT_EQ(XOf(row, "Type1/Rewards/Item1"), c.type1X);  // positions stay when hidden
    EXPECT_EQ(TextOf(row, "Type1/Rewards/Item1/ShuZi"), c.num1Text);
    toplist->Set(1, 7, "Seven|1", 900, 10, c.type1, c.num1, c.type2, c.num2);
    EXPECT_EQ(On(shared, "Type1/Rewards/Item1"), c.item1);
    EXPECT_EQ(On(shared, "Type1/Rewards/Item2"), c.item2);
    EXPECT_FLOAT_EQ(XOf(shared, "Type1/Rewards/Item1"), c.sharedX);
    EXPECT_EQ(TextOf(shared, "Type1/Rewards/Item1/ShuZi"), c.sharedNum1Text);
  }
  // The first case set item 2 nowhere; its icon came with the second case.
  EXPECT_EQ(TextOf(row, "Type1/Rewards/Item2/ShuZi"), "3");
  EXPECT_EQ(TextOf(shared, "Type1/Rewards/Item2/ShuZi"), "X3");
}

TEST_F(RowsLayoutTest, GoldAndWarheadRowsWithTheirButtons) {
  // User 20 is a friend through the recording friend manager's list, user 30 is a stranger and kMe
  // is the signed-in player.
  mFriends->mFriends = {20};
  engine::GameObject& row = Type2Row();
  auto* item = row.GetComponent<ZR_RankingCollectionWndType2ScrollViewItem>();
  ASSERT_NE(item, nullptr);
  struct Case {
    std::uint32_t user;
    bool chat;
    bool addFriend;
  };
  // The player's own row offers neither button, a friend's row offers chat, and a stranger's row
  // offers the add button. The stranger comes last because the click further down acts on that
  // user.
  const Case cases[] = {{kMe, false, false}, {20, true, false}, {30, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    item->SetGoldRankData(5, c.user, "P|1", 2, 1234567);
    EXPECT_EQ(On(row, "ChatBtn"), c.chat);
    EXPECT_EQ(On(row, "Type4/EditorBtn"), c.addFriend);
  }
  EXPECT_EQ(TextOf(row, "Type4/Sheet2Data/Value1"), "X1,234,567");
  EXPECT_TRUE(On(row, "Type4/Sheet2Data"));
  EXPECT_FALSE(On(row, "Type4/Sheet1Data"));
  EXPECT_EQ(SpriteOf(row, "Type4/HeadIcon"), "2");
  EXPECT_EQ(TextOf(row, "Type4/NickName"), "P");

  // The buttons act for the user last drawn.
  ClearAll();
  // Calls the click handler directly, without simulating input.
  widgets::UIEventListener::Get(*At(row, "Type4/EditorBtn")).mOnClick(*At(row, "Type4/EditorBtn"));
  // Right after the click only the waiting cover is logged, as no frame has run yet. The reply,
  // here the default empty success because nothing is scripted, needs ticks before "unwait"
  // appears.
  EXPECT_EQ(Calls(), std::vector<std::string>{"wait 100 delayed"});
  ASSERT_TRUE(WaitCall("unwait"));
  // The count is asserted so that the indexing below cannot run on an empty list. The record
  // carries the full "P|1", not the shortened name the row displays.
  ASSERT_EQ(Requests(kAddFriend).size(), 1u);
  EXPECT_EQ(Requests(kAddFriend)[0]["FriendID"], 30);
  EXPECT_EQ(Requests(kAddFriend)[0]["FriendNickname"], "P|1");
  EXPECT_EQ(Requests(kAddFriend)[0]["FriendFaceID"], 2);
  // Redrawing the same row for user 20 shows that the buttons do not hold on to user 30.
  item->SetGoldRankData(5, 20, "F|1", 2, 1);
  ClearAll();
  widgets::UIEventListener::Get(*At(row, "ChatBtn")).mOnClick(*At(row, "ChatBtn"));
  EXPECT_EQ(Calls(), std::vector<std::string>{"chat with 20"});

  // Rank 2 selects Type2, and the last three arguments fill Value1 to Value3: 1, 22 and 1234 read
  // X1, X22 and X1,234. Sheet1Data replaces the Sheet2Data block used for gold.
  item->SetWarheadRankData(2, 30, "W|1", 3, 1, 22, 1234);
  EXPECT_EQ(Styles(row), "0100");
  EXPECT_EQ(TextOf(row, "Type2/Sheet1Data/Value1"), "X1");
  EXPECT_EQ(TextOf(row, "Type2/Sheet1Data/Value2"), "X22");
  EXPECT_EQ(TextOf(row, "Type2/Sheet1Data/Value3"), "X1,234");
  EXPECT_TRUE(On(row, "Type2/Sheet1Data"));
  EXPECT_FALSE(On(row, "Type2/Sheet2Data"));

  // A rank below 1 draws nothing, but the chat button follows the new user.
  item->SetGoldRankData(0, 20, "F|1", 2, 1);
  // The row last showed stranger 30, whose chat button is off, so finding it on proves that the
  // button was updated for friend 20 although the style and the name W stayed.
  EXPECT_EQ(Styles(row), "0100");
  EXPECT_TRUE(On(row, "ChatBtn"));
  EXPECT_EQ(TextOf(row, "Type2/NickName"), "W");
}

// Labels read square brackets as markup, as the bold rank and underlined score show. A name
// containing a colour tag must therefore be escaped, after the part from the bar on is cut off, or
// the player could restyle the row.
TEST_F(RowsLayoutTest, PlayerNamesShowTheirBracketsAsTyped) {
  engine::GameObject& row = Type1Row();
  auto* item = row.GetComponent<ZR_RankingCollectionWndType1ScrollViewItem>();
  item->Set(4, 7, "[ff0000]Red[-]|1", 900, 10, 0, 0, 0, 0);
  widgets::UILabel* label = At(row, "Type4/NickName")->GetComponent<widgets::UILabel>();
  EXPECT_EQ(label->GetText(), widgets::FontMetrics::EscapeMarkup("[ff0000]Red[-]"));
}

}  // namespace
}  // namespace rankingtest
