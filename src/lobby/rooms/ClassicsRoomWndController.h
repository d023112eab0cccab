#pragma once
// The classic room selection window's controller. Only what the lobby calls is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class ClassicsRoomWndController : public ZR_Singleton<ClassicsRoomWndController> {
 public:
  // Opens the window with the card of value groundID in front; callback returns to the lobby.
  virtual void ShowWndFromGroundID(int groundID, GLOBAL::Callback callback) {
    (void)groundID;
    (void)callback;
  }
};
