// The round's generator, its start, grounds, bombs, pass and step machine on small boards
// set up so that one rule shows.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "minigames/gemmaze/Game.h"

using namespace GemMazeBase::Logic;
using namespace GemMazeBase::Logic::Action;

namespace {

// Drives Game through its public calls and checks what can be seen after a step. Ctrl and Config
// supply a base setup that the tests bend: a Boom of 0 keeps bombs away, 9999 brings them, and a
// high Green weight makes links frequent. Star prepares the Start action, each Playing() call
// performs one step, FinishAction() gives the action just performed and NextAction() the one to
// come. Fixed seeds keep the rounds repeatable.
CtrlConfig Ctrl(std::int32_t boom) {
  CtrlConfig c;
  c.Boom = boom;
  c.Green = 5000;
  c.Blue = c.Yellow = c.Red = c.Purple = 1100;
  c.Block = 600;
  c.MaxRewardCount = 10;
  c.MaxBoomCount = 3;
  c.WinRewards = {1, 1, 1, 1, 1};
  return c;
}

// The bomb thresholds keep their defaults of 15, 30 and 45, which the ground and pass tests count
// on.
GameConfig Config() {
  GameConfig g;
  for (int k = 2; k <= 6; ++k)
    for (int n = 4; n <= 15; ++n) g.Reward[static_cast<EnGridObject>(k)][n] = 10 * k + n;
  return g;
}

// Plays until the first demolish, or the end; the demolish action when there is one.
std::shared_ptr<AcDemolish> FirstDemolish(Game& g) {
  // Returns right after the demolish step, so the caller sees the game before anything falls into
  // the gap.
  while (g.Playing())
    if (g.FinishAction()->GetAction() == EnGameAction::Demolish)
      return std::static_pointer_cast<AcDemolish>(g.FinishAction());
  return nullptr;
}

}  // namespace

TEST(GemMazeRandomTest, TheEnginesGeneratorThroughMyRandom) {
  MyRandom big(1000000000);
  EXPECT_EQ(big.Next(), 1965755388);
  EXPECT_EQ(big.Next(), 874852998);
  EXPECT_EQ(big.Next(), 527432995);
  MyRandom a(0);
  // The draw is scaled to the range and cut to a whole number: 1559595546 / 2147483647 = 0.7262,
  // which gives 7262 of 10000 and, further down, 3 of 5.
  EXPECT_EQ(a.GameNext(0, 10000), 7262);
  EXPECT_EQ(a.GameNext(0, 10000), 8173);
  EXPECT_EQ(a.GameNext(0, 10000), 7680);
  MyRandom b(0);
  EXPECT_EQ(b.GameNext(0, 5), 3);
  EXPECT_EQ(b.GameNext(0, 5), 4);
  EXPECT_EQ(b.GameNext(0, 5), 3);
  // A range of 0 still takes a draw.
  MyRandom c(0), d(0);
  EXPECT_EQ(c.GameNext(0, 0), 0);
  // Skips one number by hand, so the next draws agree only if the empty range used up one too.
  d.Next();
  EXPECT_EQ(c.Next(), d.Next());
}

TEST(GemMazeRandomTest, RandWinRewardIndexWalksTheWeights) {
  // Seed 0 draws 1559595546 first: 72.6% of the sum.
  const struct {
    std::vector<std::int32_t> weights;
    int index;
  } cases[] = {
      {{10, 20, 30, 20, 20}, 3},  // r = 72: 72-10-20-30 = 12 < 20
      {{100, 0, 0, 0, 0}, 0},    {{0, 0, 0, 0, 100}, 4}, {{0, 0, 0, 0, 0}, 0},  // nothing to win: index 0
      {{-5, -5, 0, 0, 0}, 0},  // a negative sum draws nothing
  };
  for (const auto& c : cases) {
    // A new generator per row keeps the draw the same. With weights {0, 0, 0, 0, 100}, r = 72
    // passes the four zeros unchanged and stops at index 4.
    MyRandom rd(0);
    EXPECT_EQ(Game::RandWinRewardIndex(c.weights, rd), c.index);
  }
}

