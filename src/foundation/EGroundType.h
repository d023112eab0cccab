#pragma once
// The kinds of ground, as the ground table's GroundType and the web API's ground fields
// carry them.

enum class EGroundType : int {
  NoviceGuideGround = 0,
  ClassicsGround1 = 1,
  ClassicsGround2 = 2,
  ClassicsGround3 = 3,
  ClassicsGround4 = 4,
  ClassicsGround5 = 5,
  ClassicsGround6 = 6,
  ClassicsGround2_A = 7,
  MagicHuntGround = 11,
  PearlGround = 21,
  MatchGround = 100,
};
