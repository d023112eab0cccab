// The exchange window on the screen: the goods grid, the ticker and its paging, the buttons
// and the ticker's refetch, read through DumpTree and driven by pointer events on the
// manual clock.

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "shop/ExchangeKit.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace exchangetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Paths are absolute from the window's root node; a renamed node breaks each lookup built on them.
constexpr const char* kGrid = "ExchangeWnd/AniObj/GoodsPanel/Grid";
constexpr const char* kInfo = "ExchangeWnd/AniObj/InfoPanel";
// Entry() appends the page number and the item: page 1, item 4, "NickName" reads
// ".../MoveObj/Page1/Item4/NickName". Both numbers count from 1.
constexpr const char* kPage = "ExchangeWnd/AniObj/InfoPanel/MoveObj/Page";

// Test access to the window's own members. Cells are addressed from 0 in grid order, ticker
// entries through Entry() from 1, while mRecordItems and mRecordNums count from 0.
class ExchangeWndTest : public ExchangeTest {
 protected:
  std::string Dump() { return widgets::DumpTree(*Wnd().wndNode()); }
  // at() throws when the grid holds fewer cells than the case expects, so a short list fails the
  // case instead of reading past the end.
  ExchangeWnd::ScrollItem& Cell(std::size_t i) { return *Wnd().mScrollItems.at(i); }
  std::string CellPath(std::size_t i) { return Cell(i).mObj.Get()->GetPath(); }
  engine::Vector3 CellPos(std::size_t i) { return Cell(i).mObj.Get()->GetLocalPosition(); }
  // Looks at the whole chain of parents, so a child that is itself active under a hidden parent
  // counts as not shown. A child that is not found counts as not shown too.
  bool CellShows(std::size_t i, const char* child) {
    engine::GameObject* go = Cell(i).mObj.Get()->FindDeep(child);
    return go && go->GetActiveInHierarchy();
  }
  // "<missing>" keeps an absent label apart from one with empty text, which is a valid result, for
  // example for goods without a limit.
  std::string CellText(std::size_t i, const char* child) {
    engine::GameObject* go = Cell(i).mObj.Get()->FindDeep(child);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<missing>";
  }
  std::string Entry(int page, int item, const char* label) {
    return LabelText(std::string(kPage) + std::to_string(page) + "/Item" + std::to_string(item) + "/" +
                     label);
  }
  // The strip rests at 344 on page 1, at 0 on page 2 and at -344 on page 3.
  float StripX() { return Wnd().RecordStripX(); }
  // The indicator of the current page is the one at full size.
  int CurrentDot() {
    // Compares the alpha, which is 1 on the current page and 0.6 on an indicator that is not
    // current. Returns 1 to 3, or 0 if none is fully opaque.
    for (int i = 0; i < 3; ++i)
      if (Wnd().mRecordNums[i].Get()->GetAlpha() == 1.0f) return i + 1;
    return 0;
  }
  // Presses and releases without running a frame, so a case can read the move status before the
  // strip has travelled. A failed ASSERT leaves only this helper; the case itself goes on.
  void Press(const std::string& button) {
    ASSERT_TRUE(widgets::PressAt(std::string(kInfo) + "/" + button));
    widgets::ReleasePointer();
  }
  // Frames of the manual clock until the strip rests (bounded).
  void Settle() {
    // 200 frames are about 3.3 s, while a page of 344 units at 1032 a second takes a third of a
    // second, or 20 frames. A strip that never rests ends the loop quietly and shows up in the
    // position checks that follow.
    for (int i = 0; i < 200 && Wnd().mRecordMoveStatu != 0; ++i) engine::Engine::Tick(1.0 / 60);
  }
  // Names run from P1 to Pn and all records point at the one goods id, so a name tells its place
  // in the list.
  std::vector<std::pair<std::string, int>> ManyRecords(int n, int shop = 1) {
    std::vector<std::pair<std::string, int>> records;
    for (int i = 0; i < n; ++i) records.push_back({"P" + std::to_string(i + 1), shop});
    return records;
  }
};

