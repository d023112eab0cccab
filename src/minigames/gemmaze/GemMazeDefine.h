#pragma once
// The gem maze round's constants, cell kinds, grounds, states and small value records.

#include <array>
#include <cstdint>

namespace GemMazeBase::Logic {

struct Define {
  static constexpr int GAME_WIDTH = 8;
  static constexpr int GAME_HEIGHT = 8;
  static constexpr int INVALID_POS = -1;
  // Weights are per 10000, multiples per 1000.
  static constexpr int CTRL_PRECISION = 10000;
  static constexpr int MULTIPLE_PRECISION = 1000;
  static constexpr int WIN_REWARD_COUNT = 5;
};

enum class EnGridObject : std::int32_t {
  Border = -1,  // outside the playing ground
  Empty = 0,    // a hole to be filled
  Boom = 1,     // a bomb, from the drop that places it to its demolish
  Green = 2,
  Blue = 3,
  Yellow = 4,
  Red = 5,
  Purple = 6,
  Block = 100,  // a filler, replaced by a gem unlike its four neighbours
};

enum class EnGroundType : std::int32_t { ZR4X4 = 0, ZR5X5 = 1, ZR6X6 = 2, ZRWin = 100 };
enum class EnGameState : std::int32_t { StandBy = 0, Play = 1, ShutDown = 2 };
enum class EnGameAction : std::int32_t {
  INVALID = 0,
  Start = 1,
  RandDrop = 2,
  Demolish = 3,
  PressDrop = 4,
  Link = 5,
  BlockFinish = 6,
  Conclude = 100,
};

struct Point2I {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const Point2I&) const = default;
};

// B the begin (top-left), E the end (bottom-right), both inclusive.
struct Vector {
  Point2I B;
  Point2I E;
  bool operator==(const Vector&) const = default;
};

struct RewardNode {
  std::int32_t LinkID = 0;
  EnGridObject Gem = EnGridObject::Empty;
  std::int32_t GemCount = 0;
  std::int32_t Multiple = 0;
  std::int64_t Reward = 0;
  bool operator==(const RewardNode&) const = default;
};

// The board, indexed [x][y]: x the column, y the row with row 0 at the top.
using Grid = std::array<std::array<EnGridObject, Define::GAME_HEIGHT>, Define::GAME_WIDTH>;

}  // namespace GemMazeBase::Logic
