#pragma once
// The exchange records: sheet 1 the player's own exchanges, sheet 2 the latest exchanges of
// all players, each fetched (page 1 of 100) when its sheet is shown. Records of goods missing
// from the mall catalogue are left out. Other players' phone numbers are never shown.

#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/WebShopActions.h"
#include "shop/ExchangeRecordWnd.h"

class ExchangeRecordWndController : public ZR_Singleton<ExchangeRecordWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int PAGE_INDEX = 1;
  static constexpr int PAGE_SIZE = 100;
  static constexpr int TEXT_STATU1 = 134;
  static constexpr int TEXT_STATU2 = 135;
  static constexpr int TEXT_STATU3 = 139;
  static constexpr int TEXT_USEINGAME = 140;
  static constexpr const char* TIME_FORMAT = "yyy-MM-dd HH:mm";

  ExchangeRecordWndController();

  // Opens the records on sheet 1 (the player's own) or 2 (all players'); callback (may be
  // null) runs, with an empty list, when the window closes.
  virtual void ShowWnd(int sheet, GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnSheet(int sheet);
  void OnClose();
  void RefreshSheet();
  void GetExchangeRecordCallback(const GLOBAL::Params& Params);
  void GetAllExchangeRecordCallback(const GLOBAL::Params& Params);
  void Refresh(const std::vector<WebMallExchangeRecordBase>* records, int sheet);

  GLOBAL::Callback mCallback;
  ExchangeRecordWnd* mWindow = nullptr;
  ExchangeRecordWndUpdateMsg mMsg;
  int mSheet = 0;

 private:
  static ExchangeRecordWndController* Self();
  void Answer(const GLOBAL::Params& Params, int sheet);
};