TEST(GemMazeRoundTest, TheGroundFollowsTheBombCount) {
  const struct {
    std::int32_t boom;
    EnGroundType ground;
    // Both corners are inclusive: {2, 3} to {5, 6} is 5 - 2 + 1 = 4 cells each way.
    Vector range;
  } cases[] = {
      {0, EnGroundType::ZR4X4, {{2, 3}, {5, 6}}},  {14, EnGroundType::ZR4X4, {{2, 3}, {5, 6}}},
      {15, EnGroundType::ZR5X5, {{2, 2}, {6, 6}}}, {29, EnGroundType::ZR5X5, {{2, 2}, {6, 6}}},
      {30, EnGroundType::ZR6X6, {{1, 1}, {6, 6}}}, {44, EnGroundType::ZR6X6, {{1, 1}, {6, 6}}},
  };
  for (const auto& c : cases) {
    Game g;
    // The boom counts sit on both sides of the thresholds: 14 still gives 4x4, 15 already 5x5.
    ASSERT_TRUE(g.Star(Ctrl(0), Config(), c.boom, 100, 900, 7)) << c.boom;
    EXPECT_EQ(g.Ground(), c.ground) << c.boom;
    EXPECT_EQ(g.GroundRange(), c.range) << c.boom;
    EXPECT_EQ(g.AdapterGroundType(c.boom), c.ground);
    // Star adds the bet of this round to the earlier total: 900 + 100.
    EXPECT_EQ(g.CumulateBet(), 1000);
    EXPECT_EQ(g.State(), EnGameState::Play);
    EXPECT_EQ(g.NextAction()->GetAction(), EnGameAction::Start);
    int inside = 0;
    // Goes one cell past the 8x8 board on each side, where GetGridObject must answer Border too.
    for (int x = -1; x <= 8; ++x)
      for (int y = -1; y <= 8; ++y) {
        const bool in = x >= c.range.B.X && x <= c.range.E.X && y >= c.range.B.Y && y <= c.range.E.Y;
        EXPECT_EQ(g.GetGridObject(x, y), in ? EnGridObject::Empty : EnGridObject::Border) << x << "," << y;
        inside += in;
      }
    EXPECT_EQ(inside, (c.range.E.X - c.range.B.X + 1) * (c.range.E.Y - c.range.B.Y + 1));
  }
}

TEST(GemMazeRoundTest, NoRoundAtOrAboveThePassCountButTheConfigurationsStay) {
  Game g;
  GameConfig config = Config();
  EXPECT_EQ(g.AdapterGroundType(45), EnGroundType::ZRWin);
  EXPECT_FALSE(g.Star(Ctrl(1234), config, 45, 100, 0, 1));
  EXPECT_EQ(g.State(), EnGameState::StandBy);
  // The refused start has still stored both configurations, though the state stays StandBy.
  EXPECT_EQ(g.Ctrl().Config.Boom, 1234);
  EXPECT_EQ(g.Config(), config);
  EXPECT_FALSE(g.Playing());
  // Raising the pass count above 45 makes the same start valid, on the same game.
  config.BoomWin = 60;
  EXPECT_TRUE(g.Star(Ctrl(0), config, 45, 100, 0, 1));
  EXPECT_EQ(g.Ground(), EnGroundType::ZR6X6);
}

