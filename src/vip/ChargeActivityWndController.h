#pragma once
// The charge activities' controller. Only what the player data store and the enter-game sync
// call is here so far.

#include <cstdint>
#include <optional>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "net/web/WebJson.h"

class ChargeActivityWndController : public ZR_Singleton<ChargeActivityWndController> {
 public:
  // A payment of `money` (hundredths) was made: the accumulated-charge activity counts it.
  virtual void ActivityDataChangeForChargeSuccess(std::int64_t /*money*/) {}
  // Daily gift `giftID` was bought.
  virtual void BuyDailyGiftSuccess(int /*giftID*/) {}
  // The price of daily-gift option `giftID`; 0 when the activity data does not have it.
  virtual int GetDailyGiftPrice(int /*giftID*/) { return 0; }
  // Drops the cached charge activities, fetches them and keeps the reply; {true} on
  // success, else {false}.
  virtual void GetActivitysData(GLOBAL::Callback callback);

  // The charge-activity record as the server sent it; read by the activity windows.
  std::optional<WebJson> mActivitysData;
};
