#include "shop/ShopWndNewController.h"

#include "engine/Registry.h"

bool ShopWndNewController::WAVEPAY_OPEN = true;
bool ShopWndNewController::CODAPAY_OPEN = false;
bool ShopWndNewController::KBZPAY_OPEN = false;
bool ShopWndNewController::BLUEPLANET_OPEN = false;
bool ShopWndNewController::OKDOLLAR_OPEN = false;
bool ShopWndNewController::GOOGLEPAY_OPEN = true;

namespace {
[[maybe_unused]] const bool kShopSwitchesReset =
    (engine::Registry::AddReset("ShopWndNewController switches",
                                [] {
                                  ShopWndNewController::WAVEPAY_OPEN = true;
                                  ShopWndNewController::CODAPAY_OPEN = false;
                                  ShopWndNewController::KBZPAY_OPEN = false;
                                  ShopWndNewController::BLUEPLANET_OPEN = false;
                                  ShopWndNewController::OKDOLLAR_OPEN = false;
                                  ShopWndNewController::GOOGLEPAY_OPEN = true;
                                }),
     true);
}  // namespace
