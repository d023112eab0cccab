/*
 * Resolves a purchase in two steps, kind and shop id to pay id, then pay id to product id, reading
 * through one replaceable Tables object.
 */
#include "platform/GooglePayProduct.h"

#include <utility>

#include "platform/GooglePayTables.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"

namespace {

// Created on first use, so static initialisers elsewhere can call it in any order.
std::unique_ptr<GooglePayProduct::Tables>& Slot() {
  static std::unique_ptr<GooglePayProduct::Tables> tables = std::make_unique<GooglePayTables>();
  return tables;
}

// The comma expression exists to run the registration during static initialisation.
[[maybe_unused]] const bool kTablesReset =
    (engine::Registry::AddReset("GooglePayProduct", [] { GooglePayProduct::InstallTables(nullptr); }), true);

}  // namespace

const GooglePayProduct::Tables& GooglePayProduct::CurrentTables() { return *Slot(); }

void GooglePayProduct::InstallTables(std::unique_ptr<Tables> tables) {
  // The slot is never left null, but the old object is destroyed, so don't keep a CurrentTables
  // reference across this call.
  Slot() = tables ? std::move(tables) : std::make_unique<GooglePayTables>();
}

std::optional<int> GooglePayProduct::GetPayID(int eCashPay, int shopID) {
  const Tables& t = CurrentTables();
  switch (static_cast<ECashPay>(eCashPay)) {
    case ECashPay::Diamond:
    case ECashPay::GiftShop:
    case ECashPay::CannonShop:
    case ECashPay::ChargeGift:
    case ECashPay::EasyUpGift:
    case ECashPay::ColorBoxGift:
    case ECashPay::RoughBoxGift:
    case ECashPay::GemStoneBoxGift:
    case ECashPay::MagicHuntBoxGift:
    case ECashPay::Gold:
    case ECashPay::MatchTicket:
      return t.ShopRowPayID(static_cast<ECashPay>(eCashPay), shopID);
    case ECashPay::MonthCard:  // one month card, whatever the shop id
      return t.MonthCardPayID();
    case ECashPay::NoviceTaskGift:
      return NOVICE_TASK_GIFT_PAY_ID;
    default:  // DailyGift, Color_A_BoxGift and unknown kinds
      // Zero rather than empty, so GetProductID carries on and a daily gift can reach its
      // fallback.
      return 0;
  }
}

std::string GooglePayProduct::GetProductID(int eCashPay, int shopID) {
  std::optional<int> payID = GetPayID(eCashPay, shopID);
  if (!payID) return {};
  if (auto product = CurrentTables().GooglePayPurchasingID(*payID)) return *product;
  // Shop id 3 gives "dailygift_3", unless a pay-base row 0 answered first.
  if (static_cast<ECashPay>(eCashPay) == ECashPay::DailyGift)
    return engine::StringFormat::Format(DAILY_GIFT_PRODUCT_FORMAT, shopID);
  return {};
}
