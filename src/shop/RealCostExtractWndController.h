#pragma once
// The phone-credit top-up: a goods whose reward is phone credit is exchanged with the phone
// number the player types, after a format check and a confirmation. The opener's callback
// runs, with an empty list, whenever the window closes (button, failed recheck or success);
// HideWnd closes without it.

#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "shop/RealCostExtractWnd.h"

class RealCostExtractWndController : public ZR_Singleton<RealCostExtractWndController>,
                                     public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int TEXT_NO_PHONE = 123;
  static constexpr int TEXT_DONE = 124;
  static constexpr int TEXT_SURE = 126;
  static constexpr int TEXT_BAD_PHONE = 2024;

  RealCostExtractWndController();

  // Opens the top-up of goods exchangeID; callback (may be null) runs whenever it closes.
  virtual void ShowWnd(int exchangeID, GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnClose();
  void OnOk(const std::string& phone);
  void OnOkSecondSureCallback(const std::string& phone);
  void MallExchangeCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  RealCostExtractWnd* mWindow = nullptr;
  RealCostExtractWndUpdateMsg mMsg;
  int mExchangeID = 0;
};
