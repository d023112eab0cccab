#pragma once
// The shop window's controller: the payment-channel switches the shop reads to offer a
// channel. The package-control record sets all six at start-up.

#include "core/ZR_Singleton.h"

class ShopWndNewController : public ZR_Singleton<ShopWndNewController> {
 public:
  static bool WAVEPAY_OPEN;
  static bool CODAPAY_OPEN;
  static bool KBZPAY_OPEN;
  static bool BLUEPLANET_OPEN;
  static bool OKDOLLAR_OPEN;
  static bool GOOGLEPAY_OPEN;
};
