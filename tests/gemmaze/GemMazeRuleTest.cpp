// The gem maze's rule window: the pay table of the last configuration, the currency looks of
// the bet item and the sheets.

#include <gtest/gtest.h>

#include "GemMazeKit.h"
#include "minigames/GemMazeRuleWndController.h"

namespace gemmazetest {
namespace {

using R = GemMazeRuleWnd;

class GemMazeRuleTest : public GemMazeKit {
 protected:
  void SetUp() override {
    GemMazeKit::SetUp();
    // The kit installs a recording rule controller, so the real one has to be installed after its
    // SetUp.
    mRule = &GemMazeRuleWndController::Install<GemMazeRuleWndController>();
  }
  static R& Wnd() { return R::Instance(); }
  // Looks only at the label's own active flag, not at its parents. A label that was not bound
  // counts as off.
  static bool On(const engine::Ref<widgets::UILabel>& l) { return l.Get() && l->GetGameObject().GetActiveSelf(); }
  GemMazeRuleWndController* mRule = nullptr;
};

TEST_F(GemMazeRuleTest, ThePayTableShowsTheMultiplesOfTheLastConfiguration) {
  RoundCase c = Case("seed_0_ground_4x4");
  // With the Purple multiples taken out, that column must show "0" instead of failing. The case is
  // a copy, so other tests still get the full table.
  c.config["Reward"].erase("Purple");
  // Opening the game brings in the configuration that the pay table is then filled from.
  Open(1, DataReply(c, {c.bet}));
  mRule->ShowWnd(1);
  ASSERT_TRUE(Wnd().isShow());
  // Links of 3 have no row in the table, while 4, 8 and 15, read below, do. Multiples are shown
  // without trailing zeros, such as "1" and "1.3".
  EXPECT_EQ(Wnd().mType2CountItems.size(), 12u);
  EXPECT_EQ(Wnd().mType2CountItems.count(3), 0u);
  const auto& row15 = Wnd().mType2CountItems.at(15);
  EXPECT_EQ(row15.mGreen->GetText(), "5.48");
  EXPECT_EQ(row15.mRed->GetText(), "6.08");
  EXPECT_EQ(row15.mPurple->GetText(), "0");
  const auto& row8 = Wnd().mType2CountItems.at(8);
  EXPECT_EQ(row8.mGreen->GetText(), "1");
  EXPECT_EQ(row8.mYellow->GetText(), "1.3");
  EXPECT_EQ(Wnd().mType2CountItems.at(4).mBlue->GetText(), "0.3");
}

TEST_F(GemMazeRuleTest, TheBetItemPicksTheLooksAndEachOpeningStartsOnSheet1) {
  mRule->ShowWnd(6);
  EXPECT_EQ(Wnd().mSheet1Icon1->GetSpriteName(), "6");
  EXPECT_EQ(Wnd().mSheet3Icons[4]->GetSpriteName(), "6");
  // Label pairs exclude each other: item 6 turns on the _Pearl label and turns off its plain
  // partner, and item 1 does the reverse.
  EXPECT_FALSE(On(Wnd().mSheet1Label7));
  EXPECT_TRUE(On(Wnd().mSheet1Label7_Pearl));
  EXPECT_TRUE(On(Wnd().mSheet2Label3_Pearl));
  EXPECT_FALSE(On(Wnd().mSheet3Label3));
  // The third sheet's tab selects it alone.
  Wnd().SelectSheet(2);
  EXPECT_TRUE(Wnd().mTypes[2].mSelected->GetActiveSelf());
  EXPECT_FALSE(Wnd().mTypes[2].mNormal->GetActiveSelf());
  EXPECT_FALSE(Wnd().mTypes[0].mSelected->GetActiveSelf());
  Take();
  Wnd().mNotifyMsg.cmd = R::BUTTON_CLOSE;
  Wnd().SendMessage(&Wnd().mNotifyMsg);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Take(), (std::vector<std::string>{"sound close1"}));

  // The window was closed on the third sheet, so finding the first one selected here shows that
  // opening resets the choice.
  mRule->ShowWnd(1);
  EXPECT_TRUE(Wnd().mTypes[0].mSelected->GetActiveSelf());
  EXPECT_FALSE(Wnd().mTypes[2].mSelected->GetActiveSelf());
  EXPECT_EQ(Wnd().mSheet1Icon2->GetSpriteName(), "1");
  EXPECT_TRUE(On(Wnd().mSheet1Label8));
  EXPECT_FALSE(On(Wnd().mSheet1Label8_Pearl));
  EXPECT_TRUE(On(Wnd().mSheet3Label3));
  // Another item type changes the icons only.
  Wnd().RefreshForItemType(2);
  EXPECT_TRUE(On(Wnd().mSheet1Label8));
  EXPECT_EQ(Wnd().mSheet1Icon2->GetSpriteName(), "2");
}

}  // namespace
}  // namespace gemmazetest
