#pragma once
// The exchange records window's controller. Only the opening the exchange window calls is
// here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class ExchangeRecordWndController : public ZR_Singleton<ExchangeRecordWndController> {
 public:
  // Opens the records on sheet 1 (the player's own) or 2 (all players'); callback (may be
  // null) runs when the window closes.
  virtual void ShowWnd(int sheet, GLOBAL::Callback callback) {
    (void)sheet;
    (void)callback;
  }
};
