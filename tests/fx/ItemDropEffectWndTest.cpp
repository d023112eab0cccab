/*
 * Checks the flights of dropped items to their counters and the rough merge effect, driven by
 * simulated time. A test opens the window for a chair, requests flights from positions local to
 * the icons and runs the clock; the fixture's callback records arrivals. Each flight occupies a
 * pool entry: it drops in, waits for its leave time, flies, calls back and frees the entry.
 * Opening must come first, since the targets depend on the own chair and the position conversion
 * needs an existing entry.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "EffectWndKit.h"
#include "engine/GameObject.h"
#include "fx/ItemDropEffectWnd.h"
#include "room/RoomPlayPhase.h"

namespace {

using ZR_FrameForm::ItemDropEffectWnd;
using Entry = ItemDropEffectWnd::ItemFlyEffect;

// Acts as an acceleration rather than a constant speed: a distance d is expected to take sqrt(2 *
// d / SPEED) seconds from rest.
constexpr float SPEED = 1500;

class ItemDropTest : public effectwnd::EffectWndTest {
 protected:
  ItemDropEffectWnd& Wnd() { return ItemDropEffectWnd::Instance(); }
  // The chair is set before any flight because it decides the targets. A failed ASSERT here leaves
  // this helper alone; the calling test still runs on.
  void Open(std::uint16_t myChair) {
    RoomPlayPhase::Instance().mMyChairID = myChair;
    ItemDropEffectWndController::Instance().ShowWnd(1);
    ASSERT_TRUE(Wnd().isOpened());
    ASSERT_EQ(Wnd().mItemFlyEffects.size(), 1u);
  }
  // The world position of a local position of the window's icons.
  engine::Vector3 World(engine::Vector3 local) {
    // Targets are local to the icons' parent while a flight request takes a world position, so a
    // start has to be converted through that same parent.
    return Wnd().mItemFlyEffects.front()->mGo->GetParent()->TransformPoint(local);
  }
  // Starts a flight from a local position, leaving after `wait` seconds; counts arrivals.
  void Fly(std::uint16_t chair, int type, std::int64_t num, engine::Vector3 local, float wait = 1.5f,
           int offsetX = 0) {
    // The leave time is a point on the clock, not a delay, hence Now() + wait. The parameters go
    // in as chair, type and amount, so index 1 is the type as an int.
    Wnd().ShowItemFlyEffect(chair, type, num, offsetX, World(local), Now() + wait, SPEED,
                            [this](const GLOBAL::Params& p) {
                              ++mArrived;
                              mArrivedAt = Now();
                              mParams = p;
                            },
                            GLOBAL::Params{static_cast<std::uint16_t>(chair), type, num});
  }
  // Entries are held by pointer, so growth of the pool does not move them; a wrong index throws.
  Entry& At(std::size_t i) { return *Wnd().mItemFlyEffects.at(i); }

  int mArrived = 0;
  float mArrivedAt = -1;
  GLOBAL::Params mParams;
};

TEST_F(ItemDropTest, TheTargetAndEndScaleFollowTheItemAndWhoseSeatItIs) {
  struct Case {
    const char* name;
    std::uint16_t myChair, chair;
    int type;
    engine::Vector3 target;
    float scale;
  };
  // An own item with a counter flies to that counter at its own scale. Type 1, and anything
  // dropped for another seat, goes to a seat corner at 0.55. Corners are relative to the viewer:
  // seat 0 is at (-305, -338) in its own view, but seat 2 looks from across the table and sees it
  // at (305, 348).
  const Case cases[] = {
      {"own lock card", 0, 0, 11, ItemDropEffectWnd::ITEMFLY_LOCKCARD, 1},
      {"own shadow card", 1, 1, 14, ItemDropEffectWnd::ITEMFLY_SHADOWCOPYCARD, 1},
      {"own colour 3", 0, 0, 123, ItemDropEffectWnd::ITEMFLY_COLOR3, 0.4f},
      {"own colour A 5", 0, 0, 225, ItemDropEffectWnd::ITEMFLY_COLOR5, 0.4f},
      {"own rough 2", 0, 0, 142, ItemDropEffectWnd::ITEMFLY_ROUGH2, 0.55f},
      {"own gem stone", 0, 0, 161, ItemDropEffectWnd::ITEMFLY_GEMSTONE, 0.45f},
      {"own magic gold", 0, 0, 5, ItemDropEffectWnd::ITEMFLY_MAGICGOLD, 0.45f},
      {"own ground score", 0, 0, 510002, ItemDropEffectWnd::ITEMFLY_SCORE, 0.55f},
      {"own gold goes to its corner", 0, 0, 1, {-305, -338, 0}, 0.55f},
      {"another seat's gem stone", 0, 1, 161, {305, -338, 0}, 0.55f},
      {"seat 0 seen from seat 2", 2, 0, 161, {305, 348, 0}, 0.55f},
      {"seat 3 seen from seat 3 with gold", 3, 3, 1, {305, -338, 0}, 0.55f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.myChair);
    Fly(c.chair, c.type, 1, {0, 0, 0});
    EXPECT_EQ(At(0).mEndPos, c.target);
    EXPECT_FLOAT_EQ(At(0).mFlyEndScale.x, c.scale);
    // The flight has not left yet; hiding and reopening frees the entry, so the next case finds
    // its flight at index 0 again.
    ItemDropEffectWndController::Instance().HideWnd();
  }
}

TEST_F(ItemDropTest, AnAmountOfOneShowsNoNumberAndTwoShowTheFormattedAmount) {
  Open(0);
  Fly(0, 161, 1, {0, 0, 0});
  ASSERT_NE(At(0).mNumLabel.Get(), nullptr);
  EXPECT_FALSE(At(0).mNumLabel->GetGameObject().GetActiveSelf());
  // The first flight is still waiting and keeps entry 0, so this one lands in a new entry 1.
  Fly(0, 161, 2, {0, 0, 0});
  ASSERT_EQ(Wnd().mItemFlyEffects.size(), 2u);
  EXPECT_TRUE(At(1).mNumLabel->GetGameObject().GetActiveSelf());
  EXPECT_EQ(At(1).mNumLabel->GetText(), "X2");
  EXPECT_EQ(At(1).mAnimator->GetCurrentStateName(), "Jump");
}

TEST_F(ItemDropTest, AFlightOf600UnitsArrivesAfterTheWaitAndAbout089Seconds) {
  Open(0);
  // A ground score flies to (166, 252); start 600 below it, shifted back by the offset.
  const engine::Vector3 target = ItemDropEffectWnd::ITEMFLY_SCORE;
  Fly(0, 500003, 5, {target.x + 140, target.y - 600, 0}, 1.7f, -140);
  const float leave = Now() + 1.7f;
  EXPECT_NEAR(At(0).mStartPos.x, target.x, 1e-3);
  // Just short of the 1.7 s wait, so the flight must not have begun.
  Run(1.69);
  EXPECT_FALSE(At(0).mTweenFinished);
  // Dropped in by now: back at its start.
  EXPECT_NEAR(At(0).mGo->GetLocalPosition().y, target.y - 600, 1e-3);
  Run(0.5);
  // The flag turns true once the wait is over, not on arrival. About 0.49 s into the flight the
  // item has covered roughly 1500 * 0.49² / 2 = 180 of its 600 units.
  EXPECT_TRUE(At(0).mTweenFinished);
  EXPECT_TRUE(At(0).mAnimator->GetBool("Fly"));
  EXPECT_EQ(mArrived, 0);
  const float y = At(0).mGo->GetLocalPosition().y;
  EXPECT_GT(y, target.y - 600);
  EXPECT_LT(y, target.y);
  EXPECT_LT(At(0).mGo->GetLocalScale().x, 1);
  Run(0.5);
  ASSERT_EQ(mArrived, 1);
  // Arrival is noticed on a clock step, so the 0.894 s can be overrun a little.
  EXPECT_NEAR(mArrivedAt - leave, std::sqrt(2 * 600 / SPEED), 0.03);
  ASSERT_EQ(mParams.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(mParams[1]), 500003);
  EXPECT_FALSE(At(0).mIsShow);
  EXPECT_FALSE(At(0).mGo->GetActiveSelf());
}

TEST_F(ItemDropTest, AStartEqualToItsTargetArrivesOnTheFirstStepOfItsFlight) {
  Open(1);
  // With no distance to cover the flight lasts sqrt(0) = 0 s: nothing has arrived after 0.49 s,
  // and the callback has come by 0.51 s.
  Fly(1, 11, 1, ItemDropEffectWnd::ITEMFLY_LOCKCARD, 0.5f);
  Run(0.49);
  EXPECT_EQ(mArrived, 0);
  Run(0.02);
  EXPECT_EQ(mArrived, 1);
}

TEST_F(ItemDropTest, ABusyPoolGrowsByOneAndLaterRequestsReuseTheFirstFreeEntry) {
  Open(0);
  Fly(0, 5, 1, {0, 0, 0}, 0.1f);
  Fly(1, 5, 1, {0, 0, 0}, 5);
  ASSERT_EQ(Wnd().mItemFlyEffects.size(), 2u);
  EXPECT_NE(At(1).mGo.Get(), At(0).mGo.Get());
  EXPECT_EQ(At(1).mGo->GetParent(), At(0).mGo->GetParent());
  // Long enough for the flight leaving at 0.1 s, while the one leaving at 5 s still holds its
  // entry.
  Run(1.5);
  ASSERT_EQ(mArrived, 1);
  EXPECT_FALSE(At(0).mIsShow);
  EXPECT_TRUE(At(1).mIsShow);
  Fly(2, 5, 1, {0, 0, 0});
  EXPECT_EQ(Wnd().mItemFlyEffects.size(), 2u);
  EXPECT_TRUE(At(0).mIsShow);
}

TEST_F(ItemDropTest, ShowingTheWindowAgainDropsFlightsWithoutTheirCallbacks) {
  Open(0);
  Fly(0, 161, 1, {0, 0, 0}, 0.2f);
  Fly(0, 161, 1, {0, 0, 0}, 0.2f);
  // Past both leave times, so the window is hidden while the flights are under way.
  Run(0.3);
  ItemDropEffectWndController::Instance().HideWnd();
  ItemDropEffectWndController::Instance().ShowWnd(1);
  for (const auto& e : Wnd().mItemFlyEffects) {
    EXPECT_FALSE(e->mIsShow);
    EXPECT_FALSE(e->mCallback);
  }
  Run(3);
  EXPECT_EQ(mArrived, 0);
}

TEST_F(ItemDropTest, ACallbackMayStartAnotherFlight) {
  Open(0);
  int second = 0;
  Wnd().ShowItemFlyEffect(0, 161, 1, 0, World(ItemDropEffectWnd::ITEMFLY_GEMSTONE), Now(), SPEED,
                          [&](const GLOBAL::Params&) {
                            Wnd().ShowItemFlyEffect(0, 161, 1, 0, World(ItemDropEffectWnd::ITEMFLY_GEMSTONE),
                                                    Now(), SPEED, [&](const GLOBAL::Params&) { ++second; }, {});
                          },
                          {});
  // Each leaves at once, from wherever its drop-in has it: a little above the target.
  Run(1);
  EXPECT_EQ(second, 1);
  // The entry was already free when its callback ran; otherwise the nested request would have
  // grown the pool to two.
  EXPECT_EQ(Wnd().mItemFlyEffects.size(), 1u);
}

TEST_F(ItemDropTest, ASecondRoughMergeRestartsItAndOnlyTheNewerCallbackIsCalled) {
  Open(0);
  int first = 0, second = 0, args = -1;
  Wnd().ShowRoughMergeEffect([&](const GLOBAL::Params&) { ++first; });
  ASSERT_NE(Wnd().mRoughMergeEffectObj.Get(), nullptr);
  EXPECT_TRUE(Wnd().mRoughMergeEffectObj->GetActiveSelf());
  Run(1);
  Wnd().ShowRoughMergeEffect([&](const GLOBAL::Params& p) {
    ++second;
    args = static_cast<int>(p.size());
  });
  // By now 3.5 s have passed since the first request and 2.5 s since the second. The callback
  // comes between 2.5 and 3.1 s after a start, so the first would have fired if the restart had
  // not replaced it.
  Run(2.5);
  EXPECT_EQ(first + second, 0);
  Run(0.6);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(args, 0);
  // The callback does not end the effect: the object stays visible in state 2 for about another
  // second before it is hidden.
  EXPECT_EQ(Wnd().mRoughMergeEffectStatu, 2);
  EXPECT_TRUE(Wnd().mRoughMergeEffectObj->GetActiveSelf());
  Run(1.1);
  EXPECT_EQ(Wnd().mRoughMergeEffectStatu, 0);
  EXPECT_FALSE(Wnd().mRoughMergeEffectObj->GetActiveSelf());
  EXPECT_EQ(second, 1);
}

TEST_F(ItemDropTest, DestroyDestroysEveryEntrysObject) {
  Open(0);
  Fly(0, 5, 1, {0, 0, 0});
  Fly(0, 5, 1, {0, 0, 0});
  // Taken before Destroy, which empties the pool; the references read null once their objects are
  // gone.
  engine::Ref<engine::GameObject> a(At(0).mGo.Get()), b(At(1).mGo.Get());
  Wnd().Destroy();
  // One step lets destruction that is put off to the end of a frame take place.
  engine::Engine::Tick(0.01);
  EXPECT_TRUE(Wnd().mItemFlyEffects.empty());
  EXPECT_EQ(a.Get(), nullptr);
  EXPECT_EQ(b.Get(), nullptr);
}

}  // namespace
