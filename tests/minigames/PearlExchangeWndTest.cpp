// The pearl exchange window by clicks against the local test server on loopback: the sheets
// built from the exchange table, the tabs, the strip's steps and drags and the count chooser
// (the exchange itself and the server's side: PearlExchangeWndExchangeTest.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "PearlExchangeWndKit.h"
#include "engine/Time.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace {

using namespace pearlkit;

// --- the sheets ---

TEST_F(PearlExchangeWndTest, TheSheetsSplitTheTableByIDAndLayTheRowsOutInTableOrder) {
  Hold(kCost, 70);
  Hold(kPearl, 250);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Only("sound"), (Strings{"sound open2"}));
  // Tab 1 selected, sheet 1 (IDs 51 and 52) shown with its first row.
  EXPECT_TRUE(On(std::string(kAni) + "Sheet1/Sheet1Btn/Selected"));
  EXPECT_FALSE(On(std::string(kAni) + "Sheet1/Sheet1Btn/Normal"));
  EXPECT_TRUE(On(std::string(kAni) + "Sheet2/Sheet2Btn/Normal"));
  EXPECT_TRUE(Sheet1().mShowState);
  EXPECT_FALSE(Sheet2().mShowState);
  ASSERT_EQ(Sheet1().RowCount(), 2);
  ASSERT_EQ(Sheet2().RowCount(), 3);
  const std::vector<int> ids1{Item(Sheet1(), 0).mExchangeConfig.ID, Item(Sheet1(), 1).mExchangeConfig.ID};
  EXPECT_EQ(ids1, (std::vector<int>{51, 52}));
  std::vector<int> ids2;
  std::vector<float> xs2;
  for (int k = 0; k < 3; ++k) {
    ids2.push_back(Item(Sheet2(), k).mExchangeConfig.ID);
    xs2.push_back(Item(Sheet2(), k).mGo->GetLocalPosition().x);
  }
  EXPECT_EQ(ids2, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(xs2, (std::vector<float>{0, 644, 1288}));
  EXPECT_EQ(Item(Sheet1(), 1).mGo->GetLocalPosition().y, Item(Sheet1(), 0).mGo->GetLocalPosition().y);

  // A row: one exchange's consume and reward, and the totals for the count 1.
  const std::string row = std::string(kAni) + "Sheet1Info/OptionPanel/MoveObj/Item/";
  EXPECT_EQ(Text(row + "Item1/Num"), "X20");
  EXPECT_EQ(Sprite(row + "Item1/Icon"), ZR_ItemTypeConfigManager::GetNormalIcon(kCost));
  EXPECT_EQ(Text(row + "Item2/Num"), "X1");
  EXPECT_EQ(Sprite(row + "Item2/Icon"), ZR_ItemTypeConfigManager::GetNormalIcon(kPearl));
  EXPECT_EQ(Text(row + "ExchangeNum/ShuZi"), "20");
  EXPECT_EQ(Text(row + "Reward/ShuZi"), "1");
  EXPECT_EQ(Sprite(row + "Reward/Icon"), ZR_ItemTypeConfigManager::GetNormalIcon(kPearl));
  // The header shows the stock of what the visible row consumes.
  EXPECT_EQ(Text(std::string(kAni) + "Sheet1Info/MyWarhead/Num"), "70");
  EXPECT_EQ(Sprite(std::string(kAni) + "Sheet1Info/MyWarhead/Icon"),
            ZR_ItemTypeConfigManager::GetNormalIcon(kCost));
  // The row to the right of the visible one shows its left hint with its consume item.
  EXPECT_FALSE(On(Item(Sheet1(), 0).mMiniItemLeftObj));
  EXPECT_FALSE(On(Item(Sheet1(), 0).mMiniItemRightObj));
  EXPECT_TRUE(On(Item(Sheet1(), 1).mMiniItemLeftObj));
  EXPECT_FALSE(On(Item(Sheet1(), 1).mMiniItemRightObj));
  EXPECT_EQ(Item(Sheet1(), 1).mMiniItemLeftIcon->mSpriteName, ZR_ItemTypeConfigManager::GetNormalIcon(kCost));
  // Previous disabled, next enabled.
  EXPECT_FALSE(On(std::string(kFont) + "FontMoveBtn"));
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveDisable"));
  EXPECT_TRUE(On(std::string(kNext) + "NextMoveBtn"));
  EXPECT_FALSE(On(std::string(kNext) + "NextMoveDisable"));
  // The sorting orders follow the window's depth.
  const int base = W().depth() * 100;
  EXPECT_EQ(W().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(W().mResetDepth2->GetSortingOrder(), base + 2);
  EXPECT_EQ(W().mResetDepth3->GetSortingOrder(), base + 1);
  EXPECT_EQ(W().mResetDepth4->GetSortingOrder(), base + 1);
  EXPECT_EQ(W().mResetDepth5->GetSortingOrder(), base + 3);

  // Tab 2: its sheet shows, its header is the pearls, its hints show the reward item.
  ASSERT_TRUE(ToSheet2());
  EXPECT_FALSE(Sheet1().mShowState);
  EXPECT_TRUE(On(std::string(kAni) + "Sheet2/Sheet2Btn/Selected"));
  EXPECT_TRUE(On(std::string(kAni) + "Sheet1/Sheet1Btn/Normal"));
  EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/MyPearl/Num"), "250");
  EXPECT_EQ(Item(Sheet2(), 2).mMiniItemLeftIcon->mSpriteName,
            ZR_ItemTypeConfigManager::GetNormalIcon(kDiamond));
  EXPECT_TRUE(On(Item(Sheet2(), 2).mMiniItemLeftObj));
  // The selected tab's look takes no click.
  EXPECT_FALSE(widgets::Click(std::string(kAni) + "Sheet2/Sheet2Btn/Selected"));
  EXPECT_FALSE(widgets::Click(std::string(kAni) + "Sheet2/Sheet2Btn/Normal"));
  EXPECT_TRUE(Sheet2().mShowState);
}

TEST_F(PearlExchangeWndTest, AnEmptySheetHasNoRowsToShowAndBothMoveButtonsDisabled) {
  Rows({Row(1, kPearl, 10, kGold, 5000), Row(2, kPearl, 100, kGold, 60000)});
  ASSERT_TRUE(Open());
  EXPECT_EQ(Sheet1().RowCount(), 0);
  EXPECT_FALSE(On(std::string(kFont) + "FontMoveBtn"));
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveDisable"));
  EXPECT_FALSE(On(std::string(kNext) + "NextMoveBtn"));
  EXPECT_TRUE(On(std::string(kNext) + "NextMoveDisable"));
  // The header keeps what the layout has; the strip's unused template is hidden, not a row.
  const std::string tmpl = std::string(kAni) + "Sheet1Info/OptionPanel/MoveObj/Item";
  auto templateHidden = [&] {
    engine::GameObject* go = widgets::FindUIObject(tmpl);
    return go && !go->GetActiveSelf();
  };
  EXPECT_TRUE(templateHidden());
  EXPECT_EQ(Text(std::string(kAni) + "Sheet1Info/MyWarhead/Num"), "0");
  EXPECT_EQ(Sprite(std::string(kAni) + "Sheet1Info/MyWarhead/Icon"), "");
  W().OnClickNextMoveBtn();
  W().OnClickFontMoveBtn();
  EXPECT_EQ(Sheet1().mCurIndex, 0);
  EXPECT_FALSE(Sheet1().IsMoving());
  // The other sheet still steps.
  ASSERT_TRUE(ToSheet2());
  EXPECT_TRUE(On(std::string(kNext) + "NextMoveBtn"));
  ASSERT_TRUE(StepNext(Sheet2()));
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_FALSE(On(std::string(kNext) + "NextMoveBtn"));
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveBtn"));
  // Back on the empty sheet, its template stays hidden.
  EXPECT_TRUE(templateHidden());
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "Sheet1/Sheet1Btn/Normal"));
  EXPECT_TRUE(Sheet1().mShowState);
  EXPECT_TRUE(templateHidden());
  EXPECT_FALSE(On(tmpl));
}

