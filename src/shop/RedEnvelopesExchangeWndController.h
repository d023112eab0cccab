#pragma once
// The red-envelope exchange: lists the mall goods priced in red envelopes and exchanges one
// (game rewards after a confirmation, phone credit through the top-up form, a physical good
// through the delivery form). The goods data belongs to ExchangeWndController; every
// opening reloads it and the window shows only after the load succeeded.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "shop/RedEnvelopesExchangeWnd.h"

class RedEnvelopesExchangeWndController : public ZR_Singleton<RedEnvelopesExchangeWndController>,
                                          public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int ITEM_COST = 3;
  static constexpr int ITEM_RED_ENVELOPE = 4;
  static constexpr int TEXT_EXCHANGE_SURE = 137;
  static constexpr int TEXT_NOT_ENOUGH = 138;
  static constexpr int TEXT_VIP_LIMIT = 700;
  static constexpr int TEXT_LESS_COUNT = 705;

  RedEnvelopesExchangeWndController();

  // Loads the goods and shows the window on success; callback (may be null) runs, with an
  // empty list, when the window is closed.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnClose();
  void OnItem(int exchangeID);
  void RefreshBase();
  void RefreshItems(bool posReset);
  void GetMallGoodsInfoCallbackForShow(const GLOBAL::Params& Params);
  void OnItemSecondSureCallback(bool OK, const GLOBAL::Params& Params);
  void MallExchangeCallback(const GLOBAL::Params& Params);
  void RealCostExtractCallback(const GLOBAL::Params& Params);
  void GetMallGoodsInfoCallbackForMallExchange(const GLOBAL::Params& Params);
  void GetShopSystemDataCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  RedEnvelopesExchangeWnd* mWindow = nullptr;
  RedEnvelopesExchangeWndUpdateMsg mMsg;

 private:
  static RedEnvelopesExchangeWndController* Self();
  void Reload();
};
