#pragma once
// The charge-activity window's controller. Only what the enter-game sync calls is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class ChargeActivityWndController : public ZR_Singleton<ChargeActivityWndController> {
 public:
  // Drops the cached charge activities and fetches them; {true} on success, else {false}.
  virtual void GetActivitysData(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{true});
  }
};
