/*
 * Loads the payment records when the window opens and turns the reply into display rows. ShowWnd
 * shows the window and sends the request; the reply passes through GetCashPayRecordsCallback to
 * Refresh, which fills the reused message mMsg and gives it to HandleMessage, and so to the
 * window. Closing runs the other way: the window's BUTTON_CLOSE message reaches OnClose, which
 * answers the caller and hides the window.
 */
#include "shop/CashPayRecordWndController.h"

#include <utility>

#include "net/web/WebReplyRecord.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "shop/CashPayRecordsBase.h"
#include "shop/CashPayRowPayID.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::CashPayRecordWnd);


}  // namespace

CashPayRecordWndController::CashPayRecordWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &CashPayRecordWnd::Instance();
}

// Looks the controller up without creating it, so a reply that comes when no instance exists is
// dropped.
CashPayRecordWndController* CashPayRecordWndController::Self() {
  return HasInstance() ? &Instance() : nullptr;
}

void CashPayRecordWndController::ShowWnd(GLOBAL::Callback callback) {
  // One callback is held at a time: a second ShowWnd replaces the first one's, which is then not
  // called.
  mCallback = std::move(callback);
  // The window must be shown before the request is sent, since Refresh ignores a reply that finds
  // it closed.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // No waiting window: the window's own cover hides the list until the answer.
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetCashPayRecords(),
      [](const GLOBAL::Params& Params) {
        if (CashPayRecordWndController* self = Self()) self->GetCashPayRecordsCallback(Params);
      },
      true);
}

// Hides without answering the caller; the callback is called from OnClose.
void CashPayRecordWndController::HideWnd() { mWindow->Hide(); }

void CashPayRecordWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case CashPayRecordWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void CashPayRecordWndController::OnClose() {
  if (mCallback) mCallback(GLOBAL::Params{false});
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void CashPayRecordWndController::GetCashPayRecordsCallback(const GLOBAL::Params& Params) {
  // A transport failure or a server error (the sender has shown it) lists nothing.
  std::optional<WebResponse_GetCashPayRecordsData> data =
      WebReplyRecord::Read<WebResponse_GetCashPayRecordsData>(Params);
  Refresh(data ? &*data : nullptr);
}

void CashPayRecordWndController::Refresh(const WebResponse_GetCashPayRecordsData* data) {
  // An answer after the window closed changes nothing.
  if (!mWindow->isShow()) return;
  // mMsg still holds the last reply, so its flag and count are reset first. The vector is not
  // cleared; its entries are overwritten in place.
  mMsg.update = false;
  mMsg.mOrderInfosCount = 0;
  int n = 0;
  if (data) {
    for (const WebJson& json : data->Records) {
      // n counts rows kept, not entries read, so skipped entries neither use up the limit nor
      // leave gaps: with 60 records of which the 2nd and 5th are unreadable, the 50 rows are full
      // after the 52nd.
      if (n >= MAX_ROWS) break;
      if (json.is_null()) continue;
      CashPayRecordsBase record;
      if (!record.FromJson(json)) continue;  // an unreadable entry takes no row
      // Row n is either left from an earlier reply or appended now. Each field is assigned below,
      // so nothing of the earlier order remains; a field added to OrderInfo must be set here too.
      if (static_cast<int>(mMsg.mOrderInfos.size()) <= n) mMsg.mOrderInfos.emplace_back();
      CashPayRecordWndUpdateMsg::OrderInfo& info = mMsg.mOrderInfos[n];
      info.mIndex = n;
      info.mOrder = record.OrderInfo.value_or(std::string());
      info.mName = CashPayShopName(record.PayType, record.ShopID, record.Price).value_or(std::string());
      info.mPayType = ThirdPayTypeName(record.ThirdPayType);
      // The price is passed on undivided, while the unfinished-order window divides its own by
      // 100.
      info.mPrice = engine::StringFormat::Format(PRICE_FORMAT, {GLOBAL::NumToShowString(record.Price)});
      info.mTime = GLOBAL::ToServerTime(record.Timestamp).ToString(TIME_FORMAT);
      info.mStatu = record.Status;
      ++n;
    }
  }
  mMsg.update = true;
  mMsg.mOrderInfosCount = n;
  // The window is given the address of this member, not of a local message, so the data still
  // exists if the window reads it later.
  HandleMessage(&mMsg);
}

std::optional<std::string> CashPayRecordWndController::CashPayShopName(int cashPayType, int shopID,
                                                                       std::int64_t price) {
  // Kind 13 is named from the price alone, and shopID plays no part. Other kinds take two lookups:
  // kind and shop id give a pay id, and that row of the base table gives the name.
  if (cashPayType == 13)
    return engine::StringFormat::Format(DAILY_GIFT_FORMAT, {GLOBAL::NumToShowString(price)});
  std::optional<int> payID = CashPayRowPayID(cashPayType, shopID);
  if (!payID) return std::nullopt;
  const ZR_PayBaseConfig* pay = ZR_PayBaseConfigManager::Instance().GetItem(*payID);
  if (!pay) return std::nullopt;
  return pay->RecordName;
}

std::string CashPayRecordWndController::ThirdPayTypeName(int thirdPayType) {
  switch (thirdPayType) {
    case 1:
      return "WaveMoney";
    case 2:
    case 4:
      return "SMS";
    case 5:
      return "OKDollar";
    case 6:
      return "GooglePay";
    // Channel 3 has no case of its own and lands here, as does any number not listed.
    default:
      return "KBZPay";
  }
}
