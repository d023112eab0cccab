// The rewards popup on the manual clock: slots popping in a quarter second apart, the two
// seconds on show, a press on the touch zone, the close with its callback at its start, a
// popup restarted or taking new slots while up, and the sorting orders of each show.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RewardsKit.h"
#include "engine/Animator.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "widgets/UIPointer.h"

namespace rewardstest {
namespace {

using Rewards = std::vector<RewardItemBase>;

RewardGettedWndController& Ctl() { return RewardGettedWndController::Instance(); }
RewardGettedWnd& W() { return RewardGettedWnd::Instance(); }

class RewardGettedWndTimingTest : public RewardsTest {
 protected:
  static Rewards Three() { return {{1, 500, false}, {2, 5, false}, {4, 1, false}}; }
  static int VisibleSlots() {
    int n = 0;
    for (const auto& item : W().mItemInfos) n += item.mGO && item.mGO.Get()->GetActiveSelf();
    return n;
  }
  static std::string MaskState() {
    const engine::Animator* a = W().mMaskAniCon.Get();
    return a ? a->GetCurrentStateName() : "none";
  }
  static void Tap() {
    widgets::UIPointer::Press({640, 100});
    widgets::UIPointer::Release();
  }
};

TEST_F(RewardGettedWndTimingTest, SlotsPopInThenTheShowEndsByItselfAndTheCallbackRunsAsTheCloseStarts) {
  Ctl().ShowWnd(Three(), Count("done"));
  ASSERT_TRUE(W().isShow());
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_APPEARING);
  // Slot k turns visible 0.25 k s after the show.
  const int seen[] = {1, 2, 3, 3};
  for (int visible : seen) {
    Step();
    EXPECT_EQ(VisibleSlots(), visible);
    Step();
  }
  // Appearing lasts 0.25 x 3 + 0.5 s; then two seconds on show.
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_APPEARING);  // 1.0 s in
  StepFor(0.25);
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_SHOW);
  StepFor(1.875);
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_SHOW);
  EXPECT_EQ(mCalls["done"], 0);
  Step();
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_CLOSING);
  EXPECT_EQ(mCalls["done"], 1) << "the callback runs as the close starts";
  EXPECT_EQ(MaskState(), "Close");
  EXPECT_EQ(W().mTitleAniCon.Get()->GetCurrentStateName(), "Close");
  EXPECT_EQ(W().mItemInfos[2].mAniCon.Get()->GetCurrentStateName(), "Close");
  EXPECT_TRUE(W().isShow());
  StepFor(0.375);
  EXPECT_TRUE(W().isShow());
  Step();
  EXPECT_FALSE(W().isShow()) << "hidden 0.5 s after the close started";
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_IDLE);
  EXPECT_EQ(mCalls["done"], 1);
  // OnClose runs the kept callback again: it stays kept.
  Ctl().OnClose();
  EXPECT_EQ(mCalls["done"], 2);
}

TEST_F(RewardGettedWndTimingTest, ATapClosesOnlyWhileOnShow) {
  Ctl().ShowWnd(Three(), Count("done"));
  Step();
  Tap();  // appearing: ignored
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_APPEARING);
  StepFor(1.25);
  ASSERT_EQ(W().mStatu, RewardGettedWnd::STATU_SHOW);
  widgets::UIPointer::Press({640, 100});
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_CLOSING) << "a press going down closes at once";
  EXPECT_EQ(mCalls["done"], 1);
  widgets::UIPointer::Release();
  Tap();  // closing: ignored
  EXPECT_EQ(mCalls["done"], 1);
  StepFor(0.5);
  EXPECT_FALSE(W().isShow());
  EXPECT_EQ(mCalls["done"], 1);
}

TEST_F(RewardGettedWndTimingTest, AListPopupShownWhileOneIsUpStartsOverAndTheEarlierCallbackNeverRuns) {
  Ctl().ShowWnd(Three(), Count("first"));
  StepFor(1.5);
  ASSERT_EQ(W().mStatu, RewardGettedWnd::STATU_SHOW);
  Ctl().ShowWnd(Rewards{{2, 9, false}}, Count("second"));
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_APPEARING);
  EXPECT_EQ(W().mItemGettedNum, 1);
  EXPECT_EQ(VisibleSlots(), 0) << "every slot hidden again by the new show";
  StepFor(0.25 + 0.75 + 2);
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_CLOSING);
  EXPECT_EQ(Slots(), Strings{"2 X9"});
  StepFor(1);
  EXPECT_FALSE(W().isShow());
  EXPECT_EQ(mCalls["first"], 0);
  EXPECT_EQ(mCalls["second"], 1);
}

