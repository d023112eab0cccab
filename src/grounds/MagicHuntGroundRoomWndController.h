#pragma once
// The controller of MagicHuntGroundRoomWnd. Only what the player data store calls is here so far.

#include "core/ZR_Singleton.h"

class MagicHuntGroundRoomWndController : public ZR_Singleton<MagicHuntGroundRoomWndController> {
 public:
  // While shown: refreshes the own player's info (VIP level, free exchanges, magic gold).
  virtual void RefreshMyInfo() {}
};
