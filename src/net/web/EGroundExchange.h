#pragma once
// The kinds of ground exchange: the ExchangeType of a GroundExchange_Exchange request (1011).

#include <cstdint>

enum class EGroundExchange : std::int32_t {
  Color = 1,
  MagicGold = 2,
  Pearl = 3,
  Color_A_ = 4,
};
