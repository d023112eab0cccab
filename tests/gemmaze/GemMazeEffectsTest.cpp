// The gem maze window's board effects on the manual clock, over the objects of the window's
// built-in layout.

#include <gtest/gtest.h>

#include <any>
#include <regex>

#include "GemMazeKit.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace gemmazetest {
namespace {

using K = GemMazeBase::Logic::EnGridObject;
using W = GemMazeWnd;
using V = engine::Vector3;

// These tests use the real window in place of the one that answers by itself. Most build an effect
// directly on an object of the layout and call its update by hand, so no other part of the window
// drives that instance.
class GemMazeEffectsTest : public GemMazeKit {
 protected:
  bool RealWindow() const override { return true; }
  void SetUp() override {
    GemMazeKit::SetUp();
    W::Instance().Show();
    ASSERT_TRUE(W::Instance().isShow());
    // Drops the calls made while the window opened, so that tests can compare the full list of
    // calls an effect makes.
    Take();
  }
  static W& Wnd() { return W::Instance(); }
  static engine::GameObject* Obj(const std::string& name) { return Wnd().Child(name, nullptr, false); }
  // A reference whose object is gone or was never set counts as hidden.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->GetActiveSelf(); }
  // Runs frames of dt until the clock has moved on by seconds (the last frame may pass it).
  static void Run(double seconds, double dt, const std::function<void()>& frame) {
    // The small amount taken off the end absorbs rounding: twelve frames of 0.05 may add up to
    // slightly less than 0.6, and without it a thirteenth would run.
    const double end = engine::Time::time() + seconds - 1e-9;
    while (engine::Time::time() < end) {
      // The clock moves first, so the effect's update already sees the new time.
      engine::Engine::Tick(dt);
      frame();
    }
  }
};

TEST_F(GemMazeEffectsTest, TheComboColumnSlidesFromTheSixthLinkAndShowsTheTipFromTheThird) {
  W::ComboRecordEffect& combo = *Wnd().mComboRecord;
  combo.Reset();
  // Read after the reset, as the resting place from which the slides below are measured.
  const V home = combo.mGo->GetLocalPosition();
  auto visible = [&] {
    int n = 0;
    for (auto& row : combo.mItemInfos) n += Shown(row->mGo) ? 1 : 0;
    return n;
  };
  for (int link = 1; link <= 5; ++link) {
    combo.Add(K::Green, 4 + link);
    // State 1 reveals a row in place, which happens for the first five links. State 2, expected at
    // the sixth, also slides the column.
    EXPECT_EQ(combo.mStatu, 1) << link;
    Run(0.6, 0.05, [&] { combo.Update(); });
    EXPECT_EQ(visible(), link);
    EXPECT_EQ(combo.mGo->GetLocalPosition().y, home.y) << link;
    EXPECT_EQ(Shown(combo.mComboTips), link >= 3) << link;
  }
  EXPECT_EQ(combo.mComboTipsCount->GetText(), "5");
  // Rows stack upward, 72 apart.
  EXPECT_EQ(combo.mItemInfos[4]->mGo->GetLocalPosition().y - combo.mItemInfos[0]->mGo->GetLocalPosition().y, 288);
  combo.Add(K::Red, 8);
  EXPECT_EQ(combo.mStatu, 2);
  EXPECT_EQ(visible(), 4);  // the oldest hides at once, the newest waits for its reveal
  Run(0.25, 0.25, [&] { combo.Update(); });
  // The slide is linear over 0.55 seconds: after 0.25 seconds the column has moved 72 * 0.25 /
  // 0.55, about 32.7 down.
  EXPECT_NEAR(combo.mGo->GetLocalPosition().y, home.y - 72 * 0.25 / 0.55, 1e-3);
  Run(0.30, 0.30, [&] { combo.Update(); });
  // 0.25 + 0.30 completes the 0.55 seconds, so the column is exactly one row lower and the newest
  // row is showing.
  EXPECT_FLOAT_EQ(combo.mGo->GetLocalPosition().y, home.y - 72);
  EXPECT_EQ(visible(), 5);
  EXPECT_EQ(combo.mComboTipsCount->GetText(), "6");
  // The icons run from oldest to newest, and the first of the five greens has dropped out.
  EXPECT_EQ(combo.LastIcons(), (std::vector<std::string>{"gem_green", "gem_green", "gem_green", "gem_green", "gem_red"}));

  combo.Reset();
  EXPECT_EQ(combo.mGo->GetLocalPosition().y, home.y);
  EXPECT_EQ(visible(), 0);
  EXPECT_FALSE(Shown(combo.mComboTips));
  // Remembers how many rows exist, to show that a reset column uses them again.
  const std::size_t rows = combo.mItemInfos.size();
  combo.Add(K::Blue, 4);
  EXPECT_EQ(combo.mItemInfos.size(), rows);  // row 0 again, no clone
  Run(0.55, 0.55, [&] { combo.Update(); });
  EXPECT_TRUE(Shown(combo.mItemInfos[0]->mGo));
  EXPECT_EQ(combo.mItemInfos[0]->mNumValue->GetText(), "4");
}

TEST_F(GemMazeEffectsTest, TheStoneBombHitsTheWallOfItsCount) {
  // The counts sit on both sides of a change of wall: 15 is the last on the right, 16 the first
  // and 30 the last on the left, 31 the first at the bottom. On the left wall the marker moves
  // from 231 at 16 to -217 at 30.
  struct Row {
    int count;
    const char* marker;
    char axis;
    float value;
  };
  const Row rows[] = {{15, "RightStone", 'y', -217}, {16, "LeftStone", 'y', 231}, {30, "LeftStone", 'y', -217},
                      {31, "DownStone", 'x', 211}};
  for (const Row& row : rows) {
    // A new effect for each row on the same layout object, so each run has to set up its own
    // marker and state.
    W::StoneBombEffect bomb(Obj("StoneBombEffect")->GetChild(0));
    int called = 0;
    bomb.Show(W::CellPosition(2, 3), row.count, [&](const GLOBAL::Params& p) {
      EXPECT_TRUE(p.empty());
      ++called;
    });
    engine::GameObject* marker = row.marker == std::string("RightStone")  ? bomb.mRightStone.Get()
                                 : row.marker == std::string("LeftStone") ? bomb.mLeftStone.Get()
                                                                          : bomb.mDownStone.Get();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->GetActiveSelf()) << row.count;
    const V at = marker->GetLocalPosition();
    EXPECT_EQ(row.axis == 'x' ? at.x : at.y, row.value) << row.count;
    // Taking the calls also empties the list, so the flight sound and the burst sound are each
    // checked on their own.
    EXPECT_EQ(Take(), (std::vector<std::string>{"ui bombfly"}));
    Run(0.6, 0.05, [&] { bomb.Update(); });
    EXPECT_EQ(bomb.mStatu, 3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ui bombeffct"}));
    EXPECT_TRUE(bomb.mBombEffect->GetActiveSelf());
    // The callback belongs to the end of the burst: still not called 1.9 seconds after the flight,
    // called once by 2.05 seconds, when the object is hidden too.
    Run(1.9, 0.05, [&] { bomb.Update(); });
    EXPECT_EQ(called, 0);
    Run(0.15, 0.05, [&] { bomb.Update(); });
    EXPECT_EQ(called, 1) << row.count;
    EXPECT_FALSE(bomb.mGo->GetActiveSelf());
  }
}

TEST_F(GemMazeEffectsTest, TheWinBannerBySizeAndItem) {
  // Each pair of amounts lies on both sides of a limit, and the limit itself belongs to the larger
  // banner: 399999 gives the first, 400000 the second, 1000000 the third. Item 6 shares the
  // smallest banner with item 1 and has its own for the other two.
  struct Row {
    std::int64_t amount;
    int item;
    const char* banner;
    const char* fly;
  };
  const Row rows[] = {{399999, 1, "Type1", "GoldFly"},          {400000, 1, "Type2", "GoldFly"},
                      {999999, 1, "Type2", "GoldFly"},          {1000000, 1, "Type3", "GoldFly"},
                      {399999, 6, "Type1", "GoldFly_Pearl"},    {400000, 6, "Type2_Pearl", "GoldFly_Pearl"},
                      {999999, 6, "Type2_Pearl", "GoldFly_Pearl"}, {1000000, 6, "Type3_Pearl", "GoldFly_Pearl"}};
  for (const Row& row : rows) {
    W::WinEffect win(Obj("WinEffect"), nullptr, nullptr);
    win.Show(row.amount, row.item);
    engine::GameObject* root = Obj("WinEffect");
    // Collects the children that are on, in layout order. The list must hold just one banner and
    // one fly, so whatever an earlier row switched on has to be off again.
    std::vector<std::string> on;
    for (const auto& c : root->GetChildren())
      if (c->GetActiveSelf()) on.push_back(c->GetName());
    EXPECT_EQ(on, (std::vector<std::string>{row.banner, row.fly})) << row.amount << " " << row.item;
    engine::GameObject* banner = GLOBAL::findChildObj(row.banner, root, false);
    auto* num = GLOBAL::findChildObj("ShuZi", banner, true)->GetComponent<widgets::UILabel>();
    EXPECT_EQ(num->GetText(), GLOBAL::NumToShowString(row.amount));
  }
}

TEST_F(GemMazeEffectsTest, OneLongFrameRunsBothWinCallbacks) {
  std::vector<std::string> seen;
  W::WinEffect win(Obj("WinEffect"), [&](const GLOBAL::Params&) { seen.push_back("1"); },
                   [&](const GLOBAL::Params&) { seen.push_back("2"); });
  win.Show(5000, 1);
  // After 1.4 seconds neither callback is due. The next frame jumps to 2.6, past both times, and a
  // single update must run them both in order.
  Step(1.4);
  win.Update();
  EXPECT_TRUE(seen.empty());
  Step(1.2);
  win.Update();
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
  // The object outlives its second callback and is hidden only by the update at 3.0 seconds.
  EXPECT_TRUE(win.mGo->GetActiveSelf());
  Step(0.4);
  win.Update();
  EXPECT_FALSE(win.mGo->GetActiveSelf());
  EXPECT_EQ(win.mStatu, 0);
}

TEST_F(GemMazeEffectsTest, TheUnlockReportsItsCountAt1_5SecondsAnd45AsZero) {
  // 45 is reported as 0, in line with the level wrap in the controller, while 44 is passed on
  // unchanged.
  for (auto [given, reported] : {std::pair{44, 44}, std::pair{45, 0}}) {
    W::UnLockEffect unlock(Obj("UnLockEffect"));
    std::vector<int> got;
    int first = 0;
    unlock.Show(given, [&](const GLOBAL::Params&) { ++first; }, [&](const GLOBAL::Params& p) {
      // any_cast throws unless the parameter holds exactly an int, so this also fixes the type the
      // callback hands over.
      got.push_back(std::any_cast<int>(p.at(0)));
    });
    EXPECT_EQ(unlock.mBSMC_panel->GetLocalPosition().y, -1000);
    // Stops one frame short of 1.5 seconds, where nothing may be reported yet; the next frame of
    // 0.05 reaches it.
    Run(1.45, 0.05, [&] { unlock.Update(); });
    EXPECT_TRUE(got.empty());
    Run(0.05, 0.05, [&] { unlock.Update(); });
    EXPECT_EQ(got, (std::vector<int>{reported}));
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(unlock.mGo->GetActiveSelf());
  }
}

TEST_F(GemMazeEffectsTest, ADelayedDropStaysPutAndCountsAsFallingUntilItLands) {
  W::GemDropEffect drop(Obj("GemDropEffect")->GetChild(0));
  drop.Show(W::SPAWN_LINE, 2, 0, 2, K::Purple, 0.3f);
  const V start = W::CellPosition(9, 2, drop.mGo->GetLocalPosition().z);
  EXPECT_TRUE(drop.mGo->GetActiveSelf());
  EXPECT_EQ(drop.mIcon->GetSpriteName(), "gem_purple");
  // The icon's animation stays off while the gem waits and falls, and is switched on by the
  // landing.
  EXPECT_FALSE(drop.mIconAniCon->IsEnabled());
  Run(0.25, 0.05, [&] { drop.Update(); });
  EXPECT_EQ(drop.mGo->GetLocalPosition().y, start.y);
  EXPECT_TRUE(drop.Busy());
  // The frame that passes the end of the delay starts the fall.
  Run(0.06, 0.06, [&] { drop.Update(); });
  EXPECT_EQ(drop.mStatu, W::GemDropEffect::STATU_FALL);
  int frames = 0;
  // The frame limit ends the loop if the gem never lands, and the state check after it then fails.
  while (drop.Busy() && frames++ < 100) {
    Step(0.05);
    drop.Update();
    // As long as the gem is falling it must be above its target, so it may not overshoot and come
    // back.
    if (drop.Busy()) EXPECT_GT(drop.mGo->GetLocalPosition().y, W::CellPosition(0, 2).y);
  }
  EXPECT_EQ(drop.mStatu, W::GemDropEffect::STATU_LANDED);
  EXPECT_EQ(drop.mGo->GetLocalPosition().y, -200);
  EXPECT_EQ(drop.mGo->GetLocalPosition().x, -20);
  EXPECT_TRUE(drop.mIconAniCon->IsEnabled());
  EXPECT_EQ(Take(), (std::vector<std::string>{"ui gemdropback"}));
}

TEST_F(GemMazeEffectsTest, AFlyLandsAtItsEndPointAfter0_55SecondsWithItsCallback) {
  W::FlyToComboEffect fly(Obj("FlyToComboEffect")->GetChild(0));
  std::vector<std::string> got;
  const V start(40, -62, 0), end(-510, -84, 0);
  // The fly does not begin at the given start but 33 to the left and 33 up: 40 - 33 = 7 and -62 +
  // 33 = -29. The end point is used as given.
  fly.MoveStart(K::Blue, 6, start, end, [&](const GLOBAL::Params& p) {
    got.push_back(std::to_string(static_cast<int>(std::any_cast<K>(p.at(0)))) + "x" +
                  std::to_string(std::any_cast<int>(p.at(1))));
  });
  EXPECT_EQ(fly.mGo->GetLocalPosition().x, 7);
  EXPECT_EQ(fly.mGo->GetLocalPosition().y, -29);
  // Starts far below any position on the board, so the first frame already replaces it.
  float apex = -1e9f;
  Run(0.5, 0.05, [&] {
    fly.MoveUpdate();
    apex = std::max(apex, fly.mGo->GetLocalPosition().y);
  });
  EXPECT_TRUE(got.empty());
  // The arc rises 144 above the shifted start, to about 115. The tolerance is there because the
  // height is sampled once every 0.05 seconds and may miss the exact top.
  EXPECT_NEAR(apex, -29 + 144, 1.0);
  // The time limit keeps the loop from running on if the fly never finishes.
  while (fly.mStatu != 0 && engine::Time::time() < 1.0) {
    Step(0.05);
    fly.MoveUpdate();
  }
  // The callback hands over the gem kind, whose number is 3 for blue, and then the count 6.
  EXPECT_EQ(got, (std::vector<std::string>{"3x6"}));
  EXPECT_EQ(fly.mGo->GetLocalPosition().x, end.x);
  EXPECT_EQ(fly.mGo->GetLocalPosition().y, end.y);
  EXPECT_FALSE(fly.mGo->GetActiveSelf());
}

TEST_F(GemMazeEffectsTest, ScoresBurstsAndTheRoundEndSnapshot) {
  W::SingleScoreEffect score(Obj("SingleScoreEffect")->GetChild(0));
  score.Show(V(10, 20, 0), 12345);
  EXPECT_EQ(score.mNum->GetText(), "12345");
  Run(1.2, 0.1, [&] { score.Update(); });
  // Constant acceleration from rest, x = 10 + a * t * t / 2: after 1.2 seconds that is 10 +
  // 102.86, about 112.86.
  EXPECT_NEAR(score.mGo->GetLocalPosition().x, 10 + 142.85715f * 1.2f * 1.2f / 2, 0.05);
  // The score is half faded at 1.2 seconds and hidden by 1.4.
  EXPECT_NEAR(score.mWidget->GetAlpha(), 0.5, 1e-3);
  Run(0.2, 0.1, [&] { score.Update(); });
  EXPECT_FALSE(score.mGo->GetActiveSelf());

  W::GemBombEffect burst(GLOBAL::findChildObj("Red", Obj("GemBombEffect"), false));
  burst.Show(V(0, 0, 0));
  // The burst sits 4 above the position it was given.
  EXPECT_EQ(burst.mGo->GetLocalPosition().y, 4);
  Run(1.0, 0.1, [&] { burst.Update(); });
  EXPECT_TRUE(burst.mGo->GetActiveSelf());
  Run(0.15, 0.15, [&] { burst.Update(); });
  EXPECT_FALSE(burst.mGo->GetActiveSelf());

  // A fixed seed makes the sequence of animations the same on each run of the test.
  engine::Random::InitState(99);
  W::RoundFinishGemDownEffect down(Obj("RoundFinishGemDownEffect"));
  const std::regex name("gemmazegemdownani_[1-9]");
  // The animation is picked at random, so the effect is repeated to give a name outside 1 to 9
  // many chances to turn up.
  for (int run = 0; run < 40; ++run) {
    down.Show();
    down.SetGemIcon("gem_red", 1, 2);
    down.SetGemIcon("", 1, 3);
    down.SetRecordIcon("gem_blue", 4);
    down.SetRecordIcon("gem_blue", 5);  // ignored
    EXPECT_TRUE(down.mGemIcons[1][2]->GetGameObject().GetActiveSelf());
    EXPECT_TRUE(down.mRecordIcons[4]->GetGameObject().GetActiveSelf());
    // One frame of 0.11 seconds takes the effect from showing the icons to playing the fall, state
    // 2.
    Run(0.11, 0.11, [&] { down.Update(); });
    EXPECT_EQ(down.mStatu, 2);
    EXPECT_TRUE(std::regex_match(down.mGoAniCon->GetCurrentStateName(), name)) << down.mGoAniCon->GetCurrentStateName();
    Run(1.01, 0.101, [&] { down.Update(); });
    EXPECT_EQ(down.mStatu, 0);
    // The icon is hidden again at the end, so the next showing does not start with gems from this
    // one.
    EXPECT_FALSE(down.mGemIcons[1][2]->GetGameObject().GetActiveSelf());
  }
}

TEST_F(GemMazeEffectsTest, DrawOrdersFollowTheWindowsDepth) {
  // Each window depth spans 100 orders and the effects take fixed places within it. The offsets
  // checked here stay below 100, so they do not reach into the range of the next depth.
  const int d = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mRootPanel->GetSortingOrder(), d + 5);
  auto order = [](const char* name) { return Obj(name)->GetComponent<widgets::UIPanel>()->GetSortingOrder(); };
  EXPECT_EQ(order("GemBombEffect"), d + 21);
  EXPECT_EQ(order("FlyToComboEffect"), d + 22);
  EXPECT_EQ(order("SingleScoreEffect"), d + 23);
  EXPECT_EQ(order("StoneBombEffect"), d + 30);
  EXPECT_EQ(order("GemDropEffect"), d + 20);
  EXPECT_EQ(order("RoundFinishGemDownEffect"), d + 24);
  EXPECT_EQ(order("WinEffect"), d + 40);
  EXPECT_EQ(order("UnLockEffect"), d + 36);
  EXPECT_EQ(order("PassEffect"), d + 60);
  // Parts inside an effect are ordered relative to its panel: the bomb's burst lies one above its
  // 30, and the win effect has parts both above (42) and below (39) its 40.
  EXPECT_EQ(Wnd().mStoneBombs[0]->mResetDepth_BombEffect[4]->GetSortingOrder(), d + 31);
  EXPECT_EQ(Wnd().mWinEffect->mGoldFlySprites[10]->GetSortingOrder(), d + 42);
  EXPECT_EQ(Wnd().mWinEffect->mBaoJinBi[0]->GetSortingOrder(), d + 39);
  // A clone keeps the order of the entry it copies.
  W::GemDropEffect* a = Wnd().Take(Wnd().mGemDrops);
  // Showing the first entry makes it busy. The second Take therefore cannot hand it out again and
  // has to add a clone, which is placed under the same parent.
  a->Show(9, 0, 0, 0, K::Green, 0);
  W::GemDropEffect* b = Wnd().Take(Wnd().mGemDrops);
  EXPECT_NE(a, b);
  EXPECT_EQ(Wnd().mGemDrops.size(), 2u);
  EXPECT_EQ(b->mGo->GetParent(), a->mGo->GetParent());
}

}  // namespace
}  // namespace gemmazetest
