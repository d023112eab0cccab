#pragma once
// The pearl exchange window's controller (message major 76): shows and closes the window and
// sends a row's exchange (a pearl ground exchange, 1011) through the common-logic path, booking
// what the reply says.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/PearlExchangeWnd.h"
#include "windows/Message.h"

class PearlExchangeWndController : public ZR_Singleton<PearlExchangeWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_TIME = 100;
  static constexpr int TEXT_NOT_ENOUGH = 3001;
  static constexpr int TIPS_TYPE = 1;

  PearlExchangeWndController();

  // Keeps the callback (null allowed; run on close), shows the window and plays "open2".
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Hides the window: no callback, no sound.
  virtual void HideWnd();
  // 0: the update message to the window; 2: OnClose; 3: OnExchange(arg1, arg2).
  void HandleMessage(Message* msg) override;
  // Hides the window, runs the kept callback with no parameters (it stays kept), plays "close1".
  void OnClose();
  // The row's exchange for the count: the tips popup when the items do not cover it, else the
  // request behind the waiting cover.
  void OnExchange(int exchangeID, int exchangeCount);
  void OnExchangeCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  PearlExchangeWnd* mWindow = nullptr;
  PearlExchangeWndUpdateMsg mMsg;
};
