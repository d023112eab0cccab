/*
 * Finds the pay id of an order from its kind and shop id. CashPayRowPayID picks the table for the
 * kind, and PayIDOf reads the row.
 */
#include "shop/CashPayRowPayID.h"

#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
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

// Works for any table manager with Instance() and GetItem() whose rows have a PayID. A missing row
// gives nullopt and not 0, so the caller can tell it from an id.
template <class Manager>
std::optional<int> PayIDOf(int shopID) {
  const auto* row = Manager::Instance().GetItem(shopID);
  if (!row) return std::nullopt;
  return row->PayID;
}

}  // namespace

std::optional<int> CashPayRowPayID(int cashPay, int shopID) {
  switch (cashPay) {
    case 1:
      return PayIDOf<ZR_ShopDiamondConfigManager>(shopID);
    case 2:
      return PayIDOf<ZR_ShopGiftConfigManager>(shopID);
    case 3:
      return PayIDOf<ZR_ShopCannonConfigManager>(shopID);
    case 4:
      return PayIDOf<ZR_ChargeGiftConfigManager>(shopID);
    case 5:
      return PayIDOf<ZR_EasyUpGiftConfigManager>(shopID);
    // The shop id is ignored here, since the single row is fetched with Const().
    case 6: {
      const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const();
      if (!row) return std::nullopt;
      return row->PayID;
    }
    case 7:
      return PayIDOf<ZR_ColorGiftConfigManager>(shopID);
    case 8:
      return PayIDOf<ZR_RoughGiftConfigManager>(shopID);
    case 9:
      return PayIDOf<ZR_GemStoneGiftConfigManager>(shopID);
    case 10:
      return PayIDOf<ZR_MagicHuntGiftConfigManager>(shopID);
    case 11:
      return PayIDOf<ZR_ShopGoldConfigManager>(shopID);
    case 12:
      // No lookup, so this kind gets an id whatever the shop id is.
      return ZR_PayBaseConfigManager::PAYID_NOVICETASKGIFT_ID;
    case 14:
      return PayIDOf<ZR_ShopMatchTicketConfigManager>(shopID);
    case 15:
      return PayIDOf<ZR_ColorGiftConfigManager_A>(shopID);
    // An unknown kind gives the same answer as a missing row.
    default:
      return std::nullopt;
  }
}
