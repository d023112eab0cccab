// Rewards in flight on the HUD: how a catch splits into coins, when they leave and how fast
// they fly, what they call back, the match amounts, the throttled "coins arrived" label,
// item and diamond end points, and flights lost when the HUD shows or hides.

#include <gtest/gtest.h>

#include <cmath>

#include "roomui/HudKit.h"

namespace hudtest {
namespace {

// Drives the HUD through its controller and then looks straight into the panel's pools. A pool
// entry stays in its list after its flight ends, with mIsShow false, so the size of a list tells
// how many copies were made and not how many are in the air.
class GoldEffecPanelTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The HUD has to be shown first, because the pools stay empty while it is hidden.
    Ctl().ShowWnd(1);
  }
  GoldEffecPanel& Panel() { return Wnd().mGoldEffecPanel; }
  // Records {chair, amount} of each landing.
  GLOBAL::Callback Landed() {
    return [this](const GLOBAL::Params& p) {
      // any_cast needs the exact types, a 16-bit chair and a 64-bit amount; a callback with other
      // types would throw here.
      mLandings.push_back({std::any_cast<std::uint16_t>(p.at(0)), std::any_cast<std::int64_t>(p.at(1))});
    };
  }
  std::vector<std::int64_t> CoinAmounts() {
    std::vector<std::int64_t> out;
    for (auto& e : Panel().mGoldEffects)
      if (e->mIsShow) out.push_back(e->mGoldNum);
    return out;
  }
  struct Landing {
    std::uint16_t chair;
    std::int64_t amount;
  };
  std::vector<Landing> mLandings;
};

TEST_F(GoldEffecPanelTest, ACatchSplitsIntoAtMostTwentyCoinsWithTheRemainderOnTheLast) {
  struct Case {
    std::int64_t gold;
    int goldNum;
    std::vector<std::int64_t> coins;
  };
  // 1003 over the cap of 20 coins is 50 each with 3 left over: nineteen coins of 50 and a last one
  // of 53, which is 1003 again.
  std::vector<std::int64_t> fifty(19, 50);
  fifty.push_back(53);
  const std::vector<Case> cases = {
      {1003, 3, {334, 334, 335}},
      {1003, 50, fifty},
      {1003, 0, {1003}},
      {1003, -4, {1003}},  // a bad row still lands the whole amount
      {1, 1, {1}},
  };
  for (const Case& c : cases) {
    mLandings.clear();
    Ctl().ShowGoldEffect(kMe, kMe, c.gold, c.goldNum, false, {0, 0, 0}, 0, Landed());
    EXPECT_EQ(CoinAmounts(), c.coins) << c.gold << " by " << c.goldNum;
    // Four seconds is long enough for the whole burst to land, so the next case starts with no
    // coin in flight.
    Run(4);
    ASSERT_EQ(mLandings.size(), c.coins.size()) << c.goldNum;
    std::int64_t total = 0;
    for (const Landing& l : mLandings) {
      EXPECT_EQ(l.chair, kMe);
      total += l.amount;
    }
    EXPECT_EQ(total, c.gold) << c.goldNum;
    EXPECT_TRUE(CoinAmounts().empty());
  }
  // The pool keeps its copies for the next burst.
  EXPECT_EQ(Panel().mGoldEffects.size(), 20u);
}

