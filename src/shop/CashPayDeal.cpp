/*
 * Takes one purchase from order to reward as a chain of callbacks that hand over through static
 * fields. CashPay requests an order; the player pays in the browser, through Google Play or on a
 * web view page; the order is then checked, its reward fetched and the caller answered with true.
 * A failed step goes to PayFailed, which lets the player give up, answering false, or go on. Going
 * on first looks for unfinished orders and may then start the same purchase again. That lookup
 * keeps its own callback, apart from the purchase's.
 */
#include "shop/CashPayDeal.h"

#include <any>
#include <utility>

#include "foundation/GameEntry.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/DeviceServices.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "grounds/GroundShowWndController.h"
#include "net/web/EActionID.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayResidualInfoBase.h"
#include "shop/CashPayResidualWndController.h"
#include "shop/PayCancelSureWnd.h"

// The callbacks receive only their own params, so what a later step needs from an earlier one has
// to lie in these fields until then.
GLOBAL::Callback CashPayDeal::mCallback;
ECashPay CashPayDeal::mCashPay = static_cast<ECashPay>(0);
int CashPayDeal::mShopID = 0;
int CashPayDeal::mThirdPayType = 0;
WebResponse_CashOrderData CashPayDeal::mWebResponseCashOrderData;
WebResponse_CheckCashOrderData CashPayDeal::mWebResponseCheckCashOrderData;
bool CashPayDeal::mGetOrderFlag = false;
std::string CashPayDeal::mJXGooglePayToken;
GLOBAL::Callback CashPayDeal::mGetResidualInfoCallback;
std::uint32_t CashPayDeal::mUserID = 0;

namespace {

// The comma expression registers the reset during static initialisation; the bool itself carries
// nothing. A static field added to the class needs a line in this lambda too, or it keeps its
// value across a reset.
[[maybe_unused]] const bool kCashPayDealReset =
    (engine::Registry::AddReset("CashPayDeal",
                                [] {
                                  CashPayDeal::mCallback = nullptr;
                                  CashPayDeal::mCashPay = static_cast<ECashPay>(0);
                                  CashPayDeal::mShopID = 0;
                                  CashPayDeal::mThirdPayType = 0;
                                  CashPayDeal::mWebResponseCashOrderData = WebResponse_CashOrderData();
                                  CashPayDeal::mWebResponseCheckCashOrderData = WebResponse_CheckCashOrderData();
                                  CashPayDeal::mGetOrderFlag = false;
                                  CashPayDeal::mJXGooglePayToken.clear();
                                  CashPayDeal::mGetResidualInfoCallback = nullptr;
                                  CashPayDeal::mUserID = 0;
                                }),
     true);

// The reply of a good answer (transport ok, error code 0); nullopt otherwise.
std::optional<std::string> GoodData(const GLOBAL::Params& param) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(param);
  if (!reply || reply->ErrorCode != 0) return std::nullopt;
  return reply->Data;
}

// A reply record parsed from a good answer's data; missing or unreadable data counts as a
// reply that is not good.
template <class T>
std::optional<T> ParseGood(const GLOBAL::Params& param) {
  std::optional<std::string> data = GoodData(param);
  // Empty data fails here, unlike in CheckResidualInfoCallback, where it means that there are no
  // records.
  if (!data || data->empty()) return std::nullopt;
  return WebParse<T>(*data);
}

// The pointer form of any_cast returns null on a wrong type and does not throw, so a short list
// and an unexpected type look the same to the caller.
const std::string* StringAt(const GLOBAL::Params& param, std::size_t index) {
  return index < param.size() ? std::any_cast<std::string>(&param[index]) : nullptr;
}

void CloseWebView() {
  if (GameEntry* main = GameEntry::Instance()) main->WebView_Close();
}

void ShowWaiting() { WaitingWndController::Instance().ShowWnd(CashPayDeal::WAITING_TIMEOUT, true, nullptr); }
void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

bool PaysInBrowser(int channel) {
  return channel == static_cast<int>(EThirdPayType::KBZPay) || channel == static_cast<int>(EThirdPayType::BluePlanet) ||
         channel == static_cast<int>(EThirdPayType::OKDollar);
}
bool PaysWithGoogle(int channel) { return channel == static_cast<int>(EThirdPayType::GooglePay); }

}  // namespace

// The reference may be mCallback itself, which a nested CashPay overwrites while the call is still
// running; the copy outlives that. An empty callback is skipped.
void CashPayDeal::Answer(const GLOBAL::Callback& callback, const GLOBAL::Params& params) {
  GLOBAL::Callback copy = callback;  // the callback may start the next purchase
  if (copy) copy(params);
}

// Compares the user who placed the order with the one logged in now.
bool CashPayDeal::OrderedUserLoggedIn() { return PlayerDataGLOBAL::UserID() == mUserID; }

// --- a purchase ---

