#pragma once
// The rank types of the special grounds' score rankings; also the index of a ground's score
// in the player record's RoleGroundScore lScores and lAdditions.

enum class EGroundScoreRankType : int {
  Error = -1,
  ColorScore = 0,
  ColorLuckScore = 1,
  RoughScore = 2,
  RoughLuckScore = 3,
  GemStoneScore = 4,
  MagicHuntScore = 5,
  Color_A_Score = 6,
  Color_A_LuckScore = 7,
  RankCount = 8,
};
