#pragma once
// The controller of MagicGoldExchangeWnd: shows the list, refreshes the player's numbers while
// shown, and opens the confirmation for a card's row.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/MagicGoldExchangeWnd.h"
#include "windows/Message.h"

class MagicGoldExchangeWndController : public ZR_Singleton<MagicGoldExchangeWndController>, public IMessageHandler {
 public:
  MagicGoldExchangeWndController();
  virtual void ShowWnd(GLOBAL::Callback callback = nullptr);
  // While shown: runs the day-cross reset and shows magic gold, tokens and free exchanges.
  virtual void RefreshMyInfo();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // Opens the confirmation for a row when one unit's cost is held, else the tips popup;
  // onExchanged runs on the confirmation's {true}. Shared with the room window's ring.
  static void OpenExchangeSure(int exchangeID, GLOBAL::Callback onExchanged);

  GLOBAL::Callback mCallback;
  MagicGoldExchangeWnd* mWindow = nullptr;
  MagicGoldExchangeWndUpdateMsg mMsg;
};
