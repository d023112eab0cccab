#pragma once
// The mall exchange window's controller.

#include <cstdint>
#include <optional>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebShopActions.h"

class ExchangeWndController : public ZR_Singleton<ExchangeWndController> {
 public:
  // Updates the exchange window's sheet red point while it is shown.
  virtual void RefreshSheetRedPoint() {}
  // While the exchange window is shown, refreshes its cost-exchange info.
  virtual void CostExchangeCountChange() {}
  // Drops the cached exchange configuration, fetches the mall goods, then the exchange
  // configuration (config 1), keeping each; {true} when both arrived, else {false} (the
  // sender shows its error). A session that ended on the way goes no further.
  virtual void GetMallGoodsInfo(GLOBAL::Callback callback);

  std::optional<WebResponse_GetMallGoodsInfoData> mMallGoodsInfo;
  std::optional<Http_ExchangeConfigs> mExchangeConfigs;

 private:
  static void GetExchangeConfig(std::uint64_t session, GLOBAL::Callback callback);
  static ExchangeWndController* Of(std::uint64_t session);
};