// NumLimit 0 is unlimited; one left allows; more exchanged than the limit shows 0 and the cover.
TEST_F(ExchangeWndTest, TheGridShowsTheLimitsOfItsGoods) {
  // The second list pairs a goods id with the number already exchanged: goods 2 has 3 - 2 = 1
  // left, goods 3 has 2 - 3 = -1, shown as 0. Id 9 stands first to prove that the cells are not
  // sorted by id.
  ScriptLoad({{.id = 9, .numLimit = 0, .name = "Free"},
              {.id = 2, .numLimit = 3, .name = "OneLeft"},
              {.id = 3, .numLimit = 2, .name = "Over"},
              {.id = 4, .priceType = 1, .name = "GoldGoods"},
              {.id = 5, .price = 0, .name = "NoPrice"}},
             {{2, 2}, {3, 3}});
  Open();
  ASSERT_EQ(Wnd().mScrollItems.size(), 3u) << "Cost goods with a price, in text order";
  EXPECT_EQ(CellText(0, "Name"), "Free");
  EXPECT_EQ(CellText(0, "LessTips"), "");
  EXPECT_FALSE(CellShows(0, "Disable"));
  EXPECT_EQ(CellText(1, "Name"), "OneLeft");
  EXPECT_EQ(CellText(1, "LessTips"), "T705 1");
  EXPECT_FALSE(CellShows(1, "Disable"));
  EXPECT_EQ(CellText(2, "LessTips"), "T705 0");
  EXPECT_TRUE(CellShows(2, "Disable"));
  EXPECT_TRUE(CellShows(2, "NumZeroTips"));
  EXPECT_THAT(Dump(), Not(HasSubstr("GoldGoods")));
  EXPECT_THAT(Dump(), Not(HasSubstr("NoPrice")));

  // Two rows filled column by column, 198 x 210 apart.
  const engine::Vector3 first = CellPos(0);
  // Cell 1 lies under cell 0 and cell 2 opens the next column at the height of cell 0. Lower on
  // the screen means a smaller y.
  EXPECT_EQ(CellPos(1).x, first.x);
  EXPECT_EQ(CellPos(1).y, first.y - 210);
  EXPECT_EQ(CellPos(2).x, first.x + 198);
  EXPECT_EQ(CellPos(2).y, first.y);
  // "10" is 22 wide: 150 - (22 + 52) / 2.
  EXPECT_EQ(Cell(0).mPrice.Get()->GetGameObject().GetLocalPosition().x, 113);

  // Changing the sheet loads again, which the second goods request proves; waiting until nothing
  // is pending lets that load finish inside the case.
  ASSERT_TRUE(Click(std::string("ExchangeWnd/AniObj/Sheet2Btn/Normal")));
  ASSERT_TRUE(RunUntil([&] { return Requests(kGoodsInfo).size() == 2 && !Waiting(); }));
}

TEST_F(ExchangeWndTest, TheGoldSheetListsGoldGoodsAndTheSameSheetAgainDoesNothing) {
  ScriptLoad({{.id = 1, .name = "CostGoods"}, {.id = 4, .priceType = 1, .price = 1500, .name = "GoldGoods"}});
  Open(ExchangeWnd::SheetType::Gold);
  EXPECT_THAT(Dump(), HasSubstr("Sheet2Btn/Selected"));
  EXPECT_THAT(Dump(), HasSubstr("Item/Name UILabel \"GoldGoods\""));
  EXPECT_THAT(Dump(), HasSubstr("Item/Price UILabel \"1,500\""));
  EXPECT_THAT(Dump(), Not(HasSubstr("CostGoods")));
  // Taken before the click, as the wait below counts the requests of the new load from here. One
  // sheet change sends at least three.
  const std::size_t asked = mServer.RequestCount();
  ScriptLoad({{.id = 1, .name = "CostGoods"}, {.id = 4, .priceType = 1, .price = 1500, .name = "GoldGoods"}});
  ASSERT_TRUE(Click("ExchangeWnd/AniObj/Sheet1Btn/Normal"));
  ASSERT_TRUE(RunUntil([&] { return mServer.RequestCount() >= asked + 3 && !Waiting(); }));
  EXPECT_THAT(Dump(), HasSubstr("Item/Name UILabel \"CostGoods\""));
  EXPECT_THAT(Dump(), HasSubstr("Sheet1Btn/Selected"));
  const std::size_t again = mServer.RequestCount();
  // The handler counts sheets from 0 while the buttons count from 1, so sheet 0 is Sheet1Btn,
  // selected just above.
  Wnd().OnClickSheet(0);
  // Ten frames give a request sent by mistake time to reach the server before the count is
  // compared.
  RunFrames(10);
  EXPECT_EQ(mServer.RequestCount(), again) << "the sheet already shown";
}

