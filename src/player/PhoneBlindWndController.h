#pragma once
// The phone-binding window's controller. Only what the player data store calls is here so
// far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class PhoneBlindWndController : public ZR_Singleton<PhoneBlindWndController> {
 public:
  // Opens the binding window unless the player already has a bound phone.
  virtual void ShowWnd(GLOBAL::Callback /*callback*/) {}
};
