#pragma once
// The VIP window's controller. Only what the player data store calls is here so far.

#include "core/ZR_Singleton.h"

class VIPWndController : public ZR_Singleton<VIPWndController> {
 public:
  // Refreshes the window's own VIP level and experience display.
  virtual void RefreshMyVIPInfo() {}
};
