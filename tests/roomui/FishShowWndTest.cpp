// The fish list: the current ground's rows in a grid of six a line, cells kept and hidden when a
// ground has fewer rows, the match grounds' fallback to ground 100, the multiple centred alone
// or beside an item's icon, and the scroll back to the top on every show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/ZR_FishShowCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "room/RoomPlayPhase.h"
#include "roomui/FishShowWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "roomui/RoomChatKit.h"
#include "widgets/UIPointer.h"

namespace roomchattest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kClose = "FishShowWnd/AniObj/CloseBtn";

class FishShowWndTest : public RoomChatTest {
 protected:
  // The rows are encoded through the table's own schema and loaded by its manager, so the window
  // reads them as it would a real table. UseTables has to come after the table is filled in and
  // before the load.
  void SetUp() override {
    RoomChatTest::SetUp();
    std::vector<ZR_FishShowCfg> rows;
    // Names, icons, backgrounds and multiples are all derived from the row number, so a cell
    // filled from the wrong row is noticed. Row 3 of ground 4 is "Fish 3" with background 0 and
    // multiple 8. An item type of 0 makes a coin row.
    auto add = [&](int ground, int n, int itemType = 0) {
      for (int i = 0; i < n; ++i)
        rows.push_back({ground, "fish" + std::to_string(ground) + "_" + std::to_string(i), std::to_string(i % 3),
                        "Fish " + std::to_string(i), std::to_string(2 * (i + 1)), itemType});
    };
    add(3, 13);
    add(4, 4);
    add(100, 2);
    // The only row with an item type, for the layout with an icon.
    add(7, 1, static_cast<int>(EItemType::Warhead1));
    mTables[ZR_FishShowCfgManager::TABLE_NAME] = ZR_FishShowCfg::Schema().EncodeTable(rows);
    UseTables();
    ZR_FishShowCfgManager::Instance().LoadTable();
  }
  FishShowWnd& Wnd() { return FishShowWnd::Instance(); }
  // The ground is set before the show because the window picks its rows by the current ground. The
  // ASSERT leaves only this helper, so a test carries on after it fails.
  void Open(int groundID, GLOBAL::Callback callback = nullptr) {
    RoomPlayPhase::Instance().mGroundID = groundID;
    FishShowWndController::Instance().ShowWnd(std::move(callback));
    Frames(1);
    ASSERT_TRUE(Wnd().isShow());
  }
  void Close() {
    FishShowWndController::Instance().HideWnd();
    Frames(30);
  }
  // A reference to the window's own list, not a copy, so it shows what the latest show did.
  std::vector<FishShowWnd::FishInfo>& Cells() { return *Wnd().mFishInfos; }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->GetActiveSelf(); }
  static engine::Vector3 Pos(const engine::Ref<engine::GameObject>& go) { return go->GetLocalPosition(); }
  static float X(engine::Component* c) { return c->GetGameObject().GetLocalPosition().x; }
  int ShownCells() {
    int n = 0;
    // Adds one for each active cell.
    for (auto& cell : Cells()) n += Shown(cell.mGo);
    return n;
  }
};

// Cell a is in column a % 6 and line a / 6, 170 units apart across and 202 down. Cell 7 is thus
// one step right and one line below cell 0, and cell 12 starts the third line at 404 below.
TEST_F(FishShowWndTest, ThirteenRowsFillTwoLinesAndOneCellThenFourHideTheRest) {
  Open(3);
  EXPECT_EQ(TakeCalls(), (Strings{"sound open2"}));
  ASSERT_EQ(Cells().size(), 13u);
  const engine::Vector3 p0 = Pos(Cells()[0].mGo);
  for (int a = 0; a < 13; ++a) {
    SCOPED_TRACE(a);
    const engine::Vector3 p = Pos(Cells()[a].mGo);
    EXPECT_EQ(p.x, p0.x + static_cast<float>(a % 6) * 170);
    EXPECT_EQ(p.y, p0.y - static_cast<float>(a / 6) * 202);
    EXPECT_EQ(p.z, p0.z);
    EXPECT_TRUE(Shown(Cells()[a].mGo));
    EXPECT_EQ(Cells()[a].mName->GetText(), "Fish " + std::to_string(a));
    EXPECT_EQ(Cells()[a].mIcon1->GetSpriteName(), "fish3_" + std::to_string(a));
    EXPECT_EQ(Cells()[a].mIcon2->GetSpriteName(), "fish3_" + std::to_string(a));
    EXPECT_EQ(Cells()[a].mBgIcon->GetSpriteName(), "itembg" + std::to_string(a % 3));
    EXPECT_EQ(Cells()[a].mMultiple->GetText(), std::to_string(2 * (a + 1)));
    // Coin rows keep the item icon switched off.
    EXPECT_FALSE(Cells()[a].mItemIcon->GetGameObject().GetActiveSelf());
  }
  EXPECT_EQ(Pos(Cells()[12].mGo).y, p0.y - 404);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("Item12/Background/Name UILabel \"Fish 12\""), std::string::npos) << dump;

  Close();
  Open(4);
  ASSERT_EQ(Cells().size(), 13u);  // kept, not destroyed
  EXPECT_EQ(ShownCells(), 4);
  for (int a = 4; a < 13; ++a) EXPECT_FALSE(Shown(Cells()[a].mGo)) << a;
  EXPECT_EQ(Cells()[3].mName->GetText(), "Fish 3");
  // Hidden cells are left out of the dump, so no part of cell 4 may appear in it.
  EXPECT_EQ(Dump().find("Item4/"), std::string::npos);
}