TEST_F(GoldEffecPanelTest, NumberLabelsShowFromTwoAndMatchCoinsShowHundredths) {
  // A coin count of 0 gives one coin with the whole amount, so these two calls make one coin of 1
  // and one of 2.
  Ctl().ShowGoldEffect(kMe, kMe, 1, 0, false, {0, 0, 0}, 0, Landed());
  Ctl().ShowGoldEffect(kMe, kMe, 2, 0, false, {0, 0, 0}, 0, Landed());
  ASSERT_EQ(Panel().mGoldEffects.size(), 2u);
  EXPECT_FALSE(Panel().mGoldEffects[0]->mNumLabel.Get()->GetGameObject().GetActiveSelf());
  EXPECT_TRUE(Panel().mGoldEffects[1]->mNumLabel.Get()->GetGameObject().GetActiveSelf());
  EXPECT_EQ(Panel().mGoldEffects[1]->mNumLabel.Get()->GetText(), "[b]2[/b]");
  Run(4);

  mLandings.clear();
  // The earlier coins have landed by now, so the match coin takes the first pool entry again,
  // which is the one read below.
  Ground(101, 100);
  Ctl().ShowGoldEffectMatch(kMe, kMe, 12345, 1, false, {0, 0, 0}, 0, Landed());
  GoldEffecPanel::GoldEffect& coin = *Panel().mGoldEffects[0];
  // 12345 hundredths are 123.45, and the label shows the whole part. The callback still gets the
  // full 12345.
  EXPECT_EQ(coin.mNumLabel.Get()->GetText(), "[b]123[/b]");
  EXPECT_TRUE(coin.mMatchCoin.Get()->GetActiveSelf());
  EXPECT_FALSE(coin.mGoldCoin.Get()->GetActiveSelf());
  EXPECT_EQ(coin.mEndPos, (engine::Vector3{611, -303, 0}));  // the match end point of chair 1
  Run(4);
  ASSERT_EQ(mLandings.size(), 1u);
  EXPECT_EQ(mLandings[0].amount, 12345);
}