TEST_F(ExchangeWndTest, CellsShowTheirUseTypesPictureAndTheVIPTag) {
  // useType picks the picture: 2 is RealCostIcon, 3 is EntityIcon, 1 is InGameIcon, and 7 shows
  // none of them. iconType then ends the sprite's name, as in "entity_4", and for useType 2 also
  // picks the amount label: 2 gives Num2, 9 gives Num7. Cell i holds the goods with id i + 1.
  ScriptLoad({{.id = 1, .useType = 2, .vip = 2, .iconType = 2, .rewardNum = 1000},
              {.id = 2, .useType = 2, .iconType = 9, .rewardNum = 500},
              {.id = 3, .useType = 3, .iconType = 4},
              {.id = 4, .useType = 1, .iconType = 5},
              {.id = 5, .useType = 7}});
  Open();
  EXPECT_TRUE(CellShows(0, "TipsIcon"));
  EXPECT_EQ(CellText(0, "Value"), "VIP2 ရရန္");
  EXPECT_FALSE(CellShows(1, "TipsIcon"));
  EXPECT_EQ(Cell(0).mRealCostIcon.Get()->GetSpriteName(), "costicon_2");
  EXPECT_TRUE(CellShows(0, "Num2"));
  EXPECT_EQ(CellText(0, "Num2"), "1,000Ks");
  // A cell has seven amount labels on top of the picture, so the six that were not picked must all
  // be off.
  for (const char* other : {"Num1", "Num3", "Num4", "Num5", "Num6", "Num7"})
    EXPECT_FALSE(CellShows(0, other)) << other;
  EXPECT_TRUE(CellShows(1, "Num7")) << "an IconType beyond 6";
  EXPECT_EQ(CellText(1, "Num7"), "500Ks");
  EXPECT_FALSE(CellShows(0, "InGameIcon"));
  EXPECT_FALSE(CellShows(0, "EntityIcon"));
  EXPECT_TRUE(CellShows(2, "EntityIcon"));
  EXPECT_EQ(Cell(2).mEntityIcon.Get()->GetSpriteName(), "entity_4");
  EXPECT_FALSE(CellShows(2, "RealCostIcon"));
  EXPECT_TRUE(CellShows(3, "InGameIcon"));
  EXPECT_EQ(Cell(3).mInGameIcon.Get()->GetSpriteName(), "ingameicon_5");
  for (const char* picture : {"InGameIcon", "EntityIcon", "RealCostIcon"})
    EXPECT_FALSE(CellShows(4, picture));
}

// After a position reset one row leaves the grid shown but fixed; four rows scroll.
TEST_F(ExchangeWndTest, OnlyMoreThanThreeRowsMakeTheGridDraggable) {
  ScriptLoad({{.id = 1}});
  Open();
  EXPECT_TRUE(ActiveAt(kGrid));
  EXPECT_FALSE(Wnd().mGoodsScrollView.Get()->IsDragEnabled());
  // Base for all three waits below. Each sheet change adds three requests, so the bounds are 3, 6
  // and 9.
  const std::size_t asked = mServer.RequestCount();
  ScriptLoad({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}});
  // A click on the sheet already shown loads nothing, so the way to a fresh load of sheet 0 with
  // four goods leads over sheet 1.
  Wnd().OnClickSheet(1);
  ASSERT_TRUE(RunUntil([&] { return mServer.RequestCount() >= asked + 3 && !Waiting(); }));
  ScriptLoad({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}});
  Wnd().OnClickSheet(0);
  ASSERT_TRUE(RunUntil([&] { return mServer.RequestCount() >= asked + 6 && !Waiting(); }));
  EXPECT_TRUE(Wnd().mGoodsScrollView.Get()->IsDragEnabled());
  EXPECT_EQ(Wnd().mScrollItems.size(), 4u);

  ScriptLoad({});
  Wnd().OnClickSheet(1);
  ASSERT_TRUE(RunUntil([&] { return mServer.RequestCount() >= asked + 9 && !Waiting(); }));
  EXPECT_FALSE(ActiveAt(kGrid)) << "an empty sheet hides the grid";
}

