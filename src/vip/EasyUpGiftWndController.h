#pragma once
// The easy-upgrade gift's controller: offers a gift that raises the classic cannon level to
// its CannonLv while the level is below it, and buys it through the channel chooser.
// The opener's callback gets [false] when nothing is bought and [true] after a purchase,
// once its rewards popup closes.

#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/RewardItemBase.h"
#include "vip/EasyUpGiftWndUpdateMsg.h"

class EasyUpGiftWnd;

class EasyUpGiftWndController : public ZR_Singleton<EasyUpGiftWndController>, public IMessageHandler {
 public:
  EasyUpGiftWndController();

  // Always hides first; shows the gift when its row exists and the classic cannon level is
  // below its CannonLv, else the callback gets [false] at once.
  virtual void ShowWnd(int easyGiftID, GLOBAL::Callback callback);
  void HideWnd();
  void OnClose();
  void HandleMessage(Message* msg) override;

  // Shows style index (clamped to 0 ... 5).
  void RefreshShowTypes(int index);
  void OnOK();
  // Closing without a purchase: [false] to the callback, "close1" always.
  void OnStartClose();
  // The payment's answer: [ok, kind, shop id, rewards, channel].
  void OnCashPayCallback(const GLOBAL::Params& Params);
  // After the rewards popup of a purchase.
  void OnGiftGotCallback();

  // A list of more than two whose last entry is gold gets that entry in second place.
  static std::vector<RewardItemBase> GoldSecond(std::vector<RewardItemBase> rewards);

  GLOBAL::Callback mCallback;
  EasyUpGiftWnd* mWindow = nullptr;
  EasyUpGiftWndUpdateMsg mMsg;
  int mEasyGiftID = 0;
};
