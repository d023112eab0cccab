#pragma once
// The month-card window's controller: shows the card's daily rewards, its price and length or
// the days left, and buys it through the channel chooser and the cash payment flow. The
// payment flow books the purchase into the player data before this controller hears of it.

#include <cstdint>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "vip/MonthCardWndUpdateMsg.h"

class MonthCardWnd;

class MonthCardWndController : public ZR_Singleton<MonthCardWndController>, public IMessageHandler {
 public:
  static constexpr int PERCENT_TIPS_TYPE = 2;
  static constexpr std::int64_t MS_PER_DAY = 86400000;

  MonthCardWndController();

  // Opens the month-card window; the callback learns when the player closed it.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void OnClose();
  void HandleMessage(Message* msg) override;
  // While the month-card window shows: its activation state and remaining days again.
  virtual void Refresh();

  void OnBuy();
  void ThirdPayTypeChooseCallback(bool OK, int ThirdPayType, const GLOBAL::Params& Params);
  // The payment's answer: [ok, kind, shop id, rewards, channel].
  void OnBuyCashOrderCallback(const GLOBAL::Params& Params);
  void OnStartClose();

  // Whole days left of a card valid before validTime, at now (ms); 0 when not active.
  static int LessDays(bool active, std::int64_t validTime, std::int64_t now);

  GLOBAL::Callback mCallback;
  MonthCardWnd* mWindow = nullptr;
  MonthCardWndUpdateMsg mMsg;
};