TEST_F(ExchangeWndTest, ATickerWithoutRecordsShowsTwentyOneEmptyEntries) {
  ScriptLoad({{.id = 1}});
  Open();
  // An entry without a record stays active with blank text, and only its exchange word is switched
  // off.
  for (auto& entry : Wnd().mRecordItems) {
    EXPECT_TRUE(entry.mObj.Get()->GetActiveSelf());
    EXPECT_EQ(entry.mNickName.Get()->GetText(), "");
    EXPECT_FALSE(entry.mExchangeWord.Get()->GetActiveSelf());
  }
  EXPECT_EQ(CurrentDot(), 1);
  EXPECT_EQ(StripX(), 344);
}

// Eight records, one of a goods the catalogue lacks: seven on page 1, none... the eighth
// known one on page 2, page 3 empty; the player names are shown as written.
TEST_F(ExchangeWndTest, EightRecordsFillPageOneAndOneEntryOfPageTwo) {
  auto records = ManyRecords(8);
  // Goes in ahead of P4. If the unknown goods' record took up an entry, P4 would move to entry 5
  // and P7 to page 2.
  records.insert(records.begin() + 3, {"Ghost", 99});
  // The shown name stops before the "|" and keeps the bracket code as plain text.
  records[0].first = "[ff0000]Red|1";
  ScriptLoad({{.id = 1, .name = "Box"}}, {}, records);
  Open();
  EXPECT_THAT(Dump(), HasSubstr("Page1/Item1/NickName UILabel \"[ff0000]Red\"")) << "not read as markup";
  EXPECT_EQ(Entry(1, 4, "NickName"), "P4") << "the unknown goods' record is left out";
  EXPECT_EQ(Entry(1, 7, "ShopName"), "Box");
  // A page holds seven entries, so the eighth known record opens page 2.
  EXPECT_EQ(Entry(2, 1, "NickName"), "P8");
  EXPECT_EQ(Entry(2, 2, "NickName"), "");
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(Entry(3, i, "NickName"), "") << i;
  // Entry() reads a label wherever it lies, while the dump lists only what is in view. That is why
  // P8 is found above but appears in the dump only after the strip has moved to page 2.
  EXPECT_THAT(Dump(), Not(HasSubstr("P8"))) << "page 2 is outside the ticker's view";
  EXPECT_THAT(Dump(), Not(HasSubstr("09999999999"))) << "other players' numbers never show";
  Press("Num2Btn");
  Settle();
  EXPECT_THAT(Dump(), HasSubstr("Page2/Item1/NickName UILabel \"P8\""));
}

