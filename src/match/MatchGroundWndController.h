#pragma once
// The match-ground window's controller. Only what the in-room HUD pushes is here so far.

#include <cstdint>

#include "foundation/ZR_Singleton.h"

class MatchGroundWndController : public ZR_Singleton<MatchGroundWndController> {
 public:
  // The own match score (two decimals), shown or not.
  virtual void RefreshMyCurScore(std::int64_t /*score*/) {}
};
