#pragma once
// The gold-match room window's controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class MatchGoldRoomWndController : public ZR_Singleton<MatchGoldRoomWndController> {
 public:
  // Redraws the currency numbers while the window shows.
  virtual void RefreshBase() {}
};