// A name exactly as wide as its place stays whole; one unit wider is cut with "......".
TEST_F(ExchangeWndTest, NamesWiderThanTheirPlaceAreCut) {
  // At font size 20 "?" is 10 wide and "0" 11: 122 = 10 x 10 + 2 x 11, 123 = 9 x 10 + 3 x 11.
  ScriptLoad({{.id = 1, .name = "????????00"}, {.id = 2, .name = "???????000"}}, {},
             {{"??????????00", 1}, {"?????????000", 2}});
  Open();
  ExchangeWnd::RecordInfoItem& exact = Wnd().mRecordItems[0];
  ExchangeWnd::RecordInfoItem& wider = Wnd().mRecordItems[1];
  // The label's width tells the two outcomes apart: a whole name keeps its measured 122.
  EXPECT_EQ(exact.mNickName.Get()->GetWidth(), 122);
  EXPECT_EQ(exact.mNickNameMore.Get()->GetText(), "");
  // The goods name has a smaller place of its own, 102 wide: 8 x 10 + 2 x 11 = 102 stays whole, 7
  // x 10 + 3 x 11 = 103 is cut.
  EXPECT_EQ(exact.mShopName.Get()->GetWidth(), 102);
  EXPECT_EQ(exact.mShopNameMore.Get()->GetText(), "");
  // 84 is not the width of any beginning of this name, since eight "?" measure 80 and nine 90. A
  // cut label gets a set width and the dots go into a label beside it; the goods name works the
  // same way with 68.
  EXPECT_EQ(wider.mNickName.Get()->GetWidth(), 84);
  EXPECT_EQ(wider.mNickNameMore.Get()->GetText(), "......");
  EXPECT_EQ(wider.mShopName.Get()->GetWidth(), 68);
  EXPECT_EQ(wider.mShopNameMore.Get()->GetText(), "......");
  EXPECT_TRUE(wider.mExchangeWord.Get()->GetActiveSelf());
}

// A swipe follows the pointer until it went 344 either way; then the strip goes on alone.
TEST_F(ExchangeWndTest, SwipesOf343And344) {
  // 21 records fill the three pages of seven.
  ScriptLoad({{.id = 1}}, {}, ManyRecords(21));
  Open();
  // The middle page is the starting point because it has a neighbour on both sides.
  Press("Num2Btn");
  Settle();
  ASSERT_EQ(StripX(), 0);
  ASSERT_TRUE(widgets::PressAt(std::string(kInfo) + "/DropObj"));
  widgets::DragBy({-12, 0}, 1);  // past the drag threshold: the swipe starts here
  ASSERT_EQ(Wnd().mRecordMoveStatu, 1);
  // The 12 units spent on the threshold do not move the strip: it stands at 0 - 343 = -343, one
  // unit short of ending the swipe.
  widgets::DragBy({-343, 0}, 1);
  EXPECT_EQ(Wnd().mRecordMoveStatu, 1) << "still following";
  EXPECT_EQ(StripX(), -343);
  widgets::DragBy({100, 0}, 1);
  EXPECT_EQ(StripX(), -243);
  widgets::ReleasePointer();
  // The last drag went right, yet the strip goes on to the left, because at -243 it is still left
  // of where the swipe began.
  EXPECT_EQ(Wnd().mRecordMoveStatu, 5) << "moving left, left of the middle page";
  Settle();
  EXPECT_EQ(StripX(), -344);
  EXPECT_EQ(CurrentDot(), 3);

  Press("Num2Btn");
  Settle();
  ASSERT_TRUE(widgets::PressAt(std::string(kInfo) + "/DropObj"));
  widgets::DragBy({12, 0}, 1);
  widgets::DragBy({344, 0}, 1);
  EXPECT_EQ(Wnd().mRecordMoveStatu, 2) << "a page wide: the swipe ended at 344";
  // The pointer is still down here; the swipe ended by reaching 344, so further dragging has no
  // effect until a new press.
  widgets::DragBy({-200, 0}, 1);
  EXPECT_EQ(StripX(), 344) << "no longer following";
  widgets::ReleasePointer();
  Settle();
  EXPECT_EQ(StripX(), 344);
  EXPECT_EQ(CurrentDot(), 1);

  // A small swipe right on page 1 glides back.
  ASSERT_TRUE(widgets::PressAt(std::string(kInfo) + "/DropObj"));
  widgets::DragBy({12, 0}, 1);
  // Page 1 already rests at 344, so this pulls the strip to 394, and the release brings it back
  // for want of a page further that way.
  widgets::DragBy({50, 0}, 1);
  widgets::ReleasePointer();
  EXPECT_EQ(Wnd().mRecordMoveStatu, 2);
  Settle();
  EXPECT_EQ(StripX(), 344);
}