void CashPayDeal::CashPay(ECashPay eCashPay, int shopID, GLOBAL::Callback callback, int thirdPayType) {
  SoundManager::Instance().PlayWndSound_Open5();
  ShowWaiting();
  // Until the new order reaches the Google Play step, a late result of an earlier purchase is
  // dropped by this flag.
  mGetOrderFlag = false;
  mCashPay = eCashPay;
  mShopID = shopID;
  mCallback = std::move(callback);
  mThirdPayType = thirdPayType;
  mUserID = PlayerDataGLOBAL::UserID();
  WebGLOBAL::SendActionInLogined(WebRequest_CashOrder(static_cast<int>(eCashPay), shopID, thirdPayType),
                                 CashOrderCallback, true);
}

void CashPayDeal::CashOrderCallback(const GLOBAL::Params& param) {
  std::optional<WebResponse_CashOrderData> order = ParseGood<WebResponse_CashOrderData>(param);
  if (!order) {
    PayFailed();
    return;
  }
  mWebResponseCashOrderData = std::move(*order);
  GameEntry* main = GameEntry::Instance();
  if (!main) {
    PayFailed();
    return;
  }
  if (PaysInBrowser(mThirdPayType)) {
    // The player pays in the browser; closing the empty view starts the check.
    main->WebView_ShowCashPay(std::string(), WebView_ShowCashPayCallback);
    engine::DeviceServices::OpenURL(mWebResponseCashOrderData.PayURL);
  } else if (PaysWithGoogle(mThirdPayType)) {
    // Raised before the call, so a result that arrives at once is already accepted.
    mGetOrderFlag = true;
    main->JX_GooglePay_PayItem(static_cast<int>(mCashPay), mShopID, mWebResponseCashOrderData.CheckToken,
                               GooglePayCallback);
  } else {
    // The remaining channels pay on a page inside the game; closing it leads to the same check as
    // the browser way.
    main->WebView_ShowCashPay(mWebResponseCashOrderData.PayURL, WebView_ShowCashPayCallback);
  }
}

void CashPayDeal::WebView_ShowCashPayCallback(const GLOBAL::Params&) {
  // A page left over from another user's login: its order is not this user's to check.
  if (!OrderedUserLoggedIn()) return;
  SendCheckCashOrder();
}

void CashPayDeal::GooglePayCallback(const GLOBAL::Params& param) {
  if (!mGetOrderFlag) return;  // only the first result of an awaited purchase counts
  if (!OrderedUserLoggedIn()) return;  // bought by a user who is no longer logged in
  mGetOrderFlag = false;
  // Slot 0 holds the success flag, slot 3 the order id and slot 5 the purchase token. A missing or
  // wrongly typed one counts as a failed payment.
  const bool* ok = param.empty() ? nullptr : std::any_cast<bool>(&param[0]);
  const std::string* orderId = StringAt(param, 3);
  const std::string* token = StringAt(param, 5);
  if (!ok || !*ok || !orderId || !token) {
    PayFailed();
    return;
  }
  mJXGooglePayToken = *token;
  // Order id "A1" and token "T9" give "A1|T9". It replaces the token that came with the order, so
  // SendCheckCashOrder can serve each channel unchanged.
  mWebResponseCashOrderData.CheckToken = engine::StringFormat::Format("{0}|{1}", *orderId, *token);
  SendCheckCashOrder();
}

void CashPayDeal::SendCheckCashOrder() {
  WebGLOBAL::SendActionInLogined(WebRequest_CheckCashOrder(mWebResponseCashOrderData.CheckToken),
                                 CheckCashOrderCallback, true);
}

void CashPayDeal::CheckCashOrderCallback(const GLOBAL::Params& param) {
  std::optional<WebResponse_CheckCashOrderData> check = ParseGood<WebResponse_CheckCashOrderData>(param);
  if (!check) {
    PayFailed();  // transport failure, an error code, or no readable answer
    return;
  }
  mWebResponseCheckCashOrderData = std::move(*check);
  if (mWebResponseCheckCashOrderData.OrderStatus != ORDER_STATUS_PAID) {
    // Not paid, or a state the client has no step for: the player is asked, and going on
    // offers the order through the unfinished-order list once the server lists it as paid.
    PayFailed();
    return;
  }
  SendGetCashOrderReward(mWebResponseCheckCashOrderData.OrderInfo);
  CloseWebView();
  // The server holds the paid order now: the Google Play purchase may be finished.
  if (PaysWithGoogle(mThirdPayType) && !mJXGooglePayToken.empty()) {
    // The failing paths above have returned by now, so an order not confirmed as paid leaves its
    // purchase unconsumed.
    if (GameEntry* main = GameEntry::Instance())
      main->JX_GooglePay_PayConsume(static_cast<int>(mCashPay), mShopID, mJXGooglePayToken);
  }
}

void CashPayDeal::SendGetCashOrderReward(const std::string& orderInfo) {
  WebRequest_GetCashOrderReward request{WebText(orderInfo)};
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(EActionID::GetCashOrderReward), request, request.Data,
                             GetCashOrderRewardCallback);
}

