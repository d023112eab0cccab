#pragma once
// The sign-in windows' shared controller. Only what the lobby calls is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class SinInWndController : public ZR_Singleton<SinInWndController> {
 public:
  // Whether a sign-in reward (7-day or monthly calendar) is claimable.
  virtual bool CheckRedPoint() { return false; }
};