TEST_F(FishShowWndTest, AMatchGroundWithoutRowsShowsGroundHundredsAndAnotherGroundNone) {
  // Ground 103 has no rows of its own but counts as a match ground, so it gets the two rows of
  // ground 100.
  Open(103);
  EXPECT_EQ(ShownCells(), 2);
  EXPECT_EQ(Cells()[0].mIcon1->GetSpriteName(), "fish100_0");
  EXPECT_TRUE(Wnd().mFishScrollView->GetGameObject().GetActiveSelf());
  Close();
  Open(5);
  EXPECT_EQ(ShownCells(), 0);
  // With no rows at all the whole scroll view is switched off, which is why the last step checks
  // that a ground with rows switches it on again.
  EXPECT_FALSE(Wnd().mFishScrollView->GetGameObject().GetActiveSelf());
  Close();
  Open(200);  // outside the match range: no fallback
  EXPECT_EQ(ShownCells(), 0);
  Close();
  Open(4);
  EXPECT_TRUE(Wnd().mFishScrollView->GetGameObject().GetActiveSelf());
  EXPECT_EQ(ShownCells(), 4);
}

TEST_F(FishShowWndTest, TheMultipleIsCentredAloneOrBesideTheItemIcon) {
  Open(3);
  widgets::UILabel* coins = Cells()[0].mMultiple.Get();
  // The halving is in whole numbers: a width of 25 puts the label at -12, not -12.5.
  EXPECT_EQ(X(coins), static_cast<float>(-(coins->GetWidth() / 2)));
  Close();
  Open(7);
  // This reference is used again after the window reopens on ground 4. It stays valid because the
  // first show already made 13 cells, so the list has no need to grow. Starting with ground 7
  // would leave too few cells for ground 4, and growing the vector could move them.
  FishShowWnd::FishInfo& cell = Cells()[0];
  // An item row puts a space before the number, as a gap after the icon, and the space counts in
  // the label's width.
  EXPECT_EQ(cell.mMultiple->GetText(), " 2");
  ASSERT_TRUE(cell.mItemIcon->GetGameObject().GetActiveSelf());
  EXPECT_EQ(cell.mItemIcon->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(EItemType::Warhead1));
  const int wI = cell.mItemIcon->GetWidth();
  const int wM = cell.mMultiple->GetWidth();
  // Icon and number share one x, the edge where they meet. With widths 40 and 30 that is 40 - 35 =
  // 5: the icon reaches from -35 to 5 and the number from 5 to 35, so the pair is centred on 0.
  EXPECT_EQ(X(cell.mItemIcon.Get()), static_cast<float>(wI - (wI + wM) / 2));
  EXPECT_EQ(X(cell.mMultiple.Get()), X(cell.mItemIcon.Get()));
  // The same cell on a coin ground again: the icon goes and the number is centred alone.
  Close();
  Open(4);
  // Cells are reused, so a coin row has to undo what an item row left: the icon, the leading space
  // and the shared position.
  EXPECT_FALSE(cell.mItemIcon->GetGameObject().GetActiveSelf());
  EXPECT_EQ(cell.mMultiple->GetText(), "2");
  EXPECT_EQ(X(cell.mMultiple.Get()), static_cast<float>(-(cell.mMultiple->GetWidth() / 2)));
}

TEST_F(FishShowWndTest, EveryShowScrollsBackToTheTopWithItsSortingOrders) {
  Open(3);
  widgets::UIPanel& panel = *Wnd().mScrollViewPanel.Get();
  // Imitates a list scrolled by 300: the panel moves up and its clip offset moves by the opposite
  // amount. Both have to return to 0, or the visible area and the cells would no longer match.
  panel.GetGameObject().SetLocalPosition({0, 300, 0});
  panel.SetClipOffset({0, -300});
  Close();
  Open(3);
  EXPECT_EQ(panel.GetGameObject().GetLocalPosition().y, 0.0f);
  EXPECT_EQ(panel.GetClipOffset().y, 0.0f);
  // A spring still running would move the list away from the top again after the reset.
  EXPECT_FALSE(Wnd().mFishScrollView->IsSpringing());
  const int base = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), base + 1);
}

TEST_F(FishShowWndTest, TheFunctionBarOpensItAndACallbackTakesTheCloseSoundsPlace) {
  RoomPlayPhase::Instance().mGroundID = 4;
  GroundBaseFunctionWndLinks::Instance().ShowFishShowWnd();
  Frames(1);
  ASSERT_TRUE(Wnd().isShow());
  // Drops the opening sound, so the next check sees only what the click caused.
  TakeCalls();
  ASSERT_TRUE(widgets::Click(kClose));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(TakeCalls(), (Strings{"sound close1"}));
  Frames(30);

  int calls = 0;
  // With a callback the close button calls it once, with no arguments, and plays no sound; without
  // one, as from the function bar, the close sound is heard.
  Open(4, [&](const GLOBAL::Params& params) {
    ++calls;
    EXPECT_TRUE(params.empty());
  });
  TakeCalls();
  ASSERT_TRUE(widgets::Click(kClose));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace roomchattest
