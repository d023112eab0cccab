#pragma once
// One order the server lists as paid but not collected (JSON keys are the member names).

#include <cstdint>

#include "net/web/WebJson.h"

struct CashPayResidualInfoBase : WebRecord<CashPayResidualInfoBase> {
  std::int32_t PayType = 11;      // ECashPay; Gold when the reply omits it
  std::int32_t ShopID = 0;
  std::int32_t ThirdPayType = 1;  // EThirdPayType; WavePay when omitted
  WebText OrderInfo;              // the server's opaque order id, sent back to collect it
  std::int64_t Timestamp = 0;     // ms since 1970-01-01 UTC
  WebText ShopName;               // the server's display name (the client builds its own)
  std::int64_t Price = 0;         // hundredths of the currency unit

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PayType", r.PayType)
        .Field("ShopID", r.ShopID)
        .Field("ThirdPayType", r.ThirdPayType)
        .Field("OrderInfo", r.OrderInfo)
        .Field("Timestamp", r.Timestamp)
        .Field("ShopName", r.ShopName)
        .Field("Price", r.Price);
  }
};
