#pragma once
// The mall exchange window's controller. Only what the player data store calls is here so far.

#include "core/ZR_Singleton.h"

class ExchangeWndController : public ZR_Singleton<ExchangeWndController> {
 public:
  // While the exchange window is shown, refreshes its cost-exchange info.
  virtual void CostExchangeCountChange() {}
};
