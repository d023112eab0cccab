#pragma once
// One line of the player's payment history: the unfinished-order fields and the order's
// state as the server reports it. Its Price is shown as it comes.

#include <cstdint>

#include "net/web/WebJson.h"

struct CashPayRecordsBase : WebRecord<CashPayRecordsBase> {
  std::int32_t PayType = 11;
  std::int32_t ShopID = 0;
  std::int32_t ThirdPayType = 1;
  WebText OrderInfo;
  std::int64_t Timestamp = 0;
  WebText ShopName;
  std::int64_t Price = 0;
  std::int32_t Status = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PayType", r.PayType)
        .Field("ShopID", r.ShopID)
        .Field("ThirdPayType", r.ThirdPayType)
        .Field("OrderInfo", r.OrderInfo)
        .Field("Timestamp", r.Timestamp)
        .Field("ShopName", r.ShopName)
        .Field("Price", r.Price)
        .Field("Status", r.Status);
  }
};
