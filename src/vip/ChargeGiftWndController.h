#pragma once
// The charge gift packs' controller: offers the one pack after the last bought (GiftID =
// iBuyedID + 1) or, in novice-task-gift mode, the fixed pack that finishes every novice task,
// and buys it through the channel chooser. The opener's callback gets [false] when nothing is
// offered or the window closes unbought, and [true] after a purchase once its rewards popup
// closes (in novice-task-gift mode at once, the callback then being dropped).

#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"
#include "vip/ChargeGiftWndUpdateMsg.h"
#include "windows/Message.h"

class ChargeGiftWnd;
struct ZR_ChargeGiftConfig;

class ChargeGiftWndController : public ZR_Singleton<ChargeGiftWndController>, public IMessageHandler {
 public:
  static constexpr int PERCENT_TIPS_TYPE = 1;
  static constexpr int NOVICE_TASK_GIFT_SHOP_ID = 1;

  ChargeGiftWndController();

  // Opens the next charge gift pack; without one it calls back at once with [false].
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Opens the novice-task gift.
  virtual void ShowWndForNoviceTaskGift(GLOBAL::Callback callback);
  void RefreshShowTypes(int index);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  // The callback gets [flag], else "close1" plays; the window hides; the callback stays.
  void OnStartClose(bool flag);
  void OnOK();
  // The payment's answer: [ok, kind, shop id, rewards, channel].
  void OnCashPayCallback(const GLOBAL::Params& Params);

  // A list of more than two whose last entry is gold gets that entry in second place.
  static std::vector<RewardItemBase> PackOrder(std::vector<RewardItemBase> rewards);
  // In a list of three or more, the first gold entry after an earlier gold one goes second.
  static std::vector<RewardItemBase> NoviceGiftOrder(std::vector<RewardItemBase> rewards);

  GLOBAL::Callback mCallback;
  ChargeGiftWnd* mWindow = nullptr;
  ChargeGiftWndUpdateMsg mMsg;
  const ZR_ChargeGiftConfig* mChargeGiftConfig = nullptr;
  int mGiftID = 0;  // the offered row's GiftID (the row itself may go with a table reload)
  bool mNoviceTaskGiftFlag = false;

 private:
  // Whether what the window offers can still be bought.
  bool OfferBuyable() const;
};