// --- the strip ---

TEST_F(PearlExchangeWndTest, TheButtonsStepOneRowAlongTheMotionCurve) {
  Hold(kPearl, 5000);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  ASSERT_TRUE(widgets::Click(std::string(kNext) + "NextMoveBtn"));
  EXPECT_EQ(Sheet2().mMoveStatu, Wnd::MOVE_NEXT);
  // The index and header change at once; the strip follows d(t) = 2000 t + 2500 t^2.
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveBtn"));
  EXPECT_TRUE(On(Item(Sheet2(), 0).mMiniItemRightObj));
  const double start = engine::Time::time();
  Frames(6);
  const double t = engine::Time::time() - start;
  EXPECT_NEAR(t, 0.1, 1e-6);
  EXPECT_NEAR(StripX(Sheet2()), -(2000 * t + 2500 * t * t), 0.01);  // -225
  Frames(8);                                                        // t = 0.2333: 602.8
  EXPECT_TRUE(Sheet2().IsMoving());
  Frames(1);  // t = 0.25: past 644
  EXPECT_FALSE(Sheet2().IsMoving());
  EXPECT_EQ(StripX(Sheet2()), -644);
  // Back again, by the previous button.
  ASSERT_TRUE(widgets::Click(std::string(kFont) + "FontMoveBtn"));
  EXPECT_EQ(Sheet2().mMoveStatu, Wnd::MOVE_FONT);
  ASSERT_TRUE(Rest(Sheet2()));
  EXPECT_EQ(StripX(Sheet2()), 0);
  EXPECT_EQ(Sheet2().mCurIndex, 0);
  EXPECT_FALSE(On(std::string(kFont) + "FontMoveBtn"));
}

