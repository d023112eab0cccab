#pragma once
// The controller of MagicHuntGroundRoomWnd. Only what the player data store and the
// bullet-field room window call is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class MagicHuntGroundRoomWndController : public ZR_Singleton<MagicHuntGroundRoomWndController> {
 public:
  // While shown: refreshes the own player's info (VIP level, free exchanges, magic gold).
  virtual void RefreshMyInfo() {}
  // Opens the magic-hunt room window; the callback runs when the player returns from it.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
};
