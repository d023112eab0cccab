#pragma once
// The controller of the cost-roll window. Only what the sound manager asks is here so far.

#include "core/ZR_Singleton.h"

class CostRandWndController : public ZR_Singleton<CostRandWndController> {
 public:
  // Whether the cost-roll window is shown.
  virtual bool IsShow() { return false; }
};
