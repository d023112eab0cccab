// The round against golden rounds computed by an independent reference
// (gemmaze_reference.py, from the round rules alone): the same inputs must give the same
// actions, boards, cell orders and rewards, byte for byte in the shared text form.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "minigames/gemmaze/Game.h"

using namespace GemMazeBase::Logic;
using namespace GemMazeBase::Logic::Action;

namespace {

// Turns rounds into lines of text and compares them with stored ones. Play runs one case from the
// JSON file and appends a header, one line per action and a result line; Text and the small
// helpers below define the exact spelling, so changing a separator there breaks the match with the
// golden file. The second test uses the same text form to compare rounds played one after another
// on a single Game.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits at line feeds; a final line feed adds no empty line. As ReadFile reads in binary mode, a
// carriage return would stay in the line and break the comparison.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

int K(EnGridObject o) { return static_cast<int>(o); }
std::string Cell(Point2I p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

// Writes the board row by row, though the grid is indexed column first: x runs inside y, with
// commas between cells and slashes between rows.
std::string Board(const Grid& g) {
  std::string s;
  for (int y = 0; y < 8; ++y) {
    if (y) s += "/";
    for (int x = 0; x < 8; ++x) {
      if (x) s += ",";
      s += std::to_string(K(g[x][y]));
    }
  }
  return s;
}

template <class T, class F>
std::string Join(const std::vector<T>& list, const char* sep, F f) {
  std::string s;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) s += sep;
    s += f(list[i]);
  }
  return s;
}

// The casts rely on GetAction() naming the concrete type, so a new action needs its own case here.
std::string Text(const ActionBase& a) {
  switch (a.GetAction()) {
    case EnGameAction::Start:
      return "Start";
    case EnGameAction::RandDrop: {
      const auto& d = static_cast<const AcRandDrop&>(a);
      // A dropped object reads as number@x,y: 3@2,5 is object 3 at x = 2, y = 5.
      return "RandDrop BP=" + Cell(d.BP) + " RD=" +
             Join(d.RD, " ", [](const RandDropNode& n) { return std::to_string(K(n.O)) + "@" + Cell(n.P); }) +
             " AG=" + Board(d.AG);
    }
    case EnGameAction::Demolish: {
      const auto& d = static_cast<const AcDemolish&>(a);
      return "Demolish BP=" + Cell(d.BP) + " BC=" + std::to_string(d.BC) + " AC=" + std::to_string(d.AC);
    }
    case EnGameAction::PressDrop: {
      const auto& d = static_cast<const AcPressDrop&>(a);
      return "PressDrop PD=" +
             Join(d.PD, " ",
                  [](const PressDropNode& n) {
                    return std::to_string(K(n.O)) + "@" + Cell(n.M.B) + ">" + Cell(n.M.E);
                  }) +
             " AG=" + Board(d.AG);
    }
    case EnGameAction::Link: {
      const auto& d = static_cast<const AcLink&>(a);
      // Blanks separate links and semicolons separate cells, as in 4:2,3;2,4;3,4;3,5. Cells keep
      // the order of the list, so a link found in another order is a mismatch.
      return "Link Ls=" +
             Join(d.Ls, " ",
                  [](const LinkNode& n) { return std::to_string(K(n.O)) + ":" + Join(n.L, ";", Cell); }) +
             " AG=" + Board(d.AG);
    }
    case EnGameAction::BlockFinish:
      return "BlockFinish";
    case EnGameAction::Conclude:
      return "Conclude";
    default:
      return "?";
  }
}

