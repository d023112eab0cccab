// The mysterious-turntable window on its shipped layout: the start by press or after 30 s,
// the highlight's run and stop on the answered slot, the end's rewards and the bound on a
// missing answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AwardPlayWndKit.h"
#include "minigames/MysteriousturntableWnd.h"

namespace awardplaywnd {
namespace {

constexpr const char* kCenter = "MysteriousturntableWnd/AniObj/CenterPanel/";

std::string At(const std::string& rest) { return kCenter + rest; }

// Plays the server's side by calling the controller's handlers with filled commands, and reads the
// highlight back from the layout.
class MysteriousturntableWndTest : public AwardPlayWndTest {
 protected:
  static MysteriousturntableWndController& Ctl() { return MysteriousturntableWndController::Instance(); }
  static MysteriousturntableWnd& Wnd() { return MysteriousturntableWnd::Instance(); }
  static void Open(std::int64_t base = 250) {
    // ShowWnd takes just a callback, so the base number has to be in the controller before the
    // call.
    Ctl().mBaseNum = base;
    Ctl().ShowWnd(nullptr);
    Step(0.05);
  }
  // The index counts the slots from 0.
  static void Answer(int index) {
    CMD_S_MysteriousTurntableStart cmd;
    cmd.wChair = 2;
    cmd.wResultIndex = static_cast<std::uint16_t>(index);
    Ctl().S_MysteriousTurntableStart(cmd);
  }
  static void End(std::vector<tagItemData> items) {
    CMD_S_MysteriousTurntableEnd cmd;
    cmd.wChair = 2;
    cmd.wIndex = 1;
    cmd.stItem = std::move(items);
    Ctl().S_MysteriousTurntableEnd(cmd);
  }
  // The slots whose "Cover" shows, by slot index.
  static std::vector<int> Covered() {
    // The layout names its slots from 1, so slot 3 is found under "Item4". Returning a list also
    // reveals two covers showing at once.
    std::vector<int> out;
    for (int i = 0; i < MysteriousturntableWnd::ITEMNUM; ++i)
      if (Shows(At("Item" + std::to_string(i + 1) + "/Cover"))) out.push_back(i);
    return out;
  }
};

TEST_F(MysteriousturntableWndTest, ShowWaitsThirtySecondsThenStartsByItself) {
  Open(250);
  EXPECT_EQ(Take(), (Strings{"sound open2"}));
  EXPECT_EQ(Text(At("BaseNum/Num")), "250");
  EXPECT_FALSE(Shows(At("BaseNum")));  // the base number shows from the start on
  EXPECT_TRUE(Shows(At("StartBtn")));
  EXPECT_EQ(Text(At("CountDown/Time")), "30S");
  Run(0.5);
  EXPECT_EQ(Text(At("CountDown/Time")), "30S");
  Run(0.6);
  EXPECT_EQ(Text(At("CountDown/Time")), "29S");
  // Adds up to 29.95 s since the opening, just before the automatic start; the next 0.2 s passes
  // the 30 s mark.
  Run(28.8);
  EXPECT_TRUE(Only("Socket.").empty());
  Run(0.2);
  EXPECT_EQ(Only("Socket."), (Strings{"Socket.TurntableStart"}));
  EXPECT_TRUE(Shows(At("BaseNum")));
  EXPECT_FALSE(Shows(At("StartBtn")));
  EXPECT_FALSE(Shows(At("CountDown/Time")));
  EXPECT_EQ(Wnd().mStatu, 1);
}

TEST_F(MysteriousturntableWndTest, OnlyTheFirstStartPressCounts) {
  Open();
  ASSERT_TRUE(widgets::Click(At("StartBtn")));
  EXPECT_FALSE(widgets::Click(At("StartBtn")));  // hidden now
  // Calls the handler directly, past the hidden button, so the window's state has to reject the
  // second start.
  Wnd().OnStartPress();                          // and a late press of any kind does nothing
  // Runs beyond the 30 s of the automatic start, which must not send a second request after the
  // press.
  Run(31);
  EXPECT_EQ(Only("Socket."), (Strings{"Socket.TurntableStart"}));
}

// Follows mStatu through the spin: 2 while the highlight runs, 3 while it slows down, 4 once it
// has reached the slot and 6 when the result stays marked.
TEST_F(MysteriousturntableWndTest, ResultThreeRunsFiveSecondsThenSlowsForOnePointEightFiveOntoTheFourthSlot) {
  Open();
  widgets::Click(At("StartBtn"));
  Answer(3);
  Run(2);
  // Speeding up evenly from 0 to 12 slots per second averages 6, which makes 12 slots in 2 s. The
  // tolerance stays below one slot.
  EXPECT_NEAR(Wnd().mPosition, 12, 0.7);  // speeding up to 12 slots per second
  Run(2.95);
  EXPECT_EQ(Wnd().mStatu, 2);
  Run(0.05);
  EXPECT_EQ(Wnd().mStatu, 3);
  EXPECT_EQ(Wnd().mCoverIndex, 0);  // 60 slots in 5 s: back on the first slot
  // Eleven slots on from slot 0 is one full round of eight and three more, which ends on the
  // answered slot 3.
  EXPECT_FLOAT_EQ(Wnd().mMoveC, 11.1f);
  Run(1.8);
  EXPECT_EQ(Wnd().mStatu, 3);
  Run(0.1);
  EXPECT_EQ(Wnd().mStatu, 4);
  EXPECT_EQ(Wnd().mCoverIndex, 3);
  Run(0.3);
  EXPECT_EQ(Wnd().mStatu, 6);
  EXPECT_EQ(Covered(), (std::vector<int>{3}));
  for (int i : {0, 1, 2, 4, 5, 6, 7}) EXPECT_TRUE(Shows(At("Item" + std::to_string(i + 1) + "/Normal"))) << i;
}

TEST_F(MysteriousturntableWndTest, EverySlotIsMarkedWithQuarterSecondFrames) {
  for (int result = 0; result < MysteriousturntableWnd::ITEMNUM; ++result) {
    SCOPED_TRACE(result);
    Open();
    widgets::Click(At("StartBtn"));
    Answer(result);
    // At 12 slots per second a frame of 0.25 s moves the highlight by 3 slots, so it skips some on
    // its way. The stop must still hit the answered slot and leave no other one covered.
    Run(9, 0.25);
    EXPECT_EQ(Wnd().mStatu, 6);
    EXPECT_EQ(Wnd().mCoverIndex, result);
    EXPECT_EQ(Covered(), (std::vector<int>{result}));
    // Hides the window so that the next result starts from a new opening.
    Ctl().HideWnd();
  }
}

// Counts of one type are added up, so 10 and 5 of type 1 show as 15x1. With three types the middle
// one is left out: type 2 comes to 4 in total but does not appear, and the 4x6 is the count of
// type 6.
TEST_F(MysteriousturntableWndTest, TheEndSumsCountsPerTypeAndShowsTheFirstAndLastType) {
  struct Case {
    const char* name;
    std::vector<tagItemData> items;
    Strings shown;
  };
  const Case cases[] = {
      {"one type", {Item(1, 10), Item(1, 5)}, {"Turntable:38,2,2,15x1,0"}},
      {"two types", {Item(1, 10), Item(2, 3)}, {"Turntable2:38,2,2,10x1,3x2,0"}},
      {"three types", {Item(1, 10), Item(2, 3), Item(6, 4), Item(2, 1)}, {"Turntable2:38,2,2,10x1,4x6,0"}},
      {"invalid entries skipped", {Item(0, 9), Item(5, 0), Item(3, 2)}, {"Turntable:38,2,2,2x3,0"}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    widgets::Click(At("StartBtn"));
    Answer(2);
    Run(8);
    Calls().clear();
    End(c.items);
    // Checked without running a frame: once the spin is over, the end hides the window at once.
    EXPECT_FALSE(Wnd().isShow());
    EXPECT_EQ(Only("Turntable"), c.shown);
  }
}

TEST_F(MysteriousturntableWndTest, AnEndDuringTheSpinHidesTheWindow) {
  Open();
  widgets::Click(At("StartBtn"));
  Answer(5);
  Run(3);
  End({Item(1, 100)});
  EXPECT_FALSE(Wnd().isShow());
  // Long enough for the rest of the spin to have played out, which must not bring the window back.
  Run(5);
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(MysteriousturntableWndTest, AStartWithoutAnAnswerClosesAfterTheBound) {
  Open();
  widgets::Click(At("StartBtn"));
  Run(MysteriousturntableWndController::NoEndHideSeconds - 0.2);
  EXPECT_TRUE(Wnd().isShow());
  Run(0.4);
  EXPECT_FALSE(Wnd().isShow());
}

// The panels are stacked by fixed steps above the window's depth times 100. The lamp rope 01 and
// the blue dink share the top step, and the check that d is above 0 makes sure a depth was
// assigned at all.
TEST_F(MysteriousturntableWndTest, SortingOrdersRiseFromTheWindowDepth) {
  Open();
  const int d = Wnd().depth() * 100;
  EXPECT_GT(d, 0);
  EXPECT_EQ(Wnd().mRootPanel.Get()->GetSortingOrder(), d);
  EXPECT_EQ(Wnd().mLampRope02.Get()->GetSortingOrder(), d + 1);
  EXPECT_EQ(Wnd().mCenterPanel.Get()->GetSortingOrder(), d + 2);
  EXPECT_EQ(Wnd().mLampRope01.Get()->GetSortingOrder(), d + 3);
  EXPECT_EQ(Wnd().mBlueDink.Get()->GetSortingOrder(), d + 3);
}

}  // namespace
}  // namespace awardplaywnd
