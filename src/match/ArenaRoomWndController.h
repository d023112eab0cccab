#pragma once
// The arena room window's controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class ArenaRoomWndController : public ZR_Singleton<ArenaRoomWndController> {
 public:
  // Opens the window and loads the match data; callback returns to the lobby.
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
};
