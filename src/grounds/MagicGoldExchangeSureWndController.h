#pragma once
// The controller of MagicGoldExchangeSureWnd. Only what the player data store calls is here so far.

#include "foundation/ZR_Singleton.h"

class MagicGoldExchangeSureWndController : public ZR_Singleton<MagicGoldExchangeSureWndController> {
 public:
  // While shown: refreshes the own player's info (VIP level, free exchanges, magic gold).
  virtual void RefreshMyInfo() {}
};