void CashPayDeal::GetCashOrderRewardCallback(const GLOBAL::Params& param) {
  std::optional<std::string> data = GoodData(param);
  std::optional<WebJson> json = data && !data->empty() ? WebParseJson(*data) : std::nullopt;
  auto reward = std::make_shared<WebResponse_GetCashOrderRewardData>();
  if (!json || !reward->FromJson(*json)) {
    PayFailed();
    return;
  }
  // Comes before PaySuccess, so the caller's callback runs after the player's data has handled the
  // reward.
  PlayerDataGLOBAL::GetCashPayRewardSuccess(reward.get());
  // The reply's own list, null when the reply carries none.
  const WebJson* list = json->is_object() ? WebJsonReader::FindMember(*json, "Rewards") : nullptr;
  // The aliasing constructor points at the list but shares ownership of the whole reply, which
  // therefore lives as long as the list is held.
  Rewards rewards = list && !list->is_null() ? Rewards(reward, &reward->Rewards) : nullptr;
  PaySuccess(reward->PayType, reward->ShopID, std::move(rewards), reward->ThirdPayType);
}

void CashPayDeal::PaySuccess(int payType, int shopID, Rewards rewards, int thirdPayType) {
  // The values come from the reply, not from the stored request. A failure answer holds only the
  // false in slot 0, so a receiver must test that slot before reading further.
  Answer(mCallback, GLOBAL::Params{true, payType, shopID, std::move(rewards), thirdPayType});
  HideWaiting();
  CloseWebView();
  GroundShowWndController::Instance().RefreshRightInfo();
  RoleInfoTipsWndController::Instance().ShowWnd(PAY_SUCCESS_TIPS_TYPE, STRING_PAY_SUCCESS);
}

// --- giving up and going on ---

void CashPayDeal::PayFailed() {
  // The caller is not answered yet and the waiting cover is left alone; both wait for the player's
  // choice.
  CloseWebView();
  PayCancelSureWndController::Instance().ShowWnd(PayFailedExitSecondSureCallback,
                                                 std::make_shared<GLOBAL::Params>());
}

void CashPayDeal::PayFailedExitSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params>) {
  if (OK) {
    CloseWebView();
    // Only the lookup's callback is replaced here; mCallback stays, ready for a retry or a final
    // false.
    CheckResidualInfo(PayFailedExitSecondSureCallback_CheckResidualInfoCallback);
    return;
  }
  Answer(mCallback, GLOBAL::Params{false});
  HideWaiting();
  CloseWebView();
}

void CashPayDeal::PayFailedExitSecondSureCallback_CheckResidualInfoCallback(const GLOBAL::Params& param) {
  HideWaiting();
  const bool* goOn = param.empty() ? nullptr : std::any_cast<bool>(&param[0]);
  if (goOn && *goOn) {
    // The arguments are passed by value, so mCallback is copied before CashPay assigns the field
    // again.
    CashPay(mCashPay, mShopID, mCallback, mThirdPayType);  // a new order, same caller
    return;
  }
  Answer(mCallback, GLOBAL::Params{false});
}

// --- the unfinished-order check ---

void CashPayDeal::CheckResidualInfo(GLOBAL::Callback callback) {
  mGetResidualInfoCallback = std::move(callback);
  ShowWaiting();
  WebGLOBAL::SendActionInLogined(WebRequest_GetCashPayResidualInfo(), CheckResidualInfoCallback, true);
}

void CashPayDeal::CheckResidualInfoCallback(const GLOBAL::Params& param) {
  HideWaiting();
  std::optional<std::string> data = GoodData(param);
  if (!data) {
    // False means that the lookup failed, not that orders were found; after PayFailed it ends the
    // purchase.
    Answer(mGetResidualInfoCallback, GLOBAL::Params{false});
    return;
  }
  std::vector<CashPayResidualInfoBase> records;
  if (!data->empty()) {
    std::optional<WebResponse_GetCashPayResidualInfoData> reply =
        WebParse<WebResponse_GetCashPayResidualInfoData>(*data);
    bool readable = reply.has_value();
    if (reply) {
      for (const WebJson& j : reply->Records) {
        if (j.is_null()) continue;  // a null record is skipped, not a broken reply
        CashPayResidualInfoBase record;
        if (!record.FromJson(j)) {
          // One unreadable record rejects the whole reply: with three records and a broken second,
          // none is shown and the answer is false.
          readable = false;
          break;
        }
        records.push_back(std::move(record));
      }
    }
    if (!readable) {
      Answer(mGetResidualInfoCallback, GLOBAL::Params{false});
      return;
    }
  }
  if (records.empty()) {
    // True means that nothing is unfinished; after PayFailed this places a new order at once.
    Answer(mGetResidualInfoCallback, GLOBAL::Params{true});
    return;
  }
  // With records to show, no answer is given here; the callback goes to the window along with
  // them.
  CashPayResidualWndController::Instance().ShowWnd(std::move(records), mGetResidualInfoCallback);
}
