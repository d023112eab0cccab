/*
 * Fetches the records of the chosen sheet and turns them into display rows. ShowWnd and OnSheet
 * set mSheet and call RefreshSheet, which blanks the window and starts the web request; the reply
 * runs through Answer to Refresh, which fills mMsg and passes it to the window by way of
 * HandleMessage. Clicks from the window arrive in that same method. Since one mMsg serves both
 * kinds of update, RefreshSheet and Refresh set both update flags anew.
 */
#include "shop/ExchangeRecordWndController.h"

#include <string>
#include <utility>

#include "net/web/WebReplyRecord.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "shop/ExchangeWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ExchangeRecordWnd);

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

}  // namespace

ExchangeRecordWndController::ExchangeRecordWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ExchangeRecordWnd::Instance();
}

// A reply can arrive after the controller is gone; testing HasInstance first keeps it from
// creating a new one through Instance().
ExchangeRecordWndController* ExchangeRecordWndController::Self() { return HasInstance() ? &Instance() : nullptr; }

void ExchangeRecordWndController::ShowWnd(int sheet, GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  // Set directly and not through OnSheet, which would skip the fetch when the window is reopened
  // on the sheet it showed last.
  mSheet = sheet;
  RefreshSheet();
}

void ExchangeRecordWndController::HideWnd() { mWindow->Hide(); }

void ExchangeRecordWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ExchangeRecordWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case ExchangeRecordWnd::BUTTON_SHEET:
      OnSheet(msg->arg1);
      break;
    default:
      break;
  }
}

void ExchangeRecordWndController::OnSheet(int sheet) {
  if (sheet == mSheet) return;
  mSheet = sheet;
  RefreshSheet();
}

// This is the path that runs the callback; a direct HideWnd closes the window without it. The
// close sound plays only when there is no callback.
void ExchangeRecordWndController::OnClose() {
  if (mCallback)
    mCallback(GLOBAL::Params{});
  else
    SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}

void ExchangeRecordWndController::RefreshSheet() {
  // The tab is switched before the request goes out, so the window can tell a reply for this sheet
  // from a late one for the other.
  mMsg.updateItems = false;
  mMsg.updateSheet = true;
  mMsg.mSheetType = mSheet;
  HandleMessage(&mMsg);
  if (mSheet == 2) {
    WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
    WebGLOBAL::SendActionInLogined(
        WebRequest_GetMallAllExchangeRecords(PAGE_INDEX, PAGE_SIZE),
        [](const GLOBAL::Params& Params) {
          if (ExchangeRecordWndController* self = Self()) self->GetAllExchangeRecordCallback(Params);
        },
        true);
  } else if (mSheet == 1) {
    WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
    WebGLOBAL::SendActionInLogined(
        WebRequest_GetMallExchangeRecords(PAGE_INDEX, PAGE_SIZE),
        [](const GLOBAL::Params& Params) {
          if (ExchangeRecordWndController* self = Self()) self->GetExchangeRecordCallback(Params);
        },
        true);
  }
}

void ExchangeRecordWndController::GetExchangeRecordCallback(const GLOBAL::Params& Params) { Answer(Params, 1); }

void ExchangeRecordWndController::GetAllExchangeRecordCallback(const GLOBAL::Params& Params) {
  Answer(Params, 2);
}

void ExchangeRecordWndController::Answer(const GLOBAL::Params& Params, int sheet) {
  // Done before the reply is read, so the waiting window goes away after a failed request too.
  WaitingWndController::Instance().HideWnd();
  // A transport failure or a server error: the sender has shown it; the sheet stays blank.
  auto data = WebReplyRecord::Read<WebResponse_GetMallExchangeRecordsData>(Params);
  if (!data) return;
  Refresh(&data->Records, sheet);
}

// Null or empty records still send an update, with mItemNum 0, and the window then shows its
// "Nothing" object.
void ExchangeRecordWndController::Refresh(const std::vector<WebMallExchangeRecordBase>* records, int sheet) {
  mMsg.updateItems = false;
  mMsg.updateSheet = false;
  int n = 0;
  if (records) {
    for (const WebMallExchangeRecordBase& record : *records) {
      const Http_ExchangeConfig* config = ExchangeWndController::GetHttpExchangeConfig(record.ShopID);
      if (!config) continue;
      // n counts accepted records and entries are overwritten in place. With 3 records of which
      // the second has no config, entries 0 and 1 are filled and n ends at 2; older entries behind
      // them remain but lie outside mItemNum.
      if (static_cast<int>(mMsg.mItemInfos.size()) <= n) mMsg.mItemInfos.emplace_back();
      ExchangeRecordWndUpdateMsg::ScrollItemInfo& info = mMsg.mItemInfos[n++];
      info.ID = std::to_string(record.RecordID);
      info.Name = config->Name;
      info.Time = GLOBAL::ToServerTime(record.ReceiveTime).ToString(TIME_FORMAT);
      if (sheet != 1) {
        // All players' records: the nickname only, never their phone numbers.
        info.Statu = "---";
        info.Order = record.Nickname;
      } else if (config->RewardUseType == 1) {
        // Goods of use type 1 show two fixed texts, whatever ExchangeState and PhoneNum hold.
        info.Statu = Text(TEXT_STATU3);
        info.Order = Text(TEXT_USEINGAME);
      } else {
        // States 3 and 2 have texts of their own; any other value reads as TEXT_STATU1.
        info.Statu = Text(record.ExchangeState == 3   ? TEXT_STATU3
                          : record.ExchangeState == 2 ? TEXT_STATU2
                                                      : TEXT_STATU1);
        info.Order = record.PhoneNum;
      }
    }
  }
  mMsg.mItemNum = n;
  mMsg.mSheet = sheet;
  mMsg.updateItems = true;
  HandleMessage(&mMsg);
}
