#pragma once
// The cash-payment flow: every real-money purchase asks the web server for an order, sends
// the player to the order's payment page (the embedded web view, the system browser or
// Google Play), asks the server whether the order was paid, collects its rewards and answers
// the caller. A payment left unfinished asks the player whether to go on or give up.
//
// One purchase runs at a time; all state is static, and a new CashPay replaces the state of
// one still running (its caller is then never answered). The caller's callback gets
//   paid and collected: {true, int kind, int shop id, rewards, int channel}
//     - kind, shop id and channel as the server's reward reply gives them;
//     - rewards a std::shared_ptr<std::vector<RewardItemBase>>: the reply's own list, null
//       when the reply carries none;
//   given up:           {false}.
// The unfinished-order check answers {true} (go on with the new purchase) or {false} (stop:
// the check failed, or the unfinished-order window was shown and has closed).
//
// A purchase belongs to the user it was ordered for: a Google Play result or the close of a
// payment page that comes while another user is logged in (after a re-login on this device)
// is ignored like a result nobody awaits, so nothing of one account is checked, booked or
// consumed on another. The paid order stays on that user's unfinished list.
//
// A Google Play purchase is consumed only once the server confirmed the order as paid
// (error 0, status 2); otherwise it stays unconsumed, so that no paid purchase is finished
// on the Google side without its reward. Tokens are never logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebShopActions.h"
#include "platform/ECashPay.h"
#include "tables/EThirdPayType.h"

class CashPayDeal {
 public:
  static constexpr float WAITING_TIMEOUT = 1000;
  static constexpr int ORDER_STATUS_NOT_PAID = 1;
  static constexpr int ORDER_STATUS_PAID = 2;
  static constexpr int STRING_PAY_SUCCESS = 4002;
  static constexpr int PAY_SUCCESS_TIPS_TYPE = 2;

  using Rewards = std::shared_ptr<std::vector<RewardItemBase>>;

  // Starts a purchase; callback may be null. Returns at once.
  static void CashPay(ECashPay eCashPay, int shopID, GLOBAL::Callback callback, int thirdPayType);
  // Asks for paid but uncollected orders and lets the unfinished-order window collect them.
  static void CheckResidualInfo(GLOBAL::Callback callback);
  // Per-frame hook while playing: orders are looked up only on the flow's own events.
  static void Update() {}

  // --- the steps, each the callback of the one before ---
  static void CashOrderCallback(const GLOBAL::Params& param);
  static void GooglePayCallback(const GLOBAL::Params& param);
  static void WebView_ShowCashPayCallback(const GLOBAL::Params& param);
  static void SendCheckCashOrder();
  static void CheckCashOrderCallback(const GLOBAL::Params& param);
  static void SendGetCashOrderReward(const std::string& orderInfo);
  static void GetCashOrderRewardCallback(const GLOBAL::Params& param);
  static void PaySuccess(int payType, int shopID, Rewards rewards, int thirdPayType);
  static void PayFailed();
  static void PayFailedExitSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  static void PayFailedExitSecondSureCallback_CheckResidualInfoCallback(const GLOBAL::Params& param);
  static void CheckResidualInfoCallback(const GLOBAL::Params& param);

  // --- state of the running purchase (kept after it ends) ---
  static GLOBAL::Callback mCallback;
  static ECashPay mCashPay;
  static int mShopID;
  static int mThirdPayType;
  static WebResponse_CashOrderData mWebResponseCashOrderData;
  static WebResponse_CheckCashOrderData mWebResponseCheckCashOrderData;
  static bool mGetOrderFlag;  // a Google Play result is awaited
  static std::string mJXGooglePayToken;
  static GLOBAL::Callback mGetResidualInfoCallback;
  static std::uint32_t mUserID;  // the user the running purchase was ordered for

 private:
  static void Answer(const GLOBAL::Callback& callback, const GLOBAL::Params& params);
  // Whether the user the purchase was ordered for is the one logged in now.
  static bool OrderedUserLoggedIn();
};
