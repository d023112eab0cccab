#pragma once
// The controller of the mysterious-box window. Only what the sound manager asks is here so far.

#include "core/ZR_Singleton.h"

class MysteriousBoxWndController : public ZR_Singleton<MysteriousBoxWndController> {
 public:
  // Whether the mysterious-box window is shown.
  virtual bool IsShow() { return false; }
};
