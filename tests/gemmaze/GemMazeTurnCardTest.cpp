// The gem maze's card turn on the manual clock with a seeded cosmetic source: the picked card
// always shows the awarded option, the states take clicks only when they should, and the
// close runs the gem maze's callback and the rewards popup once.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GemMazeKit.h"
#include "engine/Random.h"
#include "minigames/GemMazeTurnCardWndController.h"
#include "rewards/RewardGettedWndController.h"

namespace gemmazetest {
namespace {

using T = GemMazeTurnCardWnd;

// Logs the popup instead of showing it, adding "+callback" when one is passed. The tests count the
// text without that ending, so a popup given a callback would not match.
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const RewardItemBase& item, GLOBAL::Callback callback) override {
    Calls().push_back("rewards " + std::to_string(item.ItemType) + "x" + std::to_string(item.ItemNum) +
                      (callback ? "+callback" : ""));
  }
};

class GemMazeTurnCardTest : public GemMazeKit {
 protected:
  void SetUp() override {
    GemMazeKit::SetUp();
    // These installs must follow the kit's SetUp, which puts a recording card turn in place. The
    // fixed seed makes the shuffle and the time-out's pick the same on each run.
    RewardGettedWndController::Install<RecRewards>();
    mTurn = &GemMazeTurnCardWndController::Install<GemMazeTurnCardWndController>();
    engine::Random::InitState(2024);
  }
  // Starts a card turn, not the game as the kit's Open does. The callback only logs itself, so a
  // test can count how often closing runs it.
  void Open(int rewardIndex) {
    mTurn->ShowWnd(kOptions, rewardIndex, [](const GLOBAL::Params& p) {
      EXPECT_TRUE(p.empty());
      Calls().push_back("callback");
    });
    ASSERT_TRUE(T::Instance().isShow());
  }
  static T::DrawPanel& Panel() { return T::Instance().mDrawPanel; }
  // Ticks until the panel reaches the state. State 0 waits up to 10 s for the start, 1 shuffles
  // for 3.5 s, 2 takes a pick for up to 15 s, 3 turns the result, 4 offers the close button and 5
  // is closed. At the bound it returns without failing, so callers check the state themselves.
  static void Until(int state, double bound = 40) {
    const double end = engine::Time::time() + bound;
    while (Panel().mStatu != state && engine::Time::time() < end) engine::Engine::Tick(0.05);
  }
  static std::string CardNum(int i) { return Panel().mItems[static_cast<std::size_t>(i)].mNum->GetText(); }
  static int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  // The five amounts differ, so the text on a card is enough to tell which option it holds.
  const std::vector<RewardItemBase> kOptions = {
      {1, 100, false}, {1, 200, false}, {2, 3, false}, {1, 400, false}, {6, 5, false}};
  const std::vector<std::string> kNums = {"X100", "X200", "X3", "X400", "X5"};
  GemMazeTurnCardWndController* mTurn = nullptr;
};

TEST_F(GemMazeTurnCardTest, ThePickedCardShowsTheAwardedOptionWhateverIsPicked) {
  for (int reward = 0; reward < 5; ++reward)
    for (int choice = 0; choice < 5; ++choice) {
      Open(reward);
      // Until the start, the cards lie open in the order of the options.
      for (int i = 0; i < 5; ++i) EXPECT_EQ(CardNum(i), kNums[static_cast<std::size_t>(i)]);
      Panel().Start();
      Until(2);
      Panel().OnCardClick(choice);
      ASSERT_EQ(Panel().mStatu, 3) << reward << "/" << choice;
      EXPECT_EQ(Panel().mResultShowItemNum->GetText(), kNums[static_cast<std::size_t>(reward)]);
      EXPECT_EQ(Panel().mResultShowItemIcon->GetSpriteName(),
                std::to_string(kOptions[static_cast<std::size_t>(reward)].ItemType));
      // The picked card is hidden and the result item takes its place at the same x.
      EXPECT_FALSE(Panel().mItems[static_cast<std::size_t>(choice)].mGo->GetActiveSelf());
      EXPECT_TRUE(Panel().mResultShow->GetActiveSelf());
      EXPECT_EQ(Panel().mResultShowItem->GetLocalPosition().x,
                Panel().mItems[static_cast<std::size_t>(choice)].mGo->GetLocalPosition().x);
      // The other cards hold the other four options.
      std::multiset<std::string> rest, want;
      // Multisets compare the cards without their order, which the shuffle is free to change. With
      // reward 2 and choice 0, cards 1 to 4 must hold X100, X200, X400 and X5.
      for (int i = 0; i < 5; ++i)
        if (i != choice) rest.insert(CardNum(i));
      for (int i = 0; i < 5; ++i)
        if (i != reward) want.insert(kNums[static_cast<std::size_t>(i)]);
      EXPECT_EQ(rest, want) << reward << "/" << choice;
      // Hiding the window directly goes around the close button, so no reward is logged for these
      // 25 turns.
      mTurn->HideWnd();
    }
  EXPECT_EQ(Count(Take(), "rewards 1x100"), 0);  // nothing closed the turns above
}

