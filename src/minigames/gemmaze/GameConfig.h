#pragma once
// The gem maze's game configuration, plain JSON inside the data and bet replies: the bomb
// counts of the grounds and the pass, the link lengths and the reward multiples.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "minigames/gemmaze/GemMazeDefine.h"
#include "net/web/WebJson.h"

namespace GemMazeBase::Logic {

struct WinReward {
  std::int32_t ItemType = 0;
  std::int32_t Param = 0;
  bool operator==(const WinReward&) const = default;
};

struct GameConfig {
  // Cumulative bomb counts from which the ground is 5x5 and 6x6, and at which the maze is passed.
  std::int32_t Boom5X5 = 15;
  std::int32_t Boom6X6 = 30;
  std::int32_t BoomWin = 45;
  // Fewest same-kind gems that link; longer links pay this length's multiple.
  std::int32_t RewardMinLink = 4;
  std::int32_t RewardMaxLink = 15;
  // Multiple per 1000 of the bet, by gem kind and link length.
  std::map<EnGridObject, std::map<std::int32_t, std::int32_t>> Reward;
  std::vector<WinReward> WinRewards = std::vector<WinReward>(Define::WIN_REWARD_COUNT);
  std::vector<std::int64_t> Bets;

  // The multiple of a link of that kind and (already capped) length; nullopt when the table
  // has none.
  std::optional<std::int32_t> Multiple(EnGridObject kind, std::int32_t length) const;

  // Reads the JSON object over the defaults; keys follow the web records' rules. The gem-kind
  // keys of Reward are decimal numbers or the kinds' names ("Green"), the length keys
  // decimal numbers. nullopt for anything else that does not fit.
  static std::optional<GameConfig> FromJson(const WebJson& json);
  bool operator==(const GameConfig&) const = default;
};

}  // namespace GemMazeBase::Logic
