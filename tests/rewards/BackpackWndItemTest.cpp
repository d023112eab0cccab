// The backpack's item sheet and its ways out, by clicks on the shipped layout with recording
// stand-ins: the lobby's opening, the rows and counts, the give checks, the tabs, the add
// buttons and the close.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndKit.h"
#include "widgets/UIPointer.h"
#include "widgets/UIScrollView.h"

namespace backpacktest {
namespace {

using Strings = std::vector<std::string>;

class BackpackWndItemTest : public BackpackKit {
 protected:
  bool Has(const Strings& calls, const std::string& call) {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }
  // Taps a row and lets the switch end.
  void TapItem(int k) {
    // The argument is a row index, not an item type: with the kit's default table, row 3 is type
    // 101. A failed assertion here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(Click(Row(kItemGrid, k))) << k;
    Frames(6);
  }
};

TEST_F(BackpackWndItemTest, TheLobbyOpensOnTheFirstItemWithItsDetailsAndListsZeroCounts) {
  OpenFromLobby();
  const Strings calls = Take();
  // Stops the test before the indexed reads below could run past the end. Only the first three
  // calls are pinned; others may follow them.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "sound open3");
  EXPECT_EQ(calls[1], "preview clear");
  EXPECT_EQ(calls[2], "preview show");
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(LabelAt("BackpackWnd/Title"), "T509");
  EXPECT_EQ(LabelAt("BackpackWnd/Gold/Value"), "1,234,567");
  EXPECT_EQ(LabelAt("BackpackWnd/Diamond/Value"), "89");
  EXPECT_EQ(LabelAt(std::string(kUp) + "Sheets/Sheet1/Normal/Label"), "T510");
  // LabelAt does not ask whether the object is active, so the text of a tab's Selected state can
  // be read while the other tab is the chosen one.
  EXPECT_EQ(LabelAt(std::string(kUp) + "Sheets/Sheet2/Selected/Label"), "T511");
  EXPECT_TRUE(Shows(std::string(kUp) + "Sheets/Sheet1/Selected"));
  EXPECT_TRUE(Shows(std::string(kUp) + "Sheets/Sheet2/Normal"));
  EXPECT_TRUE(Shows(std::string(kUp) + "ItemPanel"));
  EXPECT_FALSE(Shows(std::string(kUp) + "CannonPanel"));
  // Type 5 is not marked for the backpack; type 3, owned 0 times, still has its row.
  EXPECT_EQ(ItemRows(), (Strings{"1*", "2", "3", "101", "102"}));
  EXPECT_EQ(LabelAt(Row(kItemGrid, 0) + "/Num"), "[b]1,234,567[-]");
  EXPECT_EQ(LabelAt(Row(kItemGrid, 2) + "/Num"), "[b]0[-]");
  EXPECT_EQ(Row(kItemGrid, 4), std::string(kItemGrid) + "Item4");
  EXPECT_TRUE(Shows(std::string(kItems) + "Tips"));
  EXPECT_EQ(Wnd().mItemPanel.mSelectedID, 1);
  // Gold cannot be given: neither give button.
  EXPECT_FALSE(Shows(std::string(kItems) + "Tips/GiveBtn"));
  EXPECT_FALSE(Shows(std::string(kItems) + "Tips/DisableGiveBtn"));
  // Rows four to a line, 140 apart and 136 down.
  const engine::Vector3 first = widgets::FindUIObject(Row(kItemGrid, 0))->GetLocalPosition();
  // With four to a line, index 4 is the first of the second line, so it shares x with index 0 and
  // lies one step of 136 below it.
  const engine::Vector3 fifth = widgets::FindUIObject(Row(kItemGrid, 4))->GetLocalPosition();
  const engine::Vector3 second = widgets::FindUIObject(Row(kItemGrid, 1))->GetLocalPosition();
  EXPECT_FLOAT_EQ(second.x - first.x, 140);
  EXPECT_FLOAT_EQ(fifth.x, first.x);
  EXPECT_FLOAT_EQ(first.y - fifth.y, 136);
}

TEST_F(BackpackWndItemTest, AWarheadShowsTheGiveButtonGreyedWhenNoneIsOwned) {
  // Only 102 gets a stock. The kit gives counts to types 1 and 2 alone, so 101 stays at zero and
  // shows the greyed button.
  PlayerDataGLOBAL::SetItemNum(102, 4);
  OpenFromLobby();
  TapItem(3);  // 101, none owned
  EXPECT_EQ(ItemRows(), (Strings{"1", "2", "3", "101*", "102"}));
  EXPECT_FALSE(Shows(std::string(kItems) + "Tips/GiveBtn"));
  EXPECT_TRUE(Shows(std::string(kItems) + "Tips/DisableGiveBtn"));
  EXPECT_EQ(LabelAt(std::string(kItems) + "Tips/DisableGiveBtn/Label"), "T512");
  TapItem(4);  // 102, four owned
  EXPECT_TRUE(Shows(std::string(kItems) + "Tips/GiveBtn"));
  EXPECT_FALSE(Shows(std::string(kItems) + "Tips/DisableGiveBtn"));
  Take();
  ASSERT_TRUE(Click(std::string(kItems) + "Tips/GiveBtn"));
  // The recorded fields are user id 0, an empty nickname, give type 1, item type 102 and no
  // callback: the give window opens without a friend chosen.
  EXPECT_EQ(Take(), (Strings{"give 0 '' 1 102 null"}));
}

TEST_F(BackpackWndItemTest, TheRowAlreadyChosenAndARowTappedWhileSwitchingDoNothing) {
  OpenFromLobby();
  Take();
  ASSERT_TRUE(Click(Row(kItemGrid, 0)));
  Frames(6);
  EXPECT_EQ(Take(), Strings{});
  EXPECT_EQ(Wnd().mStatu, BackpackWnd::STATU_READY);
  ASSERT_TRUE(Click(Row(kItemGrid, 1)));
  EXPECT_EQ(Wnd().mStatu, BackpackWnd::STATU_SWITCHING);
  // The kit's click ticks with zero time, so the switch begun by the click before has not advanced
  // and this one lands in the middle of it.
  ASSERT_TRUE(Click(Row(kItemGrid, 2)));  // still switching: dropped
  Frames(6);
  EXPECT_EQ(ItemRows(), (Strings{"1", "2*", "3", "101", "102"}));
  EXPECT_EQ(Ctl().mItemSelectedID, 2);
}

TEST_F(BackpackWndItemTest, TheGiveChecksTheVisitorAndTheVIPLevel) {
  struct Case {
    bool visitor;
    int vip;
    bool confirm;
    std::string box;
    Strings after;
  };
  // Each failing case breaks just one check: the visitor has a sufficient VIP level, and the
  // player one level short is no visitor. Confirming the box leads on to the phone or VIP window,
  // closing it leads nowhere, and the last case passes both checks and gives without a box.
  const std::vector<Case> cases = {
      {true, kGiveVIP, true, "T9807", {"phone null"}},       {true, kGiveVIP, false, "T9807", {}},
      {false, kGiveVIP - 1, true, "T517", {"vip 3 null"}},   {false, kGiveVIP - 1, false, "T517", {}},
      {false, kGiveVIP, true, "", {"give 0 '' 1 101 null"}},
  };
  // The give button is greyed at a count of zero, so without this stock the checks behind it would
  // not be reached.
  PlayerDataGLOBAL::SetItemNum(101, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + (c.confirm ? " ok" : " closed"));
    // The player is shared by all the cases, so the flags start from zero, which means visitor,
    // before the not-visitor flag is set again where a case needs it.
    Player().mRoleBaseData.ulStateFlag = 0;
    if (!c.visitor) PlayerDataGLOBAL::PSF_SetNotVisitor(Player().mRoleBaseData.ulStateFlag);
    Player().mRoleVIPData.iLevel = c.vip;
    // Passing 101 opens the item sheet with that type already chosen, so no row has to be tapped.
    Ctl().ShowWnd(101, 1, nullptr, GLOBAL::Params{});
    Frames(6);
    Take();
    ASSERT_TRUE(Click(std::string(kItems) + "Tips/GiveBtn"));
    EXPECT_EQ(Box(), c.box);
    if (!c.box.empty()) {
      // While the box is waiting for an answer only sounds may have been logged; a phone, VIP or
      // give call here would mean the check did not hold the action back.
      for (const std::string& call : Take()) EXPECT_EQ(call.rfind("sound", 0), 0u) << call;
      ASSERT_TRUE(Click(c.confirm ? "SysMessageWnd/MessageBox/NormalMsg1/BtnOk"
                                  : "SysMessageWnd/MessageBox/CloseBtn"));
      Frames(2);
    }
    // Sounds of the box's buttons are left out, so only the windows opened by the answer are
    // compared.
    Strings after;
    for (const std::string& call : Take())
      if (call.rfind("sound", 0) != 0) after.push_back(call);
    EXPECT_EQ(after, c.after);
    // The backpack stays as it was.
    EXPECT_TRUE(Wnd().isShow());
    EXPECT_EQ(ItemRows(), (Strings{"1", "2", "3", "101*", "102"}));
    // Hides the window so that the next case goes through a full opening with its own flags and
    // level.
    Ctl().HideWnd();
    Frames(1);
  }
}

TEST_F(BackpackWndItemTest, TheTabOfTheSheetShownPlaysItsAnimationAndReloadsNothing) {
  OpenFromLobby();
  // Chooses the third row on purpose: a reload would put the star back on the first item, so
  // finding it still on type 3 shows that the list was left alone.
  TapItem(2);
  Take();
  ASSERT_TRUE(Click(std::string(kUp) + "Sheets/Sheet1"));
  EXPECT_EQ(Wnd().mStatu, BackpackWnd::STATU_SWITCHING);
  EXPECT_EQ(Wnd().mAnimator->GetCurrentStateName(), "SheetChange");
  Frames(6);
  EXPECT_EQ(Take(), Strings{});
  EXPECT_EQ(ItemRows(), (Strings{"1", "2", "3*", "101", "102"}));
  EXPECT_TRUE(Shows(std::string(kUp) + "Sheets/Sheet1/Selected"));
  EXPECT_FALSE(Shows(std::string(kUp) + "Sheets/Sheet1/Normal"));
  EXPECT_TRUE(Shows(std::string(kUp) + "Sheets/Sheet2/Normal"));
  // The other tab changes the sheet, and back again starts from the first item.
  ASSERT_TRUE(Click(std::string(kUp) + "Sheets/Sheet2"));
  Frames(6);
  EXPECT_TRUE(Shows(std::string(kUp) + "CannonPanel"));
  EXPECT_FALSE(Shows(std::string(kUp) + "ItemPanel"));
  // Count reads the log without emptying it. The log was last taken before the click on the second
  // tab, so this counts the sounds of that one change of sheet.
  EXPECT_EQ(Count("sound open3"), 1);
  ASSERT_TRUE(Click(std::string(kUp) + "Sheets/Sheet1"));
  Frames(6);
  EXPECT_EQ(ItemRows(), (Strings{"1*", "2", "3", "101", "102"}));
}

TEST_F(BackpackWndItemTest, AnAddButtonLeavesForTheShopWithoutRunningTheStoredCallback) {
  for (const char* add : {"BackpackWnd/Gold/AddBtn", "BackpackWnd/Diamond/AddBtn"}) {
    SCOPED_TRACE(add);
    int ran = 0;
    // Stores a callback and one parameter, so the checks below can show that leaving for the shop
    // drops both without running the callback.
    Ctl().ShowWnd(
        -1, 1, [&ran](const GLOBAL::Params&) { ++ran; }, GLOBAL::Params{std::string("x")});
    // Any state: right after the show, before the opening ended.
    Take();
    ASSERT_TRUE(Click(add));
    const bool gold = std::string(add).find("Gold") != std::string::npos;
    // The full list is compared, so a close sound would fail the test. The gold button asks for
    // shop sheet 2 and the diamond button for sheet 3.
    EXPECT_EQ(Take(), (Strings{"preview clear", "preview hide", gold ? "shop 2 null" : "shop 3 null"}));
    EXPECT_FALSE(Wnd().isShow());
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(Ctl().mCallback);
    EXPECT_TRUE(Ctl().mParams.empty());
  }
}

TEST_F(BackpackWndItemTest, BackClosesOnlyWhenReadyAndAnswersTheCallbackWithItsParams) {
  std::vector<std::size_t> got;
  Ctl().ShowWnd(
      -1, 1, [&got](const GLOBAL::Params& p) { got.push_back(p.size()); },
      GLOBAL::Params{1, std::string("two")});
  // The opening has not ended, so the click reaches the button but the window stays and the
  // callback does not run.
  ASSERT_TRUE(Click("BackpackWnd/BackBtn"));  // still opening
  EXPECT_TRUE(Wnd().isShow());
  Frames(6);
  Take();
  ASSERT_TRUE(Click("BackpackWnd/BackBtn"));
  // One entry with the value 2 says that the callback ran once, with both stored parameters, and
  // that the earlier click added nothing.
  EXPECT_EQ(got, std::vector<std::size_t>{2});
  EXPECT_EQ(Take(), (Strings{"preview clear", "preview hide"}));
  EXPECT_FALSE(Wnd().isShow());
  // Without a callback the close sound plays.
  OpenFromLobby();
  Take();
  ASSERT_TRUE(Click("BackpackWnd/BackBtn"));
  EXPECT_EQ(Take(), (Strings{"preview clear", "preview hide", "sound close1"}));
  // The second close must not run the first opening's callback again, so the count stays at one.
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(BackpackWndItemTest, SixtyItemTypesFillFiftyRowsAndScrollFromTheStart) {
  std::vector<int> types;
  for (int t = 1; t <= 60; ++t) types.push_back(1000 + t);
  // The kit adds its hidden type 5 to these sixty. The list ends at fifty rows, so 1001 to 1050
  // are shown and 1051 to 1060 get none.
  ItemTypes(types);
  OpenFromLobby();
  EXPECT_EQ(ItemRows().size(), 50u);
  EXPECT_EQ(ItemRows().front(), "1001*");
  EXPECT_EQ(ItemRows().back(), "1050");
  EXPECT_TRUE(Wnd().mItemPanel.mScrollView->IsDragEnabled());
  // Fewer types than the window holds: the rows left over hide.
  ItemTypes({1, 2});
  // The refresh works on the rows made for the longer list: two are filled again and the other 48
  // go inactive, which ItemRows leaves out.
  Ctl().RefreshItemPanel();
  EXPECT_EQ(ItemRows().size(), 2u);
}

TEST_F(BackpackWndItemTest, ARefreshForTheOtherSheetDoesNothing) {
  Own(101);
  Ctl().ShowWnd(-1, 2, nullptr, GLOBAL::Params{});
  Frames(6);
  const Strings forts = FortRows();
  Take();
  // The cannon sheet is open, so the refresh must log nothing and the item rows stay inactive
  // under their hidden panel.
  Ctl().RefreshItemPanel();
  EXPECT_EQ(Take(), Strings{});
  EXPECT_EQ(ItemRows(), Strings{});
  Ctl().HideWnd();
  OpenFromLobby();
  Take();
  Ctl().RefreshFortPanel(true);
  EXPECT_EQ(Take(), Strings{});
  // Hidden: neither refresh acts.
  Ctl().HideWnd();
  // The same calls are made with the window hidden, where they must neither touch the preview nor
  // play a sound.
  Ctl().RefreshBase();
  Ctl().RefreshItemPanel();
  EXPECT_EQ(Take(), Strings{});
  EXPECT_EQ(forts, (Strings{"0*", "101"}));
}

}  // namespace
}  // namespace backpacktest
