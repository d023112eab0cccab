/*
 * Runs an exchange of items for rewards, from the button press to the booked result. A close press
 * hides the window and runs the kept callback; an exchange press is checked against the config row
 * and the player's items before a request goes out. The reply comes back to OnExchangeCallback,
 * which books both sides in the local player data, shows the rewards and refreshes the window.
 * Nothing is booked when sending, so an exchange the server refuses leaves the local items as they
 * were.
 */
#include "minigames/PearlExchangeWndController.h"

#include <optional>
#include <string>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/EGroundExchange.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PearlExchangeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/MessageManager.h"

namespace {

std::string NotFound(int exchangeID) {
  return "ZR_PearlExchangeConfig Not Found!exchangeID:" + std::to_string(exchangeID);
}

}  // namespace

PearlExchangeWndController::PearlExchangeWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::PearlExchangeWnd), 0);
  mWindow = &PearlExchangeWnd::Instance();
}

void PearlExchangeWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void PearlExchangeWndController::HideWnd() { mWindow->Hide(); }

void PearlExchangeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PearlExchangeWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case PearlExchangeWnd::BUTTON_EXCHANGE:
      OnExchange(msg->arg1, msg->arg2);
      break;
    default:
      break;
  }
}

void PearlExchangeWndController::OnClose() {
  HideWnd();
  if (mCallback) {
    // Runs a copy, since the callback may call ShowWnd again and so replace mCallback while it is
    // still running.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  }
  SoundManager::Instance().PlayWndSound_Close1();
}

void PearlExchangeWndController::OnExchange(int exchangeID, int exchangeCount) {
  const ZR_PearlExchangeConfig* row = ZR_PearlExchangeConfigManager::Instance().GetItem(exchangeID);
  if (!row) {
    GLOBAL::Log(NotFound(exchangeID));
    return;
  }
  // The need scales with the count: a row consuming 10 items needs 30 for a count of 3. A
  // shortfall ends here with the tips popup and sends nothing.
  if (!PlayerDataGLOBAL::IsItemEnough(row->ConsumeItemType, row->ConsumeItemNum * exchangeCount)) {
    const std::string pattern =
        ZR_StringCfgManager::Instance().GetContent(TEXT_NOT_ENOUGH).value_or(std::string());
    const std::string name =
        ZR_ItemTypeConfigManager::GetItemName(row->ConsumeItemType, false, false).value_or("");
    RoleInfoTipsWndController::Instance().ShowWnd(TIPS_TYPE, engine::StringFormat::Format(pattern, {name}));
    return;
  }
  // The cover goes up before the send, so that the reply finds it there to hide.
  WaitingWndController::Instance().ShowWnd(WAITING_TIME, true, nullptr);
  WebRequest_GroundExchange request(static_cast<std::int32_t>(EGroundExchange::Pearl), row->ID, exchangeCount,
                                    0);
  // The reply arrives later, so the lambda captures no pointer and asks HasInstance first; a reply
  // that comes after the controller is gone is dropped.
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (HasInstance()) Instance().OnExchangeCallback(params);
                             });
}

void PearlExchangeWndController::OnExchangeCallback(const GLOBAL::Params& Params) {
  // Hidden before the reply is read, so that the early returns below cannot leave the cover up.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (!reply || reply->ErrorCode != 0) return;
  std::optional<WebResponse_GroundExchangeData> data = WebParse<WebResponse_GroundExchangeData>(reply->Data);
  if (!data) {
    GLOBAL::LogWarning("PearlExchangeWnd: an exchange reply that cannot be read");
    return;
  }
  // A reply naming a row this client does not have takes nothing away (logged) and still books
  // the rewards the server granted.
  if (const ZR_PearlExchangeConfig* row = ZR_PearlExchangeConfigManager::Instance().GetItem(data->ExchangeID))
    PlayerDataGLOBAL::SubItemInPlayerData(row->ConsumeItemType, row->ConsumeItemNum * data->ExchangeCount);
  else
    GLOBAL::LogWarning("PearlExchangeWnd: the exchange reply's row is unknown, nothing is taken. " +
                       NotFound(data->ExchangeID));
  PlayerDataGLOBAL::SetRewardInPlayerData(data->Rewards);
  RewardGettedWndController::Instance().ShowWnd(data->Rewards, nullptr);
  // mMsg is a member used again for each reply, so it is reset before its fields are set. It goes
  // straight to HandleMessage, which hands it to the window.
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}