TEST_F(GoldEffecPanelTest, BossCoinsLeaveTogetherAndOthersOneTenthApart) {
  // Start times are measured from here. With the fixed 1.5 seconds, the three boss coins, delayed
  // by 0.5, all start at t + 2.0, while the others start at t + 1.5, 1.6 and 1.7.
  const float t = Now();
  Ctl().ShowGoldEffect(kMe, kMe, 30, 3, true, {0, 0, 0}, 0.5f, Landed());
  Ctl().ShowGoldEffect(0, kMe, 30, 3, false, {0, 0, 0}, 0, Landed());
  auto& coins = Panel().mGoldEffects;
  ASSERT_EQ(coins.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(coins[i]->mStartTime, t + 1.5f + 0.5f, 1e-4) << i;  // the delay adds to the start
    EXPECT_NEAR(coins[3 + i]->mStartTime, t + 1.5f + 0.1f * i, 1e-4) << i;
    EXPECT_TRUE(coins[i]->mDelayFlag);
    EXPECT_FALSE(coins[i]->mGo.Get()->GetActiveSelf());  // hidden until the delay ends
  }
  EXPECT_EQ(coins[0]->mTweenScal.Get()->to, (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(coins[3]->mTweenScal.Get()->to, (engine::Vector3{0.6f, 0.6f, 0.6f}));
  EXPECT_EQ(coins[3]->mEndPos, (engine::Vector3{-305, -338, 0}));  // chair 0 seen from chair 1: index 0
  EXPECT_TRUE(coins[3]->mSilverCoin.Get()->GetActiveSelf());
  EXPECT_TRUE(coins[0]->mGoldCoin.Get()->GetActiveSelf());
  // Past the delay of 0.5 but well before the start at 2.0: the coins are already visible while
  // they wait to fly.
  Run(0.6);
  EXPECT_TRUE(coins[0]->mGo.Get()->GetActiveSelf());
}

TEST_F(GoldEffecPanelTest, ACoinFliesTheSquareOfTimeTimesSpeedSquared) {
  Ctl().ShowGoldEffect(kMe, kMe, 5, 1, false, {0, 0, 0}, 0, Landed());
  GoldEffecPanel::GoldEffect& coin = *Panel().mGoldEffects[0];
  while (!coin.mTweenFinished) Step(0.001);
  // Read once the opening tween is over, when the flight begins; the loop above steps by a
  // millisecond to catch that moment closely.
  const float dist = coin.mDistFactor;
  ASSERT_GT(dist, 100.0f);
  // Solved for the time: a distance of 625 takes 25 / 50 = 0.5 seconds. The landing is then
  // checked 10 ms before and 10 ms after. The distance of over 100 asserted above keeps the flight
  // longer than 0.2 seconds, so the first wait is positive.
  const double flight = std::sqrt(dist) / 50.0;  // d = e^2 x 50^2
  Run(flight - 0.01, 0.001);
  EXPECT_TRUE(mLandings.empty());
  EXPECT_TRUE(coin.mIsShow);
  Run(0.02, 0.001);
  EXPECT_EQ(mLandings.size(), 1u);
  EXPECT_FALSE(coin.mIsShow);
}

TEST_F(GoldEffecPanelTest, ItemsFlyToTheSkillButtonsOrTheSeatCornerAtHalfTheirSpeed) {
  GLOBAL::Params got;
  auto cb = [&](const GLOBAL::Params& p) { got = p; };
  const float t = Now();
  // The trailing params come back unchanged in the callback, which is how the 7 is found at the
  // end.
  Ctl().ShowItemFlyEffect(kMe, 12, 3, {0, 0, 0}, t + 1.5f, 1500, cb, GLOBAL::Params{std::any(7)});
  Ctl().ShowItemFlyEffect(3, 12, 1, {0, 0, 0}, t + 1.5f, 1500, nullptr, {});
  Ctl().ShowItemFlyEffect(kMe, 101, 1, {0, 0, 0}, t + 1.5f, 1500, nullptr, {});
  auto& items = Panel().mItemFlyEffects;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->mEndPos, (engine::Vector3{-48, -311, 0}));
  EXPECT_EQ(items[1]->mEndPos, (engine::Vector3{-305, 348, 0}));  // chair 3 seen from chair 1: index 3
  EXPECT_EQ(items[2]->mEndPos, (engine::Vector3{305, -338, 0}));  // not a card: the own corner
  EXPECT_EQ(items[0]->mNumLabel.Get()->GetText(), "[b]X3[/b]");
  EXPECT_TRUE(items[0]->mNumLabel.Get()->GetGameObject().GetActiveSelf());
  EXPECT_FALSE(items[1]->mNumLabel.Get()->GetGameObject().GetActiveSelf());
  while (!items[0]->mTweenFinished) Step(0.001);
  // Distance is half the speed times the time squared, so at speed 1500 a distance of 187.5 takes
  // the root of 187.5 / 750, or 0.5 seconds.
  const double flight = std::sqrt(items[0]->mDistFactor / (1500 * 0.5));
  Run(flight - 0.01, 0.001);
  EXPECT_TRUE(got.empty());
  Run(0.02, 0.001);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(got[0]), 7);
}

TEST_F(GoldEffecPanelTest, DiamondsLandAtTheOwnDiamondCounter) {
  // The two calls differ only in the chair, so the different end points come from the seat alone.
  Ctl().ShowDiamondEffect(kMe, 4, {0, 0, 0}, 1, 1, Now() + 1.5f, 50, nullptr, {});
  Ctl().ShowDiamondEffect(2, 4, {0, 0, 0}, 1, 1, Now() + 1.5f, 50, nullptr, {});
  ASSERT_EQ(Panel().mDiamondEffects.size(), 2u);
  EXPECT_EQ(Panel().mDiamondEffects[0]->mEndPos, (engine::Vector3{611, -305, 0}));
  EXPECT_EQ(Panel().mDiamondEffects[1]->mEndPos, (engine::Vector3{305, 348, 0}));  // chair 2: index 2
  EXPECT_TRUE(Panel().mDiamondEffects[0]->mGo.Get()->GetActiveSelf());             // no delay
}

