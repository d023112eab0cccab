#pragma once
// The controller of MagicGoldExchangeWnd. Only what the player data store calls is here so far.

#include "foundation/ZR_Singleton.h"

class MagicGoldExchangeWndController : public ZR_Singleton<MagicGoldExchangeWndController> {
 public:
  // While shown: refreshes the own player's info (VIP level, free exchanges, magic gold).
  virtual void RefreshMyInfo() {}
};
