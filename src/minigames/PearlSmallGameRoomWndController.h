#pragma once
// The pearl small-game chooser's controller. Only what the bullet-field room window calls is
// here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class PearlSmallGameRoomWndController : public ZR_Singleton<PearlSmallGameRoomWndController> {
 public:
  // Opens the chooser, keeping the callback it hands back to the bullet-field room window.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
};