TEST_F(GoldEffecPanelTest, ArrivalLabelsAreThrottledAndOnlyForTheOwnSeat) {
  Ctl().ShowGetGoldLabel(kMe, 1234567);
  ASSERT_EQ(Panel().mGetGoldLabelEffects.size(), 1u);
  EXPECT_EQ(Panel().mGetGoldLabelEffects[0]->mGo.Get()->GetLocalPosition(), (engine::Vector3{530, -270, 0}));
  EXPECT_EQ(Panel().mGetGoldLabelEffects[0]->mTweenPos.Get()->to, (engine::Vector3{530, -235, 0}));
  Run(0.05);
  // 0.05 seconds after the first label this one is dropped, neither queued nor merged: the label
  // still reads the first amount. At 0.11 seconds a new one is let through.
  Ctl().ShowGetGoldLabel(kMe, 5);
  Ctl().ShowGetGoldLabel(0, 5);
  ASSERT_EQ(Panel().mGetGoldLabelEffects.size(), 1u);
  EXPECT_EQ(Panel().mGetGoldLabelEffects[0]->mGoldLabel.Get()->GetText(), "+1234567");
  Run(0.06);
  Ctl().ShowGetGoldLabel(kMe, 5);
  EXPECT_EQ(Panel().mGetGoldLabelEffects.size(), 2u);
  Run(0.6);
  for (auto& e : Panel().mGetGoldLabelEffects) EXPECT_FALSE(e->mIsShow);
}

TEST_F(GoldEffecPanelTest, FloatingLabelsPulseAndGoAfterTheirLifetime) {
  Ctl().ShowGoldLabel(1500, {0, 0, 0}, false, true, 0.2f, true);
  Ctl().ShowGoldLabel(7, {0, 0, 0}, false, false, 0, false);
  auto& labels = Panel().mGoldLabelEffects;
  ASSERT_EQ(labels.size(), 2u);
  // These labels group the thousands, unlike the arrival label, which reads "+1234567".
  EXPECT_EQ(labels[0]->mGoldLabel.Get()->GetText(), "+1,500");
  EXPECT_FALSE(labels[0]->mGo.Get()->GetActiveSelf());
  EXPECT_TRUE(labels[1]->mSilverLabel.Get()->GetGameObject().GetActiveSelf());
  EXPECT_FALSE(labels[1]->mGoldLabel.Get()->GetGameObject().GetActiveSelf());
  Run(0.3);
  EXPECT_TRUE(labels[0]->mGo.Get()->GetActiveSelf());
  EXPECT_GT(labels[0]->mGo.Get()->GetLocalScale().x, 1.2f);
  // 1.6 seconds have passed in all. The label without a delay is gone, while the first, which came
  // 0.2 seconds later, lasts until some time before 1.8.
  Run(1.3);
  EXPECT_FALSE(labels[1]->mIsShow);
  EXPECT_TRUE(labels[0]->mIsShow);
  Run(0.2);
  EXPECT_FALSE(labels[0]->mIsShow);
}

TEST_F(GoldEffecPanelTest, ShowingOrHidingTheHudDropsFlightsUnheard) {
  Ctl().ShowGoldEffect(kMe, kMe, 100, 5, false, {0, 0, 0}, 0, Landed());
  Ctl().ShowItemFlyEffect(kMe, 11, 1, {0, 0, 0}, Now() + 1.5f, 1500, Landed(), {});
  Ctl().HideWnd();
  EXPECT_TRUE(Panel().mGoldEffects.empty());
  EXPECT_TRUE(Panel().mItemFlyEffects.empty());
  Ctl().ShowGoldEffect(kMe, kMe, 100, 5, false, {0, 0, 0}, 0, Landed());  // pools do not grow hidden
  EXPECT_TRUE(Panel().mGoldEffects.empty());
  Ctl().ShowWnd(1);
  // Showing the HUD again must not bring the lost flights back, so the case waits as long as a
  // landing would take and expects no callback.
  Run(4);
  EXPECT_TRUE(mLandings.empty());
  // New flights work after the second show, and the two landings are these two coins alone.
  Ctl().ShowGoldEffect(kMe, kMe, 100, 2, false, {0, 0, 0}, 0, Landed());
  Run(4);
  EXPECT_EQ(mLandings.size(), 2u);
}

}  // namespace
}  // namespace hudtest