TEST_F(RewardGettedWndTimingTest, APairPopupTakesNewSlotsWhileUpWithoutShowingAgain) {
  Ctl().ShowWnd(1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Count("first"));
  const int depth = W().depth();
  StepFor(1);
  ASSERT_EQ(W().mStatu, RewardGettedWnd::STATU_SHOW);
  Ctl().ShowWnd(2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, Count("second"));
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_APPEARING);
  EXPECT_EQ(VisibleSlots(), 0);
  StepFor(0.5);
  EXPECT_EQ(Slots(), (Strings{"2 X3", "4 X5"}));
  EXPECT_GE(W().depth(), depth);
  StepFor(3);
  EXPECT_EQ(mCalls["first"], 0);
  EXPECT_EQ(mCalls["second"], 1);
}

// A pair form or a chest copy with nothing to show runs its own callback once, at once, and
// leaves the up popup and its callback alone; a pair form that shows something takes over.
TEST_F(RewardGettedWndTimingTest, FormsThatShowNothingLeaveTheUpPopupItsCallback) {
  Ctl().ShowWnd(Three(), Count("A"));
  StepFor(1.5);
  ASSERT_EQ(W().mStatu, RewardGettedWnd::STATU_SHOW);
  Ctl().ShowWnd(200000, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Count("B"));  // an unknown cannon
  std::array<BoxOpenWndUpdateMsg::ItemInfo, BoxOpenWndUpdateMsg::ITEM_MAX> none{};
  Ctl().ShowWnd(none, 0, Count("C"));
  EXPECT_EQ(mCalls["B"], 1);
  EXPECT_EQ(mCalls["C"], 1);
  EXPECT_EQ(mCalls["A"], 0);
  EXPECT_EQ(W().mStatu, RewardGettedWnd::STATU_SHOW);
  StepFor(2);
  ASSERT_EQ(W().mStatu, RewardGettedWnd::STATU_CLOSING);
  EXPECT_EQ(Slots(), (Strings{"1 X500", "2 X5", "4 X1"}));
  EXPECT_EQ(mCalls["A"], 1) << "the up popup's callback as it starts to close";
  StepFor(1);
  EXPECT_FALSE(W().isShow());
  EXPECT_EQ(mCalls["A"], 1);
  EXPECT_EQ(mCalls["B"], 1);
  EXPECT_EQ(mCalls["C"], 1);

  Ctl().ShowWnd(Three(), Count("D"));
  StepFor(1.5);
  Ctl().ShowWnd(2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Count("E"));
  EXPECT_EQ(mCalls["E"], 0);
  StepFor(0.5);
  EXPECT_EQ(Slots(), Strings{"2 X3"});
  StepFor(3);
  EXPECT_EQ(mCalls["D"], 0);
  EXPECT_EQ(mCalls["E"], 1);
}

TEST_F(RewardGettedWndTimingTest, EachShowSetsTheSortingOrdersAndHidesEverything) {
  Ctl().ShowWnd(Three(), nullptr);
  const int d = W().depth() * 100;
  EXPECT_EQ(W().mResetDepth1.Get()->GetSortingOrder(), d);
  EXPECT_EQ(W().mResetDepth2.Get()->GetSortingOrder(), d + 2);
  for (const auto& item : W().mItemInfos) {
    EXPECT_EQ(item.mResetDepth1.Get()->GetSortingOrder(), d + 1);
    EXPECT_EQ(item.mResetDepth2.Get()->GetSortingOrder(), d + 3);
    EXPECT_EQ(item.mResetDepth3.Get()->GetSortingOrder(), d + 3);
  }
  // Hidden at once without the callback.
  Ctl().HideWnd();
  EXPECT_FALSE(W().isShow());
  EXPECT_FALSE(Shows("RewardGettedWnd"));
}

}  // namespace
}  // namespace rewardstest
