/*
 * Runs the confirmation of one exchange row, from opening the window to booking the server's
 * reply. ShowWnd opens the window and then passes it the player's balances and the row in the
 * shared mMsg; button presses come back through HandleMessage. Exchange checks the payment, the
 * amount and the item balance before it sends the request, and OnExchangeCallback changes the
 * local player data when the reply arrives. The caller's callback gets true after a booked
 * exchange and false when Close runs, so one opening can call it several times.
 */
#include "grounds/MagicGoldExchangeSureWndController.h"

#include <any>
#include <optional>
#include <string>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "windows/MessageManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/ExchangeWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "vip/VIPWndController.h"

namespace {

using Self = MagicGoldExchangeSureWndController;

constexpr int EXCHANGE_MAGIC_GOLD = 2;  // EGroundExchange MagicGold
// This text is a pattern that Exchange fills with the item's name; the next two are shown by id as
// they stand.
constexpr int TEXT_NOT_ENOUGH = 3001;
constexpr int TEXT_NO_FREE_COUNT = 3301;
constexpr int TEXT_NO_TOKEN = 3302;
constexpr float TOAST_SECONDS = 2.0f;

const ZR_MagicGoldExchangeConfig* FindRow(int id) {
  const ZR_MagicGoldExchangeConfig* row = ZR_MagicGoldExchangeConfigManager::Instance().GetItem(id);
  if (!row) GLOBAL::LogError("ZR_MagicGoldExchangeConfig Not Found!exchangeID:" + std::to_string(id));
  return row;
}

// Calls a copy because the argument is mCallback itself: a callback that opens this window again
// makes ShowWnd replace mCallback, which would destroy the function while it runs.
void Invoke(const GLOBAL::Callback& callback, bool value) {
  if (!callback) return;
  GLOBAL::Callback copy = callback;
  copy(GLOBAL::Params{value});
}

}  // namespace

MagicGoldExchangeSureWndController::MagicGoldExchangeSureWndController() {
  // The window stamps its button messages with the same EGameMsg value, which ties them to this
  // handler.
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::MagicGoldExchangeSureWnd), 0);
  mWindow = &MagicGoldExchangeSureWnd::Instance();
}

void MagicGoldExchangeSureWndController::ShowWnd(int defaultID, GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  // Show comes before the refreshes: RefreshMyInfo returns while the window is hidden, and OnShow
  // clears the window's current row so that the row sent below is applied.
  mWindow->Show();
  RefreshMyInfo();
  RefreshExchangeInfo(defaultID);
  SoundManager::Instance().PlayWndSound_Open2();
}

void MagicGoldExchangeSureWndController::RefreshMyInfo() {
  if (!mWindow || !mWindow->isShow()) return;
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  mMsg.Reset();
  mMsg.mMyInfoMagicGold = PlayerDataGLOBAL::ItemNum(EItemType::MagicGold);
  mMsg.mMyInfoMagicExchangeToken = PlayerDataGLOBAL::ItemNum(EItemType::MagicExchangeToken);
  mMsg.mMyInfoMagicExchangeCount = PlayerDataGLOBAL::MagicGoldExchangeFreeCount();
  mMsg.updateMyInfo = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void MagicGoldExchangeSureWndController::RefreshExchangeInfo(int exchangeID) {
  // mMsg is reused, so the flag is cleared to leave the balance labels as RefreshMyInfo wrote
  // them.
  mMsg.updateMyInfo = false;
  mMsg.mExchangeInfoID = exchangeID;
  mMsg.updateExchangeInfo = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void MagicGoldExchangeSureWndController::HideWnd() { mWindow->Hide(); }

// Also the end of a successful exchange, through the reward window's callback. HideWnd alone does
// not tell the caller.
void MagicGoldExchangeSureWndController::Close() {
  HideWnd();
  Invoke(mCallback, false);
  SoundManager::Instance().PlayWndSound_Close1();
}

void MagicGoldExchangeSureWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MagicGoldExchangeSureWnd::BUTTON_CLOSE:
      Close();
      break;
    case MagicGoldExchangeSureWnd::BUTTON_MAGICEXCHANGETOKENADD:
      ExchangeWndController::Instance().ShowWnd(ExchangeWnd::SheetType::Cost);
      break;
    case MagicGoldExchangeSureWnd::BUTTON_MAGICEXCHANGECOUNTADD:
      VIPWndController::Instance().ShowWnd(PlayerDataGLOBAL::VIPLevel(), nullptr, GLOBAL::Params{});
      break;
    case MagicGoldExchangeSureWnd::BUTTON_EXCHANGE: {
      // The pointer form of any_cast gives null instead of throwing when arg3 holds another type.
      // The amount then becomes 0 and Exchange sends nothing.
      const std::int32_t* count = std::any_cast<std::int32_t>(&msg->arg3);
      Exchange(msg->arg1, msg->arg2, count ? *count : 0);
      break;
    }
    default:
      break;
  }
}

