#pragma once
// The in-room function window. Only what the room socket calls is here so far.

#include "core/ZR_Singleton.h"

class GroundBaseFunctionWnd : public ZR_Singleton<GroundBaseFunctionWnd> {
 public:
  // The client ping came back after `seconds` of real time.
  virtual void OnPingClientCallback(float seconds) { (void)seconds; }
};