TEST_F(GemMazeTurnCardTest, TheTimeOutPicksACardAndClicksCountOnlyWhilePicking) {
  Open(2);
  Panel().OnCardClick(1);  // state 0
  EXPECT_EQ(Panel().mStatu, 0);
  Until(1);  // the 10 s run out: the shuffle starts by itself
  EXPECT_EQ(Panel().mStatu, 1);
  // The time for picking is already on display during the shuffle, before it starts to run.
  EXPECT_EQ(Panel().mCountDown->GetText(), "[b]15[-]");
  Panel().OnCardClick(1);  // state 1
  EXPECT_EQ(Panel().mStatu, 1);
  Until(3);  // 3.5 s shuffle, then 15 s without a click
  ASSERT_EQ(Panel().mStatu, 3);
  // The time-out may pick any of the five cards, but the result is still option 2, "X3".
  EXPECT_GE(Panel().mChooseIndex, 0);
  EXPECT_LE(Panel().mChooseIndex, 4);
  EXPECT_EQ(Panel().mResultShowItemNum->GetText(), "X3");
  Panel().OnCardClick(0);  // after the pick
  EXPECT_EQ(Panel().mStatu, 3);
  EXPECT_FALSE(Panel().mCloseBtn->GetActiveSelf());
  Until(4);
  EXPECT_TRUE(Panel().mCloseBtn->GetActiveSelf());
  EXPECT_EQ(Panel().mCountDown->GetText(), "[b]15[/u]");
}

TEST_F(GemMazeTurnCardTest, TheCloseButtonAndTheTimeOutEachCloseOnce) {
  for (bool button : {true, false}) {
    Open(3);
    Panel().Start();
    Until(2);
    Panel().OnCardClick(4);
    Panel().OnCloseClick();  // not yet: the result is still turning
    EXPECT_EQ(Panel().mStatu, 3);
    Until(4);
    // Drops the calls made during the turn, so that only those of the closing are counted.
    Take();
    if (button) {
      Panel().OnCloseClick();
      Panel().OnCloseClick();  // a second click while the window hides
    } else {
      // The bound of 16 s leaves room for the 15 s after which the result closes by itself. The 40
      // ticks that follow add 2 s, in which a second close would show up in the counts.
      Until(5, 16);
      for (int i = 0; i < 40; ++i) engine::Engine::Tick(0.05);
    }
    const auto calls = Take();
    EXPECT_EQ(Count(calls, "callback"), 1) << button;
    EXPECT_EQ(Count(calls, "rewards 1x400"), 1) << button;
    EXPECT_FALSE(T::Instance().isShow()) << button;
  }
}

TEST_F(GemMazeTurnCardTest, TheCountDownTicksSwitchToTheFastClipAtThree) {
  Open(0);
  Take();
  // Stops as soon as the 10 s have run out, so no tick sound of the picking time gets into the
  // counts.
  Until(1, 11);
  const auto calls = Take();
  EXPECT_EQ(Count(calls, "ui daojishi"), 6);       // 9 .. 4
  EXPECT_EQ(Count(calls, "ui daojishi_fast"), 3);  // 3 .. 1
  EXPECT_EQ(Count(calls, "sound open2"), 0);
}

TEST_F(GemMazeTurnCardTest, AmountsBelowAMillionAreGroupedAboveInLakhs) {
  EXPECT_EQ(GemMazeTurnCardWndController::ItemNumToString(999999), "X999,999");
  // A lakh is 100,000, so 1,000,000 gives 10 and 2,550,000 gives 25.5.
  EXPECT_EQ(GemMazeTurnCardWndController::ItemNumToString(1000000), "X10Lakhs");
  EXPECT_EQ(GemMazeTurnCardWndController::ItemNumToString(2550000), "X25.5Lakhs");
}

}  // namespace
}  // namespace gemmazetest
