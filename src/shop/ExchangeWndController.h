#pragma once
// The mall exchange window's controller.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class ExchangeWndController : public ZR_Singleton<ExchangeWndController> {
 public:
  // Updates the exchange window's sheet red point while it is shown.
  virtual void RefreshSheetRedPoint() {}
  // While the exchange window is shown, refreshes its cost-exchange info.
  virtual void CostExchangeCountChange() {}
  // The mall goods, then the exchange configuration; {true} when both arrived, else {false}.
  virtual void GetMallGoodsInfo(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{true});
  }
};
