#pragma once
// The shop window's controller: the payment-channel switches the shop reads to offer a
// channel. The package-control record sets all six at start-up.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "shop/ShopWndNew.h"

class ShopWndNewController : public ZR_Singleton<ShopWndNewController> {
 public:
  static bool WAVEPAY_OPEN;
  static bool CODAPAY_OPEN;
  static bool KBZPAY_OPEN;
  static bool BLUEPLANET_OPEN;
  static bool OKDOLLAR_OPEN;
  static bool GOOGLEPAY_OPEN;

  // Refreshes the shop window's header (VIP level and experience, currencies).
  virtual void RefreshBase() {}
  // Opens the shop on a sheet; the callback learns when the player closed it.
  virtual void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) {
    (void)shopType;
    (void)callback;
  }
  // While the shop shows its cannon sheet, selects the row that sells the cannon type.
  virtual void SelectCannon(int cannonType) { (void)cannonType; }
};
