#pragma once
// The relief-payment window's controller. Only what the seats open is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class ReliefPaymentWndController : public ZR_Singleton<ReliefPaymentWndController> {
 public:
  virtual void ShowWnd(GLOBAL::Callback /*callback*/) {}
};
