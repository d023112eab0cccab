#pragma once
// The Google Play product of a purchase: the kind of goods and its shop id lead to a pay id
// (through the kind's shop table), and the pay id's pay-base row names the product.

#include <memory>
#include <optional>
#include <string>

#include "platform/ECashPay.h"

class GooglePayProduct {
 public:
  // The rows the resolution reads. The default reads the shop and pay tables (GooglePayTables);
  // tests install their own.
  class Tables {
   public:
    virtual ~Tables() = default;
    // PayID of the shop row `shopID` of the kind's table (diamond, gift, cannon, charge-gift,
    // easy-upgrade, the four box gifts, gold and match-ticket tables).
    virtual std::optional<int> ShopRowPayID(ECashPay, int /*shopID*/) const { return std::nullopt; }
    // PayID of the month-card constant row.
    virtual std::optional<int> MonthCardPayID() const { return std::nullopt; }
    // GooglePayPurchasingID of the pay-base row `payID`.
    virtual std::optional<std::string> GooglePayPurchasingID(int /*payID*/) const { return std::nullopt; }
  };
  static const Tables& CurrentTables();
  // Installs the rows read from now on; null puts the table-backed default back.
  static void InstallTables(std::unique_ptr<Tables> tables);

  static constexpr int NOVICE_TASK_GIFT_PAY_ID = 701;
  static constexpr const char* DAILY_GIFT_PRODUCT_FORMAT = "dailygift_{0}";

  // The pay id of a purchase; empty when the kind's table has no row of the shop id.
  static std::optional<int> GetPayID(int eCashPay, int shopID);
  // The product id of a purchase; empty when it has none.
  static std::string GetProductID(int eCashPay, int shopID);
};
