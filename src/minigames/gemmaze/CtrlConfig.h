#pragma once
// The gem maze's control configuration: the weights of a random drop and the round's limits.
// It arrives enciphered in the bet reply (Game::DecryptorString); JSON keys are the field names.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/gemmaze/GemMazeDefine.h"
#include "net/web/WebJson.h"

namespace GemMazeBase::Logic {

struct CtrlConfig : WebRecord<CtrlConfig> {
  // Chance per 10000 that a random drop places a bomb.
  std::int32_t Boom = 0;
  // Weights per 10000 of each gem kind and of a filler.
  std::int32_t Green = 0;
  std::int32_t Blue = 0;
  std::int32_t Yellow = 0;
  std::int32_t Red = 0;
  std::int32_t Purple = 0;
  std::int32_t Block = 0;
  // Once this many links have scored, random drops draw no more gems (all fillers).
  std::int32_t MaxRewardCount = 0;
  // Most bombs one round may place.
  std::int32_t MaxBoomCount = 0;
  // Weights of the five pass rewards.
  std::vector<std::int32_t> WinRewards = std::vector<std::int32_t>(Define::WIN_REWARD_COUNT, 0);

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Boom", r.Boom)
        .Field("Green", r.Green)
        .Field("Blue", r.Blue)
        .Field("Yellow", r.Yellow)
        .Field("Red", r.Red)
        .Field("Purple", r.Purple)
        .Field("Block", r.Block)
        .Field("MaxRewardCount", r.MaxRewardCount)
        .Field("MaxBoomCount", r.MaxBoomCount)
        .Field("WinRewards", r.WinRewards);
  }

  // Whether the configuration is valid; info names the first rule broken, empty when none is.
  bool Check(std::string& info) const;
};

}  // namespace GemMazeBase::Logic
