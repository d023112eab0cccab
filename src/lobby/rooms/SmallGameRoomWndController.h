#pragma once
// The small-game room window's controller. Only what the lobby calls is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class SmallGameRoomWndController : public ZR_Singleton<SmallGameRoomWndController> {
 public:
  // Keeps the return callback and opens the window.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
};
