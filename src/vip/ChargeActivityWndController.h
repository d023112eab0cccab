#pragma once
// The charge activities' controller. Only what the player data store and the enter-game sync
// call is here so far.

#include <cstdint>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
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

  // Whether the accumulated-charge activity runs: now before its cycle's positive end.
  virtual bool IsChargeAccumulativeOpen() { return false; }
  // Whether the daily gift runs: its data loaded, its start come, options offered.
  virtual bool IsDailyGiftOpen() { return false; }
  // Whether the daily gift's purchase of the current day is still open for option `giftID`.
  virtual bool IsDailyGiftCanBuyToday(int /*giftID*/) { return false; }
  // The accumulated-charge activity runs and one of its targets can be claimed.
  virtual bool RedPoint() { return false; }
  // Loads the activity data and opens the window on sheet 1 (accumulated charge) or 2
  // (daily gift); callback when it closes.
  virtual void ShowWnd(int sheet, GLOBAL::Callback callback) {
    (void)sheet;
    (void)callback;
  }
  // The charge-activity record as the server sent it; read by the activity windows.
  std::optional<WebJson> mActivitysData;
};
