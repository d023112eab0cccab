#pragma once
// The controller of MagicGoldExchangeSureWnd: shows one row, sends the exchange (1011 of
// exchange type 2) and books the reply in the player's data store.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/MagicGoldExchangeWnd.h"
#include "windows/Message.h"

class MagicGoldExchangeSureWndController : public ZR_Singleton<MagicGoldExchangeSureWndController>,
                                           public IMessageHandler {
 public:
  MagicGoldExchangeSureWndController();
  virtual void ShowWnd(int defaultID, GLOBAL::Callback callback);
  // While shown: runs the day-cross reset and shows magic gold, tokens and free exchanges.
  virtual void RefreshMyInfo();
  virtual void RefreshExchangeInfo(int exchangeID);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // kind 1 pays with free exchanges, 2 with tokens.
  void Exchange(int exchangeType, int exchangeID, int exchangeCount);
  void OnExchangeCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  MagicGoldExchangeSureWnd* mWindow = nullptr;
  MagicGoldExchangeSureWndUpdateMsg mMsg;

 private:
  void Close();
};