// A bomb on every drop: the first one demolished takes the count one up; crossing a ground's
// threshold sets Pass, moving within a ground does not.
TEST(GemMazeRoundTest, PassOnlyWhenABombCrossesAThreshold) {
  // 14 to 15 and 29 to 30 enter a larger ground, and 44 to 45 reaches the pass count; 15 to 16
  // stays inside 5x5.
  const struct {
    std::int32_t boom;
    bool pass;
  } cases[] = {{14, true}, {15, false}, {29, true}, {30, false}, {44, true}, {0, false}};
  for (const auto& c : cases) {
    Game g;
    ASSERT_TRUE(g.Star(Ctrl(9999), Config(), c.boom, 100, 0, 2024));
    const auto demolish = FirstDemolish(g);
    ASSERT_TRUE(demolish) << c.boom;
    EXPECT_EQ(demolish->BC, c.boom);
    EXPECT_EQ(demolish->AC, c.boom + 1);
    EXPECT_EQ(g.CreateBoom(), 1);
    EXPECT_EQ(g.GetGridObject(demolish->BP.X, demolish->BP.Y), EnGridObject::Empty);
    EXPECT_EQ(g.Pass(), c.pass) << c.boom;
    // No second bomb before a link has scored.
    const auto next = g.NextAction()->GetAction();
    EXPECT_TRUE(next == EnGameAction::PressDrop || next == EnGameAction::RandDrop);
  }
}

TEST(GemMazeRoundTest, BombsStopAtMaxBoomCountAndTheRoundEnds) {
  CtrlConfig ctrl = Ctrl(9999);
  // Gem weights still add up to 10000 (9000 + 4 x 250). Mostly green boards link often, which is
  // what allows a second bomb, and the high MaxRewardCount leaves room for many links.
  ctrl.MaxBoomCount = 2;
  ctrl.MaxRewardCount = 1000;
  ctrl.Green = 9000;
  ctrl.Blue = ctrl.Yellow = ctrl.Red = ctrl.Purple = 250;
  ctrl.Block = 0;
  for (std::int32_t seed : {1, 2, 3, 4, 5}) {
    Game g;
    ASSERT_TRUE(g.Star(ctrl, Config(), 0, 1000, 0, seed));
    std::vector<std::shared_ptr<ActionBase>> acts;
    while (g.Playing()) acts.push_back(g.FinishAction());
    // Conclude arrives with Playing() == false, so it is not in acts, whose last entry is
    // BlockFinish.
    ASSERT_EQ(g.FinishAction()->GetAction(), EnGameAction::Conclude);
    EXPECT_EQ(g.State(), EnGameState::ShutDown);
    EXPECT_FALSE(g.NextAction());
    // An upper bound, since a round may end before its second bomb.
    EXPECT_LE(g.CreateBoom(), 2);
    EXPECT_EQ(acts.front()->GetAction(), EnGameAction::Start);
    EXPECT_EQ(acts.back()->GetAction(), EnGameAction::BlockFinish);
    // A bomb is always demolished in the very next step, and the next drop places none until
    // a link has scored.
    int bombs = 0;
    // Tracks whether a bomb is allowed: true at the start, false after a bomb, true again after a
    // link.
    bool enabled = true;
    for (std::size_t i = 0; i + 1 < acts.size(); ++i) {
      if (acts[i]->GetAction() == EnGameAction::Link) enabled = true;
      if (acts[i]->GetAction() != EnGameAction::RandDrop) continue;
      const auto& drop = static_cast<const AcRandDrop&>(*acts[i]);
      // A bomb position of -1,-1 marks a drop without a bomb.
      if (drop.BP == Point2I{-1, -1}) continue;
      EXPECT_TRUE(enabled);
      enabled = false;
      ++bombs;
      ASSERT_EQ(acts[i + 1]->GetAction(), EnGameAction::Demolish);
      EXPECT_EQ(static_cast<const AcDemolish&>(*acts[i + 1]).BP, drop.BP);
    }
    EXPECT_EQ(bombs, g.CreateBoom());
    EXPECT_FALSE(g.Playing());
  }
}

