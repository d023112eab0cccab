#pragma once
// The controller of the dice window. Only what the sound manager asks is here so far.

#include "core/ZR_Singleton.h"

class DiceWndController : public ZR_Singleton<DiceWndController> {
 public:
  // Whether the dice window is shown.
  virtual bool IsShow() { return false; }
};
