#pragma once
// The match-ground window's controller. Only what the match room and the in-room HUD call is
// here so far.

#include <cstdint>

#include "foundation/ZR_Singleton.h"

class MatchGroundWndController : public ZR_Singleton<MatchGroundWndController> {
 public:
  // Shows the overlay of the match played on the ground.
  virtual void ShowWnd(int matchID) { (void)matchID; }
  virtual void HideWnd() {}
  // The own match score (two decimals), shown or not.
  virtual void RefreshMyCurScore(std::int64_t /*score*/) {}
};