TEST(GemMazeRoundTest, AMissingMultipleFailsTheStepAndShutsTheRound) {
  CtrlConfig ctrl = Ctrl(0);
  ctrl.Green = 9000;
  ctrl.Blue = ctrl.Yellow = ctrl.Red = ctrl.Purple = 250;
  ctrl.Block = 0;
  GameConfig config = Config();
  config.Reward.erase(EnGridObject::Green);  // a 6x6 ground mostly green links green
  Game g;
  ASSERT_TRUE(g.Star(ctrl, config, 30, 1000, 0, 9));
  bool ended = false;
  for (int i = 0; i < 1000 && !ended; ++i) ended = !g.Playing();
  ASSERT_TRUE(ended);
  // No finished action is what tells a failed step from a normal end, which leaves Conclude here.
  EXPECT_FALSE(g.FinishAction());
  EXPECT_FALSE(g.NextAction());
  EXPECT_EQ(g.State(), EnGameState::ShutDown);
  EXPECT_FALSE(g.Playing());
}

TEST(GemMazeRoundTest, WeightsThatSumBelowZeroFailTheStepInsteadOfDrawing) {
  CtrlConfig ctrl = Ctrl(0);
  // The sum becomes 5000 + 4 x 1100 - 2147483648 = -2147474248. Star with a ready CtrlConfig
  // accepts it although Check refuses a negative Block, so the failure shows up only at the draw.
  ctrl.Block = std::numeric_limits<std::int32_t>::min();
  Game g;
  ASSERT_TRUE(g.Star(ctrl, Config(), 0, 1000, 0, 9));
  EXPECT_FALSE(g.Playing());  // Start performed, its random drop cannot be drawn
  EXPECT_EQ(g.State(), EnGameState::ShutDown);
}

TEST(GemMazeRoundTest, ExtremeServerValuesWrapWithoutUndefinedBehaviour) {
  CtrlConfig ctrl = Ctrl(0);
  ctrl.MaxRewardCount = std::numeric_limits<std::int32_t>::max();  // capacity stays small
  ctrl.Green = 9000;
  ctrl.Blue = ctrl.Yellow = ctrl.Red = ctrl.Purple = 250;
  ctrl.Block = 0;
  GameConfig config;
  for (int k = 2; k <= 6; ++k)
    for (int n = 4; n <= 15; ++n)
      config.Reward[static_cast<EnGridObject>(k)][n] = std::numeric_limits<std::int32_t>::max();
  Game g;
  const std::int64_t bet = std::numeric_limits<std::int64_t>::max();
  ASSERT_TRUE(g.Star(ctrl, config, 30, bet, bet, 3));
  // 2 x (2^63 - 1) = 2^64 - 2, which is -2 in 64 signed bits.
  EXPECT_EQ(g.CumulateBet(), -2);
  while (g.Playing()) {
  }
  ASSERT_EQ(g.FinishAction()->GetAction(), EnGameAction::Conclude);
  // Without a link the loop below would check nothing.
  ASSERT_GE(g.TotalLink(), 1);
  // (2^63 - 1) x (2^31 - 1) wraps to 2^63 - 2^31 + 1 (mod 2^64), then / 1000.
  const std::int64_t each = 9223372034707292;
  // Summed unsigned because signed overflow is undefined. Two multiples of 2^31 - 1 make 2^32 - 2,
  // which reads as -2 once cast back to 32 signed bits.
  std::uint64_t total = 0;
  std::uint32_t multiple = 0;
  for (const RewardNode& r : g.Rewards()) {
    EXPECT_EQ(r.Reward, each);
    total += static_cast<std::uint64_t>(r.Reward);
    multiple += static_cast<std::uint32_t>(r.Multiple);
  }
  EXPECT_EQ(g.LinkTotalReward(), static_cast<std::int64_t>(total));
  EXPECT_EQ(g.LinkTotalMultiple(), static_cast<std::int32_t>(multiple));
}

TEST(GemMazeRoundTest, StopShutsTheRound) {
  Game g;
  ASSERT_TRUE(g.Star(Ctrl(0), Config(), 0, 1, 0, 1));
  ASSERT_TRUE(g.Playing());
  g.Stop();
  EXPECT_EQ(g.State(), EnGameState::ShutDown);
  // Stop also drops the Start action that had just been performed, and the round cannot be
  // continued.
  EXPECT_FALSE(g.FinishAction());
  EXPECT_FALSE(g.NextAction());
  EXPECT_FALSE(g.Playing());
}