// Returns void because the ASSERT macros need it; the lines go out through the parameter.
void Play(const WebJson& c, std::vector<std::string>& out) {
  out.push_back("case " + c["Name"].get<std::string>());
  CtrlConfig ctrl;
  ASSERT_TRUE(ctrl.FromJson(c["CtrlConfig"]));
  const std::optional<GameConfig> config = GameConfig::FromJson(c["GameConfig"]);
  ASSERT_TRUE(config);
  Game game;
  // A refused start is a valid outcome with its own golden line, not a test failure.
  if (!game.Star(ctrl, *config, c["CumulateBoom"].get<std::int32_t>(), c["Bet"].get<std::int64_t>(),
                 c["CumulateBet"].get<std::int64_t>(), c["Seed"].get<std::int32_t>())) {
    out.push_back("Start failed");
    return;
  }
  for (int steps = 0; steps < 100000; ++steps) {
    // Playing() returns false on the step that ends the round, but FinishAction() then still holds
    // the last action. It is therefore written before the loop is left; a null action means the
    // step failed.
    const bool more = game.Playing();
    if (!game.FinishAction()) {
      out.push_back("Step failed");
      break;
    }
    out.push_back(Text(*game.FinishAction()));
    if (!more) break;
  }
  // Holds for finished and failed rounds alike; a round still in play after the step cap fails
  // here.
  EXPECT_EQ(game.State(), EnGameState::ShutDown);
  out.push_back("Result LinkTotalReward=" + std::to_string(game.LinkTotalReward()) + " LinkTotalMultiple=" +
                std::to_string(game.LinkTotalMultiple()) + " TotalLink=" + std::to_string(game.TotalLink()) +
                " Boom=" + std::to_string(game.RawBoom() + game.CreateBoom()) +
                " Pass=" + (game.Pass() ? "true" : "false") +
                " Rewards=" + Join(game.Rewards(), " ", [](const RewardNode& r) {
                  return std::to_string(r.LinkID) + ":" + std::to_string(K(r.Gem)) + ":" +
                         std::to_string(r.GemCount) + ":" + std::to_string(r.Multiple) + ":" +
                         std::to_string(r.Reward);
                }));
}

}  // namespace

TEST(GemMazeReplayTest, EveryGoldenRoundReplaysBitForBit) {
  const std::optional<WebJson> cases =
      WebParseJson(ReadFile(FISH_SOURCE_DIR "/tests/minigames/gemmaze_cases.json"));
  ASSERT_TRUE(cases && cases->is_array() && !cases->empty());
  const std::vector<std::string> golden =
      Lines(ReadFile(FISH_SOURCE_DIR "/tests/minigames/gemmaze_golden.txt"));
  std::vector<std::string> got;
  for (const WebJson& c : *cases) {
    Play(c, got);
    // An ASSERT inside Play only leaves Play, so the failure has to be picked up here.
    ASSERT_FALSE(HasFatalFailure());
  }
  // A missing golden file reads as empty text and is caught here.
  ASSERT_FALSE(golden.empty());
  std::string currentCase;
  // Runs to the longer list, with <end> standing in for the shorter one, so surplus or missing
  // lines also fail.
  for (std::size_t i = 0; i < std::max(golden.size(), got.size()); ++i) {
    const std::string want = i < golden.size() ? golden[i] : "<end>";
    const std::string have = i < got.size() ? got[i] : "<end>";
    if (want.rfind("case ", 0) == 0) currentCase = want;
    ASSERT_EQ(have, want) << "line " << i + 1 << " of " << currentCase;
  }
}

// Replaying the same round twice, even on a game that played another round in between, gives
// the same actions; only the seed changes them.
TEST(GemMazeReplayTest, TheSameInputsGiveTheSameRoundOnAReusedGame) {
  CtrlConfig ctrl;
  ctrl.Boom = 2500;
  ctrl.Green = 5000;
  ctrl.Blue = ctrl.Yellow = ctrl.Red = ctrl.Purple = 1100;
  ctrl.Block = 600;
  ctrl.MaxRewardCount = 10;
  ctrl.MaxBoomCount = 3;
  GameConfig config;
  // Fills in a multiple for each gem and link length in these ranges, since a missing one fails
  // the step and leaves no action to dereference below.
  for (int k = 2; k <= 6; ++k)
    for (int n = 4; n <= 15; ++n) config.Reward[static_cast<EnGridObject>(k)][n] = 100 * k + n;
  auto run = [&](Game& g, std::int32_t seed) {
    std::vector<std::string> out;
    EXPECT_TRUE(g.Star(ctrl, config, 16, 1000, 0, seed));
    while (g.Playing()) out.push_back(Text(*g.FinishAction()));
    // The closing action comes with Playing() == false, so the loop has not written it yet.
    out.push_back(Text(*g.FinishAction()));
    return out;
  };
  Game game;
  const auto first = run(game, 31337);
  const auto other = run(game, 31338);
  // Holds only if Star clears what the round with seed 31338 left behind.
  EXPECT_EQ(run(game, 31337), first);
  EXPECT_NE(other, first);
  EXPECT_EQ(first.back(), "Conclude");
}
