#pragma once
// The activity window's controller: opens the window on its sheet, closes it with the
// opener's callback, and exchanges a redeem code for its rewards (GetRedeemCodeReward).

#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "tasks/ActivityWnd.h"
#include "windows/Message.h"

class ActivityWndController : public ZR_Singleton<ActivityWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int TEXT_CODE_INVALID = 95;
  static constexpr int CODE_TIPS_TYPE = 1;

  ActivityWndController();

  // Opens the window on a sheet.
  virtual void ShowWnd(int sheet, GLOBAL::Callback callback);
  void HideWnd();
  void RefreshSheetPanels() {}
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnSheet(ActivityWnd::SheetType sheetType);
  void OnExchangePanelExchange(const std::string& code);
  void OnExchangePanelExchangeCallback(const GLOBAL::Params& Params);
  void ShowItemGettedCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  ActivityWnd* mWindow = nullptr;
  ActivityWnd::SheetType mSheetType = ActivityWnd::SheetType::Sheet1;
};
