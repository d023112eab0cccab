#pragma once
// The pearl exchange window's controller. Only what the lobby and the seats call is here so far.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class PearlExchangeWndController : public ZR_Singleton<PearlExchangeWndController> {
 public:
  virtual void ShowWnd(GLOBAL::Callback callback) { (void)callback; }
};
