#pragma once
// The controller of the unfinished-order window. The payment flow hands it the server's paid
// but uncollected orders before a new purchase; it lists those the player can still use and
// collects one per Get. Orders the per-kind rules refuse are neither listed nor collected and
// stay on the server's list.
//
// The callback of ShowWnd gets {true} at once when nothing is collectable (go on with the new
// purchase), and {false} when the shown window closes: at most one answer per ShowWnd.
//
// A collect may still be running when the window closes. Its answer then ends nothing more:
// a failure moves on to no other order and closes nothing; a success is booked and its popup
// shown (the server granted it), only the row mark of the closed window is left out.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/RewardItemBase.h"
#include "shop/CashPayResidualInfoBase.h"
#include "shop/CashPayResidualWnd.h"

class CashPayResidualWndController : public ZR_Singleton<CashPayResidualWndController>, public IMessageHandler {
 public:
  CashPayResidualWndController();

  virtual void ShowWnd(std::vector<CashPayResidualInfoBase> Records, GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;

  // Whether an order of that kind (ECashPay) and shop id can still be collected.
  static bool CheckOrderCanGet(int cashPay, int shopID);
  static bool CheckOrderCanGet_Diamond(int shopID);
  static bool CheckOrderCanGet_GiftShop(int shopID);
  static bool CheckOrderCanGet_CannonShop(int shopID);
  static bool CheckOrderCanGet_ChargeGift(int shopID);
  static bool CheckOrderCanGet_EasyUpGift(int shopID);
  static bool CheckOrderCanGet_MonthCard(int shopID);
  static bool CheckOrderCanGet_ColorBoxGift(int shopID);
  static bool CheckOrderCanGet_RoughBoxGift(int shopID);
  static bool CheckOrderCanGet_GemStoneBoxGift(int shopID);
  static bool CheckOrderCanGet_MagicHuntBoxGift(int shopID);
  static bool CheckOrderCanGet_Gold(int shopID);
  static bool CheckOrderCanGet_NoviceTaskGift(int shopID);
  static bool CheckOrderCanGet_DailyGift(int shopID);
  static bool CheckOrderCanGet_MatchTicket(int shopID);
  static bool CheckOrderCanGet_ColorBoxGift_A(int shopID);

  // Shows the rewards popup of a collected order the way the window selling its kind does.
  // A list too short for the six-item form (gift shop, novice task gift) or empty for the
  // cannon form goes to the list form with what came. Kinds without a form call back at once
  // with an empty list; a charge or box gift without its table row shows nothing.
  static void ShowCashPayRewardGetted(int cashPay, int thirdType, int shopID, std::vector<RewardItemBase> rewards,
                                      GLOBAL::Callback callback);

  GLOBAL::Callback mCallback;
  CashPayResidualWnd* mWindow = nullptr;
  CashPayResidualWndUpdateMsg mMsg;
  std::vector<CashPayResidualInfoBase> mRecords;
  std::string mGetOrderRewardOrderInfo;
  // Counts the window's openings and closings: a collect's answer belongs to the opening it
  // was sent in.
  std::uint64_t mOpening = 0;

 private:
  static bool Collectable(const CashPayResidualInfoBase& record);
  void Refresh();
  void OnGet();
  void OnClose();
  void GetOrderRewardCallback(const GLOBAL::Params& param, std::uint64_t opening, const std::string& orderInfo);
};