TEST_F(PearlExchangeWndTest, ADragOfTenUnitsChangesTheRowByOneAndLessOrTowardsNoRowSnapsBack) {
  struct Case {
    const char* what;
    int from;
    float dx;
    int state, index;
  } cases[] = {
      {"9 to the right", 1, 9, Wnd::MOVE_BACK_FROM_RIGHT, 1},
      {"10 to the right", 1, 10, Wnd::MOVE_TO_FONT, 0},
      {"9 to the left", 1, -9, Wnd::MOVE_BACK_FROM_LEFT, 1},
      {"10 to the left", 1, -10, Wnd::MOVE_TO_NEXT, 2},
      {"far to the right from the first row", 0, 300, Wnd::MOVE_BACK_FROM_RIGHT, 0},
      {"far to the left from the last row", 2, -300, Wnd::MOVE_BACK_FROM_LEFT, 2},
      {"two rows' width to the left", 0, -1300, Wnd::MOVE_TO_NEXT, 1},
      {"released where the drag began", 1, 0, Wnd::MOVE_BACK_FROM_RIGHT, 1},
  };
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (Sheet2().mCurIndex < c.from) ASSERT_TRUE(StepNext(Sheet2()));
    while (Sheet2().mCurIndex > c.from)
      ASSERT_TRUE(widgets::Click(std::string(kFont) + "FontMoveBtn") && Rest(Sheet2()));
    const float start = StripX(Sheet2());
    ASSERT_TRUE(DragRow(Sheet2(), c.dx));
    Frames(1);
    // While held the strip follows the pointer from where the drag began.
    EXPECT_FLOAT_EQ(StripX(Sheet2()), start + c.dx);
    widgets::ReleasePointer();
    EXPECT_EQ(Sheet2().mMoveStatu, c.state);
    EXPECT_EQ(Sheet2().mCurIndex, c.index);
    EXPECT_EQ(Sheet2().mMoveTargetPosX, -644.0f * static_cast<float>(c.index));
    EXPECT_EQ(On(std::string(kFont) + "FontMoveBtn"), c.index > 0);
    EXPECT_EQ(On(std::string(kNext) + "NextMoveBtn"), c.index < 2);
    ASSERT_TRUE(Rest(Sheet2()));
    EXPECT_EQ(StripX(Sheet2()), -644.0f * static_cast<float>(c.index));
  }
}