// The page buttons glide at 1032 units a real second and count only at rest.
TEST_F(ExchangeWndTest, EachPageButtonGlidesToItsPage) {
  ScriptLoad({{.id = 1}}, {}, ManyRecords(21));
  Open();
  Press("Num2Btn");
  EXPECT_EQ(Wnd().mRecordMoveStatu, 4);
  // 1032 x 0.125 = 129 units, so the strip is at 344 - 129 = 215, still on its way to 0.
  engine::Engine::Tick(0.125);
  EXPECT_FLOAT_EQ(StripX(), 344 - 129);
  Press("Num3Btn");
  EXPECT_EQ(Wnd().mRecordMoveStatu, 4) << "a press while moving is ignored";
  Settle();
  // Had the press on Num3Btn been queued, the strip would have gone on to -344.
  EXPECT_EQ(StripX(), 0);
  EXPECT_EQ(CurrentDot(), 2);
  // Index 0 is the indicator of page 1, which is no longer current and so is both smaller and
  // fainter.
  EXPECT_FLOAT_EQ(Wnd().mRecordNums[0].Get()->GetGameObject().GetLocalScale().x, 0.85f);
  EXPECT_FLOAT_EQ(Wnd().mRecordNums[0].Get()->GetAlpha(), 0.6f);

  Press("Num3Btn");
  EXPECT_EQ(Wnd().mRecordMoveStatu, 5);
  Settle();
  EXPECT_EQ(StripX(), -344);
  EXPECT_EQ(CurrentDot(), 3);
  Press("Num2Btn");
  // Page 2 is reached with status 4 from page 1 and with status 6 from page 3, since the strip has
  // to travel in opposite directions.
  EXPECT_EQ(Wnd().mRecordMoveStatu, 6) << "from the left of the middle";
  Settle();
  EXPECT_EQ(StripX(), 0);
  Press("Num1Btn");
  EXPECT_EQ(Wnd().mRecordMoveStatu, 7);
  Settle();
  EXPECT_EQ(StripX(), 344);
  EXPECT_EQ(CurrentDot(), 1);
}

// The ticker asks again 30 s of real time after each push; a failed refetch ends it.
TEST_F(ExchangeWndTest, TheTickerRefetchesEveryThirtySecondsUntilAFetchFails) {
  ScriptLoad({{.id = 1, .name = "Box"}}, {}, {{"A", 1}});
  Open();
  ASSERT_EQ(Requests(kAllRecords).size(), 1u);
  // 25 s is short of the 30 s period; the 6 s added below bring it to 31.
  engine::Engine::Tick(25);
  RunFrames(2);
  EXPECT_EQ(Requests(kAllRecords).size(), 1u);
  mWeb.Reply(kAllRecords, 0, Records({{"B", 1}}), kDay1);
  engine::Engine::Tick(6);
  ASSERT_TRUE(RunUntil([&] { return Entry(1, 1, "NickName") == "B"; }));
  // A code other than 0 makes the next fetch fail. It has to be queued before the clock passes the
  // period, or the refetch would find no such answer.
  mWeb.Reply(kAllRecords, 3, "", kDay1);
  engine::Engine::Tick(31);
  ASSERT_TRUE(RunUntil([&] { return Requests(kAllRecords).size() == 3; }));
  RunFrames(5);
  // Twice the period and a second more, so a timer that was still running would have sent a fourth
  // request.
  engine::Engine::Tick(61);
  RunFrames(5);
  EXPECT_EQ(Requests(kAllRecords).size(), 3u) << "no refetch after the failed one";
  EXPECT_EQ(Entry(1, 1, "NickName"), "B") << "the ticker stays as it was";
}

