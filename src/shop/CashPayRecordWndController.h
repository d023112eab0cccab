#pragma once
// The cash pay records: fetched (action 47) each time the window opens, at most 50 rows in
// the server's order, the goods named from the shop tables.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/WebShopActions.h"
#include "shop/CashPayRecordWnd.h"

class CashPayRecordWndController : public ZR_Singleton<CashPayRecordWndController>, public IMessageHandler {
 public:
  static constexpr int MAX_ROWS = 50;
  static constexpr const char* PRICE_FORMAT = "{0}Ks";
  static constexpr const char* DAILY_GIFT_FORMAT = "{0}Ks လက္ေဆာင္အိတ္";
  static constexpr const char* TIME_FORMAT = "yyyy.MM.dd HH:mm:ss";

  CashPayRecordWndController();

  // Opens the window and loads the records; callback (may be null) gets [false] on close.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void GetCashPayRecordsCallback(const GLOBAL::Params& Params);
  // Builds the rows of a reply; null data (a failure) shows the empty list.
  void Refresh(const WebResponse_GetCashPayRecordsData* data);

  // What an order bought, or nothing when the kind is unknown or its rows are missing.
  static std::optional<std::string> CashPayShopName(int cashPayType, int shopID, std::int64_t price);
  static std::string ThirdPayTypeName(int thirdPayType);

  GLOBAL::Callback mCallback;
  CashPayRecordWnd* mWindow = nullptr;
  CashPayRecordWndUpdateMsg mMsg;

 private:
  static CashPayRecordWndController* Self();
};
