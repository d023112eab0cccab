#pragma once
// The gold-match room window's controller. Only what the lobby calls is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class MatchGoldRoomWndController : public ZR_Singleton<MatchGoldRoomWndController> {
 public:
  // Redraws the currency numbers while the window shows.
  virtual void RefreshBase() {}
};