TEST_F(PearlExchangeWndTest, WhileTheStripMovesButtonsAndDragsAreIgnored) {
  Hold(kPearl, 5000);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  Calls().clear();
  ASSERT_TRUE(widgets::Click(std::string(kNext) + "NextMoveBtn"));
  // No frame has run: row 0 is still where it was and takes the clicks.
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mNumAddBtn));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mNumMaxBtn));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mExchangeBtn));
  EXPECT_EQ(Item(Sheet2(), 0).mExchangeNum, 1);
  ASSERT_TRUE(widgets::Click(std::string(kNext) + "NextMoveBtn"));
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_EQ(Sheet2().mMoveStatu, Wnd::MOVE_NEXT);
  // A drag does not start either.
  std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*Item(Sheet2(), 0).mGo.Get());
  ASSERT_TRUE(at);
  widgets::UIPointer::Press(*at);
  widgets::DragBy(engine::Vector2{100, 0}, 2);
  EXPECT_EQ(Sheet2().mMoveStatu, Wnd::MOVE_NEXT);
  widgets::ReleasePointer();
  ASSERT_TRUE(Rest(Sheet2()));
  EXPECT_EQ(StripX(Sheet2()), -644);
  Frames(5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Only("wait").empty());
  // At rest the visible row's buttons work; the hidden row's are clipped away.
  EXPECT_FALSE(ClickObj(Item(Sheet2(), 0).mNumAddBtn));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mNumAddBtn));
  EXPECT_EQ(Item(Sheet2(), 1).mExchangeNum, 2);
}

// --- the count chooser ---

TEST_F(PearlExchangeWndTest, TheCountChooserStaysInOneToNinetyNineAndWithinTheStock) {
  struct Case {
    const char* what;
    std::int64_t stock;
    std::vector<const char*> presses;
    int count;
  } cases[] = {
      {"max of 250 at 10 each", 250, {"MaxBtn"}, 25},
      {"max below one exchange", 5, {"MaxBtn"}, 1},
      {"max beyond 99 exchanges", 100000, {"MaxBtn"}, 99},
      {"add while the stock covers one more", 30, {"AddBtn", "AddBtn"}, 3},
      {"add when the stock covers the count but not one more", 25, {"AddBtn", "AddBtn", "AddBtn"}, 2},
      {"add with too little for two", 15, {"AddBtn"}, 1},
      {"add at 99", 100000, {"MaxBtn", "AddBtn"}, 99},
      {"sub at 1", 100, {"SubBtn"}, 1},
      {"sub from 3", 100, {"AddBtn", "AddBtn", "SubBtn"}, 2},
  };
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  const std::string chooser = std::string(kAni) + "Sheet2Info/OptionPanel/MoveObj/Item/ExchangeNum/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(kPearl, c.stock);
    Item(Sheet2(), 0).mExchangeNum = 1;
    Item(Sheet2(), 0).RefreshTotals();
    for (const char* press : c.presses) ASSERT_TRUE(widgets::Click(chooser + press));
    EXPECT_EQ(Item(Sheet2(), 0).mExchangeNum, c.count);
    EXPECT_EQ(Text(chooser + "ShuZi"), std::to_string(10 * c.count));
    EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/OptionPanel/MoveObj/Item/Reward/ShuZi"),
              std::to_string(5000 * c.count));
  }
}

TEST_F(PearlExchangeWndTest, TotalsAreSixtyFourBitAndAFreeRowsMaxIsNinetyNine) {
  Rows({Row(1, kPearl, 0, kGold, 5000000000LL), Row(2, kPearl, 3000000000LL, kGold, 1)});
  Hold(kPearl, 6000000000LL);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mNumMaxBtn));
  EXPECT_EQ(Item(Sheet2(), 0).mExchangeNum, 99);
  EXPECT_EQ(Text(Item(Sheet2(), 0).mRewardNumLabel), "495000000000");
  ASSERT_TRUE(StepNext(Sheet2()));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mNumMaxBtn));
  EXPECT_EQ(Item(Sheet2(), 1).mExchangeNum, 2);
  EXPECT_EQ(Text(Item(Sheet2(), 1).mExchangeNumLabel), "6000000000");
  EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/MyPearl/Num"), "6000000000");
}

}  // namespace
