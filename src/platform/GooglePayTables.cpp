/*
 * Answers the product lookup's questions from the configuration tables. Each query fetches a row
 * from its manager's shared instance and returns one column, or an empty optional when there is no
 * row; nothing is cached here.
 */
#include "platform/GooglePayTables.h"

#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"

namespace {

// Works for a manager whose Instance() offers GetItem(int) returning a pointer, with a PayID
// member on the row. A new shop table of that shape needs just a case in the switch below.
template <class Manager>
std::optional<int> PayIDOf(int shopID) {
  const auto* row = Manager::Instance().GetItem(shopID);
  if (!row) return std::nullopt;
  return row->PayID;
}

}  // namespace

std::optional<int> GooglePayTables::ShopRowPayID(ECashPay kind, int shopID) const {
  switch (kind) {
    case ECashPay::Diamond:
      return PayIDOf<ZR_ShopDiamondConfigManager>(shopID);
    case ECashPay::GiftShop:
      return PayIDOf<ZR_ShopGiftConfigManager>(shopID);
    case ECashPay::CannonShop:
      return PayIDOf<ZR_ShopCannonConfigManager>(shopID);
    case ECashPay::ChargeGift:
      return PayIDOf<ZR_ChargeGiftConfigManager>(shopID);
    case ECashPay::EasyUpGift:
      return PayIDOf<ZR_EasyUpGiftConfigManager>(shopID);
    case ECashPay::ColorBoxGift:
      return PayIDOf<ZR_ColorGiftConfigManager>(shopID);
    case ECashPay::RoughBoxGift:
      return PayIDOf<ZR_RoughGiftConfigManager>(shopID);
    case ECashPay::GemStoneBoxGift:
      return PayIDOf<ZR_GemStoneGiftConfigManager>(shopID);
    case ECashPay::MagicHuntBoxGift:
      return PayIDOf<ZR_MagicHuntGiftConfigManager>(shopID);
    case ECashPay::Gold:
      return PayIDOf<ZR_ShopGoldConfigManager>(shopID);
    case ECashPay::MatchTicket:
      return PayIDOf<ZR_ShopMatchTicketConfigManager>(shopID);
    // Reached by kinds without a shop table, such as MonthCard; GetPayID settles those itself and
    // doesn't ask here.
    default:
      return std::nullopt;
  }
}

std::optional<int> GooglePayTables::MonthCardPayID() const {
  // Const() takes no id, which is why the month card ignores the shop id.
  const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const();
  if (!row) return std::nullopt;
  return row->PayID;
}

std::optional<std::string> GooglePayTables::GooglePayPurchasingID(int payID) const {
  const ZR_PayBaseConfig* row = ZR_PayBaseConfigManager::Instance().GetItem(payID);
  if (!row) return std::nullopt;
  // Blank text in an existing row still counts as an answer, so GetProductID returns it and skips
  // the daily-gift fallback.
  return row->GooglePayPurchasingID;
}