TEST_F(ExchangeWndTest, TheButtonsOfTheWindow) {
  ScriptLoad({{.id = 1}});
  Open();
  ASSERT_TRUE(Click("ExchangeWnd/AniObj/RuleBtn"));
  // DropObj takes both gestures: a swipe past the drag threshold moves the ticker, a plain click
  // opens the records.
  ASSERT_TRUE(Click(std::string(kInfo) + "/DropObj"));
  EXPECT_TRUE(Wnd().isShow()) << "the ticker's records open over the window";
  EXPECT_THAT(Calls(), ElementsAre("Rules.ShowWnd(8)", "Records.ShowWnd(2)"));

  Calls().clear();
  ASSERT_TRUE(Click("ExchangeWnd/AniObj/FreeGetBtn"));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_THAT(Calls(), ElementsAre("SourceOfCost.ShowWnd"));

  // FreeGetBtn closed the window, so it is opened again, this time on Gold, to have a sheet other
  // than the default to come back to.
  Open(ExchangeWnd::SheetType::Gold);
  Calls().clear();
  ASSERT_TRUE(Click("ExchangeWnd/AniObj/RecordBtn"));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_THAT(Calls(), ElementsAre("Records.ShowWnd+callback(1)"));
  const std::size_t asked = Requests(kGoodsInfo).size();
  // Runs the callback that the window handed over with ShowWnd, as the closing of the records
  // would.
  mRecords->mCallback(GLOBAL::Params{});
  EXPECT_TRUE(Wnd().isShow()) << "the records' closing reopens the window";
  // The ticker is fetched at each opening: twice by Open() and a third time by the callback.
  ASSERT_TRUE(RunUntil([&] { return Requests(kAllRecords).size() >= 3 && !Waiting(); }));
  EXPECT_EQ(Requests(kGoodsInfo).size(), asked + 1);
  EXPECT_THAT(Dump(), HasSubstr("Sheet2Btn/Selected")) << "on the sheet it was left on";

  Sounds().clear();
  ASSERT_TRUE(Click("ExchangeWnd/AniObj/CloseBtn"));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_THAT(Sounds(), ElementsAre("close1"));
}

// Drawing orders from the window's depth; the allowance the room server reports shows at once.
TEST_F(ExchangeWndTest, OrdersFromTheDepthAndTheAllowanceShown) {
  ScriptLoad({{.id = 1}});
  // Item 3 is the balance shown under MyCost.
  SetItem(3, 1234567);
  Open();
  // Each step of window depth spans a hundred drawing orders, and the window's own layers take d
  // to d + 4 in a fixed sequence. The shortage panel comes last so that it draws over the rest.
  const int d = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mRootPanel.Get()->GetSortingOrder(), d);
  EXPECT_EQ(Wnd().mGoodsPanel.Get()->GetSortingOrder(), d + 1);
  EXPECT_EQ(Wnd().mInfoPanel.Get()->GetSortingOrder(), d + 2);
  EXPECT_EQ(Wnd().mBlueFish.Get()->GetSortingOrder(), d + 3);
  EXPECT_EQ(
      Wnd().mExchangeCountNotEngouhtPanel.panelNode()->GetComponent<widgets::UIPanel>()->GetSortingOrder(),
      d + 4);
  EXPECT_EQ(LabelText("ExchangeWnd/AniObj/MyCost/Label"), "1,234,567");
  // No frame runs between the report and the check, so the label has to be written within the call
  // itself.
  PlayerDataGLOBAL::CostExchangeCountChange(1200);
  EXPECT_EQ(LabelText("ExchangeWnd/AniObj/ExchangeCount/Obj/Count"), "1,200");
}

// The Cost tab's red point follows the after-reply red-point pass.
TEST_F(ExchangeWndTest, TheCostTabShowsTheRedPoint) {
  // The balance of 10 just covers the price of 10 and the one exchange allowed is unused, so the
  // goods can be had and the point shows.
  SetItem(3, 10);
  ScriptLoad({{.id = 1, .price = 10, .numLimit = 1}});
  Open();
  EXPECT_TRUE(ActiveAt("ExchangeWnd/AniObj/Sheet1Btn/Selected/RedPoint"));
  // One below the price. The pass is then run by hand, and the sound list at the end shows that it
  // plays nothing.
  SetItem(3, 9);
  Controller().RefreshSheetRedPoint();
  EXPECT_FALSE(ActiveAt("ExchangeWnd/AniObj/Sheet1Btn/Selected/RedPoint"));
  EXPECT_THAT(Sounds(), ElementsAre("open2"));
}

}  // namespace
}  // namespace exchangetest
