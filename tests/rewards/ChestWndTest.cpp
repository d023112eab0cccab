// The chest windows on the manual clock: the chest of a cannon level opening into the rewards
// popup and fading out with it, chests with nothing to show, a level without a tips row, the
// function bar's link, and the chest tips bubble's size, views, sounds and callback.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardsKit.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "rewards/BoxOpenWnd.h"
#include "rewards/BoxOpenWndController.h"
#include "rewards/BoxTipsWnd.h"
#include "rewards/BoxTipsWndController.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "widgets/UIPointer.h"

namespace rewardstest {
namespace {

// Show and hide calls go to the controllers, while the state the tests assert on is read from the
// window objects.
BoxOpenWndController& Box() { return BoxOpenWndController::Instance(); }
BoxOpenWnd& BoxW() { return BoxOpenWnd::Instance(); }
RewardGettedWnd& Popup() { return RewardGettedWnd::Instance(); }
BoxTipsWndController& Tips() { return BoxTipsWndController::Instance(); }
BoxTipsWnd& TipsW() { return BoxTipsWnd::Instance(); }

// Loads cannons 301 and 302 and a tips row for level 3 alone. Cannon 999 and level 8 must stay out
// of these tables, because the tests use them as the unknown cannon and the level without a row.
class ChestWndTest : public RewardsTest {
 protected:
  // The base SetUp goes first: it installs the table source that the two Put calls then load
  // through.
  void SetUp() override {
    RewardsTest::SetUp();
    PutCannons({301, 302});
    PutTips({3});
  }
  // An unset reference gives "none", so it can't pass for a sprite whose name was cleared to "".
  static std::string Sprite(const engine::Ref<widgets::UISprite>& s) {
    return s ? s.Get()->GetSpriteName() : "none";
  }
};

// Follows one chest through its states. The arguments are the level and six pairs of type and
// count, then the callback; the pairs (2, 0) and (0, 0) take no slot, which leaves three.
TEST_F(ChestWndTest, TheChestOpensIntoThePopupAndFadesOutWithIt) {
  Box().ShowWnd(3, 200000, 301, 1, 5000, 0, 0, 2, 0, 3, 2, 0, 0, Count("chest"));
  ASSERT_TRUE(BoxW().isShow());
  EXPECT_EQ(BoxW().mState, BoxOpenWnd::STATE_INTRO);
  EXPECT_EQ(BoxW().mItemInfoNum, 3);
  EXPECT_TRUE(Shows("BoxOpenWnd/Mask__"));
  EXPECT_TRUE(Shows("BoxOpenWnd/CaiDai1"));
  EXPECT_TRUE(Shows("BoxOpenWnd/BaoXiang_JinRu"));
  EXPECT_FALSE(Shows("BoxOpenWnd/BaoXiang_DaKai"));
  EXPECT_EQ(Sprite(BoxW().mBoxInIcon), "big3");
  EXPECT_EQ(Sprite(BoxW().mBoxCloseIcon), "big3");
  EXPECT_EQ(Sprite(BoxW().mBoxOpenIcon), "small3");
  StepFor(0.25);
  EXPECT_EQ(BoxW().mState, BoxOpenWnd::STATE_INTRO);
  Step();  // 0.375 s: past the 0.3 s intro
  EXPECT_EQ(BoxW().mState, BoxOpenWnd::STATE_OPENING);
  EXPECT_FALSE(Shows("BoxOpenWnd/BaoXiang_JinRu"));
  EXPECT_TRUE(Shows("BoxOpenWnd/BaoXiang_DaKai"));
  EXPECT_FALSE(Popup().isShow());
  StepFor(0.75);
  EXPECT_EQ(BoxW().mState, BoxOpenWnd::STATE_OPENED);
  EXPECT_FALSE(Shows("BoxOpenWnd/CaiDai1"));
  ASSERT_TRUE(Popup().isShow()) << "the chest's slots go to the popup";
  EXPECT_FALSE(RewardGettedWndController::Instance().mMsg.mMaskFlag);
  StepFor(1);
  // The pair (3, 2) was passed fourth but stands first, since type 3 is moved ahead of the other
  // rewards.
  EXPECT_EQ(Slots(), (Strings{"3 X2", "cannon 301", "1 X5000"}));
  EXPECT_FALSE(Shows("RewardGettedWnd/Mask__")) << "the chest's mask is the background";
  // The popup closes by a press; the chest fades out with it and hides 0.3 s later.
  StepFor(0.5);
  // The popup has been up for 1.5 s here. Three slots appear for 0.25 x 3 + 0.5 = 1.25 s, and a
  // press before that would be ignored.
  ASSERT_EQ(Popup().mStatu, RewardGettedWnd::STATU_SHOW);
  widgets::UIPointer::Press({640, 100});
  widgets::UIPointer::Release();
  EXPECT_EQ(Popup().mStatu, RewardGettedWnd::STATU_CLOSING);
  EXPECT_EQ(BoxW().mState, BoxOpenWnd::STATE_CLOSING);
  EXPECT_EQ(BoxW().mMaskAniCon.Get()->GetCurrentStateName(), "Close");
  // The popup is already closing, yet the chest's own callback has to wait until the chest is
  // hidden.
  EXPECT_EQ(mCalls["chest"], 0);
  StepFor(0.25);
  EXPECT_TRUE(BoxW().isShow());
  Step();
  EXPECT_FALSE(BoxW().isShow()) << "hidden 0.3 s after the popup started closing";
  EXPECT_EQ(mCalls["chest"], 1);
  StepFor(1);
  EXPECT_FALSE(Popup().isShow());
  EXPECT_EQ(mCalls["chest"], 1);
}

// With every pair dropped the chest never shows, so the callback can't wait for a hide and has to
// run inside ShowWnd. The two seconds afterwards prove that it doesn't run again.
TEST_F(ChestWndTest, AChestWithNothingToShowRunsItsCallbackAtOnce) {
  // Only a cannon the table does not know, counts of 0 and types below 1.
  Box().ShowWnd(3, 200000, 999, 1, 0, 0, 5, -2, 5, 0, 0, 0, 0, Count("chest"));
  EXPECT_EQ(mCalls["chest"], 1);
  EXPECT_FALSE(BoxW().isShow());
  StepFor(2);
  EXPECT_FALSE(Popup().isShow());
  EXPECT_EQ(mCalls["chest"], 1);
  // Move2Hide does nothing while the chest is not shown.
  Box().Move2Hide();
  EXPECT_EQ(BoxW().mState, BoxOpenWnd::STATE_IDLE);
}

// Level 3 is shown first so that the sprites hold real names. The empty names at level 8 then
// prove that a missing row clears them and doesn't leave the previous chest's icons.
TEST_F(ChestWndTest, ALevelWithoutATipsRowLeavesTheChestSpritesEmpty) {
  Box().ShowWnd(3, 2, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(Sprite(BoxW().mBoxOpenIcon), "small3");
  Box().HideWnd();
  EXPECT_FALSE(BoxW().isShow());
  Box().ShowWnd(8, 2, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Count("chest"));
  ASSERT_TRUE(BoxW().isShow());
  EXPECT_EQ(Sprite(BoxW().mBoxInIcon), "");
  EXPECT_EQ(Sprite(BoxW().mBoxCloseIcon), "");
  EXPECT_EQ(Sprite(BoxW().mBoxOpenIcon), "");
  // Hidden at once: no callback.
  Box().HideWnd();
  // Three seconds outlast the intro and the opening, so a hand-over to the popup that was still
  // pending would show up here.
  StepFor(3);
  EXPECT_EQ(mCalls["chest"], 0);
  EXPECT_FALSE(Popup().isShow()) << "a chest hidden before it opened hands nothing over";
}

// Orders start at depth x 100, with the effects at +1, the icon panels at +2 and the ribbons at
// +3. Keeping these offsets keeps the icons above the effects and the ribbons above both.
TEST_F(ChestWndTest, EachChestShowSetsTheSortingOrders) {
  Box().ShowWnd(3, 2, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
  const int d = BoxW().depth() * 100;
  EXPECT_EQ(BoxW().mResetDepth1.Get()->GetSortingOrder(), d);
  for (const auto& r : BoxW().mRibbonDepths) EXPECT_EQ(r.Get()->GetSortingOrder(), d + 3);
  for (const auto& p : BoxW().mIconPanels) EXPECT_EQ(p.Get()->GetSortingOrder(), d + 2);
  for (const auto& r : BoxW().mEffectDepths) EXPECT_EQ(r.Get()->GetSortingOrder(), d + 1);
}

// The link takes the rewards as a list with the level after it. The entry (0, 0) is dropped, so
// two slots remain; IconType 2 marks a cannon, whose ID is the count 302 and not the type 200000.
TEST_F(ChestWndTest, TheFunctionBarsLinkOpensTheChestOfTheLevel) {
  std::vector<ItemBase> items = {{200000, 302}, {1, 100}, {0, 0}};
  GroundBaseFunctionWndLinks::Instance().ShowBoxOpenWnd(items, 3, Count("after"));
  ASSERT_TRUE(BoxW().isShow());
  EXPECT_EQ(BoxW().mItemInfoNum, 2);
  EXPECT_EQ(BoxW().mItemInfos[0].ID, 302);
  EXPECT_EQ(BoxW().mItemInfos[0].IconType, 2);
  EXPECT_EQ(BoxW().mItemInfos[1].Num, "X100");
  // No press is needed. The popup's two slots appear for 0.25 x 2 + 0.5 = 1 s and stay for 2 s,
  // which with the chest's intro, opening and fade ends before 5 s.
  StepFor(5);  // open, pop in, on show, close with 0.3 s of fading
  EXPECT_FALSE(BoxW().isShow());
  EXPECT_EQ(mCalls["after"], 1);
}

// The width grows by 60 for each reward, the distance between two icons: 18 + 60 = 78 for one and
// 18 + 120 = 138 for two.
TEST_F(ChestWndTest, TheTipsBubbleIsSizedAndPlacedByItsCount) {
  struct Case {
    const char* what;
    std::array<int, 2> types;
    int width;
    std::vector<float> xs;
    Strings counts;
  };
  // The order of the cases matters. Two rewards come first, so the second case finds two views
  // already cloned and must hide the spare one; the other way round, the count of two views would
  // fail in the first pass.
  const Case cases[] = {
      {"two rewards", {1, 2}, 138, {-30, 30}, {"X100", "X7"}},
      {"one reward", {1, 0}, 78, {0}, {"X100"}},
  };
  engine::Camera* camera = WindowManager::Instance().WndCamera(3);
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 screen{900, 500, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mSound->mSounds.clear();
    Tips().ShowWnd(c.types[0], 100, c.types[1], 7, 0, 0, 0, 0, 0, 0, 0, 0, screen, Count("tips"));
    ASSERT_TRUE(TipsW().isShow());
    EXPECT_EQ(mSound->mSounds, Strings{"open2"});
    engine::GameObject* bg = TipsW().mBG.Get();
    const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    // The screen point goes through the window camera into the space of the background's parent,
    // because the position compared below is a local one. The bubble sits 40 units below that
    // point.
    const engine::Vector3 local = bg->GetParent()->InverseTransformPoint(world);
    EXPECT_NEAR(bg->GetLocalPosition().x, local.x, 1e-3);
    EXPECT_NEAR(bg->GetLocalPosition().y, local.y - 40, 1e-3);
    EXPECT_EQ(TipsW().mBGSprite.Get()->GetWidth(), c.width);
    EXPECT_EQ(TipsW().mBGSprite.Get()->GetHeight(), 82);
    int shown = 0;
    for (const auto& view : TipsW().mItems) {
      engine::GameObject* go = view->mGo.Get();
      // Spare views from an earlier show stay in the list but inactive, so expected values are
      // matched by the number of active views seen, not by list index.
      if (!go->GetActiveSelf()) continue;
      ASSERT_LT(static_cast<std::size_t>(shown), c.xs.size());
      EXPECT_EQ(go->GetLocalPosition().x, c.xs[static_cast<std::size_t>(shown)]);
      EXPECT_EQ(go->GetLocalPosition().y, 4);
      EXPECT_EQ(view->mItemNum.Get()->GetText(), c.counts[static_cast<std::size_t>(shown)]);
      ++shown;
    }
    EXPECT_EQ(shown, static_cast<int>(c.xs.size()));
    EXPECT_EQ(TipsW().mItems.size(), 2u) << "views are cloned once and kept";
    EXPECT_EQ(mCalls["tips"], 0);
    // A press closes: the callback, no close sound.
    widgets::UIPointer::Press({100, 100});
    widgets::UIPointer::Release();
    EXPECT_FALSE(TipsW().isShow());
    EXPECT_EQ(mCalls["tips"], 1);
    EXPECT_EQ(mSound->mSounds, Strings{"open2"});
    // Without this the next case would start with one "tips" call already counted.
    mCalls.clear();
  }
}

// Cannon 999 is not in the table, so only one view is made and the bubble has the width for one
// reward. A cannon has no count, so its number label is hidden along with the item icon.
TEST_F(ChestWndTest, TheTipsShowACannonByItsIconAlone) {
  Tips().ShowWnd(200000, 301, 200000, 999, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0}, nullptr);
  ASSERT_EQ(TipsW().mItems.size(), 1u);
  const auto& view = *TipsW().mItems[0];
  EXPECT_TRUE(view.mGo.Get()->GetActiveSelf());
  EXPECT_TRUE(view.mCannonIcon.Get()->GetGameObject().GetActiveSelf());
  EXPECT_EQ(view.mCannonIcon.Get()->GetSpriteName(), "301");
  EXPECT_FALSE(view.mItemIcon.Get()->GetGameObject().GetActiveSelf());
  EXPECT_FALSE(view.mItemNum.Get()->GetGameObject().GetActiveSelf());
  EXPECT_EQ(TipsW().mBGSprite.Get()->GetWidth(), 78);
  // No callback: the close plays its sound.
  Tips().OnClose();
  EXPECT_EQ(mSound->mSounds, (Strings{"open2", "close1"}));
}

// Unlike the chest, a bubble with nothing to show still opens, but without its open sound. Its
// callback is used up at once, so the later press closes it as a bubble without a callback does,
// with the close sound.
TEST_F(ChestWndTest, AnEmptyBubbleRunsItsCallbackOnce) {
  Tips().ShowWnd(1, 0, 0, 5, 200000, 999, 0, 0, 0, 0, 0, 0, {300, 300, 0}, Count("tips"));
  EXPECT_EQ(mCalls["tips"], 1) << "nothing to show: the callback at once";
  EXPECT_TRUE(TipsW().isShow()) << "the empty bubble stays up";
  for (const auto& view : TipsW().mItems) EXPECT_FALSE(view->mGo.Get()->GetActiveSelf());
  EXPECT_TRUE(mSound->mSounds.empty());
  widgets::UIPointer::Press({300, 300});
  widgets::UIPointer::Release();
  EXPECT_FALSE(TipsW().isShow());
  EXPECT_EQ(mCalls["tips"], 1) << "the callback ran once for this show";
  EXPECT_EQ(mSound->mSounds, Strings{"close1"});
}

}  // namespace
}  // namespace rewardstest
