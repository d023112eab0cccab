#pragma once
// The grand-prix match room window's controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class MatchGrandPrixRoomWndController : public ZR_Singleton<MatchGrandPrixRoomWndController> {
 public:
  // Redraws the currency numbers while the window shows.
  virtual void RefreshBase() {}
};
