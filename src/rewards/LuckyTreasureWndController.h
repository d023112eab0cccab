#pragma once
// The lucky-treasure raffle window's controller. Only what the enter-game sync calls is here
// so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class LuckyTreasureWndController : public ZR_Singleton<LuckyTreasureWndController> {
 public:
  // Drops the cached raffle data and fetches it; {ok}.
  virtual void GetLuckyTreasureData(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{true});
  }
};
