#pragma once
// The controller of the role level-up window. Only what the room asks is here so far.

#include "foundation/ZR_Singleton.h"

class RoleLevelUpWndController : public ZR_Singleton<RoleLevelUpWndController> {
 public:
  // Opens the window on the level reached.
  virtual void ShowWnd(int /*level*/) {}
};
