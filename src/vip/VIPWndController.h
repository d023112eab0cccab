#pragma once
// The VIP window's controller. Only what the player data store and the cannon tables call
// is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class VIPWndController : public ZR_Singleton<VIPWndController> {
 public:
  // Refreshes the window's own VIP level and experience display.
  virtual void RefreshMyVIPInfo() {}
  // The VIP red point: a VIP level of at least 1 with a daily or level reward untaken.
  virtual bool CheckRedPoint() { return false; }
  // Shows the VIP window on a level (clamped to the VIP table), keeping callback and Params.
  virtual void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params Params) {
    (void)vipLevel;
    (void)callback;
    (void)Params;
  }
};
