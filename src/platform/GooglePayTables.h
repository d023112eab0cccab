#pragma once
// The shop and pay tables behind Google Play purchases: each kind of goods reads the PayID of
// its table's row, and the pay-base table names the product.

#include "platform/GooglePayProduct.h"

class GooglePayTables : public GooglePayProduct::Tables {
 public:
  std::optional<int> ShopRowPayID(ECashPay kind, int shopID) const override;
  std::optional<int> MonthCardPayID() const override;
  std::optional<std::string> GooglePayPurchasingID(int payID) const override;
};