void MagicGoldExchangeSureWndController::Exchange(int exchangeType, int exchangeID, int exchangeCount) {
  // The day reset runs first, so the free exchanges are compared as of today.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  if (exchangeType == MagicGoldExchangeSureWnd::EXCHANGE_BY_COUNT) {
    if (PlayerDataGLOBAL::MagicGoldExchangeFreeCount() < exchangeCount) {
      SystemTipsWndController::Instance().ShowCenterWordTips(TOAST_SECONDS, TEXT_NO_FREE_COUNT);
      return;
    }
  } else if (exchangeType == MagicGoldExchangeSureWnd::EXCHANGE_BY_TOKEN) {
    if (PlayerDataGLOBAL::ItemNum(EItemType::MagicExchangeToken) < exchangeCount) {
      SystemTipsWndController::Instance().ShowCenterWordTips(TOAST_SECONDS, TEXT_NO_TOKEN);
      return;
    }
  } else {
    return;
  }
  // An amount of none (Sub from 1 when not one unit is affordable) would ask for nothing and
  // be answered as a success.
  if (exchangeCount < 1) return;
  const ZR_MagicGoldExchangeConfig* row = FindRow(exchangeID);
  if (!row) return;
  // The price is for the whole amount: at 50 a unit, 3 units need 150.
  if (PlayerDataGLOBAL::IsItemEnough(row->ConsumeItemType, row->ConsumeItemNum * exchangeCount)) {
    WaitingWndController::Instance().ShowWnd(100.0f, true, nullptr);
    WebRequest_GroundExchange request(EXCHANGE_MAGIC_GOLD, row->ID, exchangeCount, exchangeType);
    WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                               [](const GLOBAL::Params& params) {
                                 // The reply comes later, so the singleton is looked up again
                                 // rather than captured; without an instance the reply is dropped.
                                 if (Self::HasInstance()) Self::Instance().OnExchangeCallback(params);
                               });
    return;
  }
  const std::string pattern = ZR_StringCfgManager::Instance().GetContent(TEXT_NOT_ENOUGH).value_or(std::string());
  const std::string name = ZR_ItemTypeConfigManager::GetItemName(row->ConsumeItemType, false, false).value_or("");
  SystemTipsWndController::Instance().ShowCenterWordTips(TOAST_SECONDS, engine::StringFormat::Format(pattern, {name}));
  // Brings the balances up to date and makes the refused row the one stored in mMsg.
  RefreshMyInfo();
  RefreshExchangeInfo(exchangeID);
}

void MagicGoldExchangeSureWndController::OnExchangeCallback(const GLOBAL::Params& params) {
  // Hidden before the reply is read, so a failed or unreadable reply does not leave the waiting
  // window up.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  if (!reply || reply->ErrorCode != 0) return;
  std::optional<WebResponse_GroundExchangeData> data = WebParse<WebResponse_GroundExchangeData>(reply->Data);
  // From here on the row, amount and payment kind come from the reply, not from the window, where
  // another row may be showing by now.
  if (!data) return;
  // A reply for a row the table does not have takes no magic gold (logged); the rest is booked.
  if (const ZR_MagicGoldExchangeConfig* row = FindRow(data->ExchangeID))
    PlayerDataGLOBAL::SubItemInPlayerData(row->ConsumeItemType, row->ConsumeItemNum * data->ExchangeCount);
  if (data->ExchangeParam == MagicGoldExchangeSureWnd::EXCHANGE_BY_COUNT) {
    // A day reset that is due must run before the addition, or it would wipe the exchanges just
    // counted.
    PlayerDataGLOBAL::FreshDayTimeCrossDeal();
    if (PlayerDataGLOBAL::mPlayerData) PlayerDataGLOBAL::mPlayerData->mRoleMagicGoldExchange.iExchangedCount += data->ExchangeCount;
  } else {
    PlayerDataGLOBAL::SubItemInPlayerData(static_cast<int>(EItemType::MagicExchangeToken), data->ExchangeCount);
  }
  PlayerDataGLOBAL::SetRewardInPlayerData(data->Rewards);
  RewardGettedWndController::Instance().ShowWnd(data->Rewards, [](const GLOBAL::Params&) {
    if (Self::HasInstance()) Self::Instance().Close();
  });
  RefreshMyInfo();
  Invoke(mCallback, true);
}
