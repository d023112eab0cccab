// The gem maze actions of the test server's web API: the data of a bet item (48) and a bet
// (49). A bet plays the whole round on the server with the client's own round logic, from a
// seed of the account and its round count, books the bet, the win and a pass reward into
// the account, and sends the client the seed, the enciphered control text and the win so it
// can replay the same round.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "minigames/gemmaze/Game.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebTaskActions.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

using GemMazeBase::Logic::CtrlConfig;
using GemMazeBase::Logic::Game;
using GemMazeBase::Logic::GameConfig;
using GemMazeBase::Logic::MyRandom;

constexpr int ITEM_GOLD = 1;
constexpr int ITEM_PEARL = 6;

std::vector<std::int64_t> BetNums(int itemType) {
  if (itemType == ITEM_PEARL) return {10, 50, 100, 500};
  return {100, 500, 1000, 5000, 10000, 50000, 100000};
}

// The pay table: multiples per 1000 by gem kind (2..6) and link length (4..15).
WebJson GameConfigJson() {
  WebJson reward = WebJson::object();
  const int base[] = {200, 300, 500, 800, 1500};
  for (int k = 2; k <= 6; ++k) {
    WebJson lengths = WebJson::object();
    for (int n = 4; n <= 15; ++n) lengths[std::to_string(n)] = base[k - 2] + 40 * (n - 4) * (n - 3);
    reward[std::to_string(k)] = lengths;
  }
  return WebJson{{"Boom5X5", 15}, {"Boom6X6", 30}, {"BoomWin", 45}, {"RewardMinLink", 4},
                 {"RewardMaxLink", 15}, {"Reward", reward}};
}

CtrlConfig Control() {
  CtrlConfig c;
  c.Boom = 1500;
  c.Green = c.Blue = c.Yellow = c.Red = 2000;
  c.Purple = 1500;
  c.Block = 500;
  c.MaxRewardCount = 12;
  c.MaxBoomCount = 3;
  c.WinRewards = {1, 2, 3, 4, 5};
  return c;
}

// The five rewards of passing the maze.
std::vector<RewardItemBase> PassOptions() {
  return {{1, 1000, false}, {1, 5000, false}, {2, 10, false}, {1, 20000, false}, {6, 50, false}};
}

std::int64_t& Count(PlayerData& player, int itemType) {
  RoleItemBase& item = player.mRoleItemPackage.drDatas[itemType];
  item.iItemType = itemType;
  return item.lItemCount;
}

void Add(PlayerData& player, int itemType, std::int64_t num) {
  std::int64_t& count = Count(player, itemType);
  count = num > std::numeric_limits<std::int64_t>::max() - count ? std::numeric_limits<std::int64_t>::max()
                                                                  : count + num;
}

}  // namespace

std::optional<WebApi::Answer> WebApi::DispatchGemMaze(EActionID action, const WebJson& data, Account& caller,
                                                      std::int64_t nowMs) {
  if (action == EActionID::GetGemMazeData) {
    auto request = ReadData<WebRequest_GetGemMazeDataData>(data);
    if (!request || (request->ItemType != ITEM_GOLD && request->ItemType != ITEM_PEARL))
      return Answer{NetErrorCode::ParError, std::nullopt};
    const GemMazeState& state = caller.gemMaze[request->ItemType];
    WebResponse_GetGemMazeData reply;
    reply.CumulateBoom = state.cumulateBoom;
    reply.CumulateBet = state.cumulateBet;
    reply.LastBetRound = state.lastBetRound;
    reply.LastBetNum = state.lastBetNum;
    reply.LastBetTimestamp = state.lastBetTimestamp;
    reply.GameConfig = GameConfigJson();
    reply.BetNums = BetNums(request->ItemType);
    reply.ItemType = request->ItemType;
    return Answer{0, Dump(reply)};
  }
  if (action != EActionID::GemMazeBet) return std::nullopt;
  auto request = ReadData<WebRequest_GemMazeBetData>(data);
  if (!request || (request->ItemType != ITEM_GOLD && request->ItemType != ITEM_PEARL))
    return Answer{NetErrorCode::ParError, std::nullopt};
  const std::vector<std::int64_t> bets = BetNums(request->ItemType);
  if (request->BetIndex < 0 || request->BetIndex >= static_cast<int>(bets.size()))
    return Answer{NetErrorCode::ParError, std::nullopt};
  const std::int64_t bet = bets[static_cast<std::size_t>(request->BetIndex)];
  PlayerData& player = caller.player;
  if (Count(player, request->ItemType) < bet) return Answer{NetErrorCode::Fail, std::nullopt};
  // The client deciphers with the key and IV of its settings; the server's are the same.
  if (GLOBAL::GemMazeCtrlKey.empty()) GLOBAL::LoadSettings(GLOBAL::DefaultSettingsPath());

  GemMazeState& state = caller.gemMaze[request->ItemType];
  const WebJson configJson = GameConfigJson();
  const std::optional<GameConfig> config = GameConfig::FromJson(configJson);
  const CtrlConfig ctrl = Control();
  const std::optional<std::string> ctrlText = Game::EncryptString(WebDumpJson(WebToJson(ctrl)).value_or(""));
  if (!config || !ctrlText) return Answer{NetErrorCode::Fail, std::nullopt};
  const std::int32_t seed = static_cast<std::int32_t>(
      (static_cast<std::uint32_t>(player.mUserID) * 2654435761u) ^ static_cast<std::uint32_t>(state.lastBetRound * 40503 + request->ItemType));
  Game game;
  if (!game.Star(ctrl, *config, state.cumulateBoom, bet, state.cumulateBet, seed))
    return Answer{NetErrorCode::Fail, std::nullopt};
  for (int steps = 0; steps < 100000 && game.Playing(); ++steps) {
  }
  if (game.State() != GemMazeBase::Logic::EnGameState::ShutDown || !game.FinishAction())
    return Answer{NetErrorCode::Fail, std::nullopt};

  WebResponse_GemMazeBet reply;
  reply.RewardNum = game.LinkTotalReward() > 0 ? game.LinkTotalReward() : 0;
  reply.PassRewardIndex = -1;
  reply.Game_CtrlConfig = *ctrlText;
  reply.Game_GameConfig = configJson;
  reply.Game_CumulateBoom = state.cumulateBoom;
  reply.Game_Bet = bet;
  reply.Game_CumulateBet = state.cumulateBet;
  reply.Game_RandSeed = seed;
  reply.ItemType = request->ItemType;

  Count(player, request->ItemType) -= bet;
  Add(player, request->ItemType, reply.RewardNum);
  state.cumulateBoom += game.CreateBoom();
  if (state.cumulateBoom >= config->BoomWin) {
    // The maze is passed: one of its five rewards, and it starts again at the first level.
    MyRandom rd(seed);
    reply.PassOptions = PassOptions();
    reply.PassRewardIndex = Game::RandWinRewardIndex(ctrl.WinRewards, rd);
    const RewardItemBase& won = reply.PassOptions[static_cast<std::size_t>(reply.PassRewardIndex)];
    Add(player, won.ItemType, won.ItemNum);
    state.cumulateBoom = 0;
  }
  state.cumulateBet += bet;
  state.lastBetNum = bet;
  state.lastBetRound += 1;
  state.lastBetTimestamp = nowMs;
  return Answer{0, Dump(reply)};
}

}  // namespace testserver
