#pragma once
// The mall exchange window's controller.

#include "core/ZR_Singleton.h"

class ExchangeWndController : public ZR_Singleton<ExchangeWndController> {
 public:
  // Updates the exchange window's sheet red point while it is shown.
  virtual void RefreshSheetRedPoint() {}
};
