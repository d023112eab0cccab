#pragma once
// The controller of the cost-roll window. Only what the sound manager and the room's drops ask
// is here so far.

#include <cstdint>

#include "core/ZR_Singleton.h"

class CostRandWndController : public ZR_Singleton<CostRandWndController> {
 public:
  // Whether the cost-roll window is shown.
  virtual bool IsShow() { return false; }
  // Opens the window rolling a cost drop of costNum.
  virtual void ShowWnd(std::int64_t /*costNum*/) {}
};
