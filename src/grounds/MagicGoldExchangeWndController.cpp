/*
 * Connects the exchange window's messages to the player data and the other popups. The window's
 * buttons arrive in HandleMessage as commands, and RefreshMyInfo passes its own filled message
 * through the same function, so both directions share one switch. That outgoing message is the
 * single member mMsg, reset and refilled for each refresh. An exchange click goes to the static
 * OpenExchangeSure, which reads its row from the table by ID and reports success through a
 * callback that refreshes the numbers.
 */
#include "grounds/MagicGoldExchangeWndController.h"

#include <string>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "windows/MessageManager.h"
#include "grounds/MagicGoldExchangeSureWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "shop/ExchangeWndController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "vip/VIPWndController.h"

namespace {

constexpr int TEXT_NOT_ENOUGH = 3001;
constexpr int TIPS_LAYOUT = 1;

}  // namespace

MagicGoldExchangeWndController::MagicGoldExchangeWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::MagicGoldExchangeWnd), 0);
  mWindow = &MagicGoldExchangeWnd::Instance();
}

void MagicGoldExchangeWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  RefreshMyInfo();
  SoundManager::Instance().PlayWndSound_Open2();
}

void MagicGoldExchangeWndController::RefreshMyInfo() {
  // A hidden window gets no refresh, which is why ShowWnd has to show the window before it calls
  // this.
  if (!mWindow || !mWindow->isShow()) return;
  // The day change is dealt with before the reads below, so the free-exchange count belongs to the
  // current day.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  mMsg.Reset();
  mMsg.mMyInfoMagicGold = PlayerDataGLOBAL::ItemNum(EItemType::MagicGold);
  mMsg.mMyInfoMagicExchangeToken = PlayerDataGLOBAL::ItemNum(EItemType::MagicExchangeToken);
  mMsg.mMyInfoMagicExchangeCount = PlayerDataGLOBAL::MagicGoldExchangeFreeCount();
  mMsg.updateMyInfo = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void MagicGoldExchangeWndController::HideWnd() { mWindow->Hide(); }

void MagicGoldExchangeWndController::OpenExchangeSure(int exchangeID, GLOBAL::Callback onExchanged) {
  const ZR_MagicGoldExchangeConfig* row = ZR_MagicGoldExchangeConfigManager::Instance().GetItem(exchangeID);
  if (!row) {
    GLOBAL::LogError("ZR_MagicGoldExchangeConfig Not Found!exchangeID:" + std::to_string(exchangeID));
    return;
  }
  if (PlayerDataGLOBAL::IsItemEnough(row->ConsumeItemType, row->ConsumeItemNum)) {
    MagicGoldExchangeSureWndController::Instance().ShowWnd(
        row->ID, [onExchanged](const GLOBAL::Params& params) {
          // The pointer form of any_cast gives null instead of throwing when the value is not a
          // bool. Empty parameters, another type or false therefore all count as no exchange, and
          // onExchanged stays unrun.
          const bool* done = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
          if (done && *done && onExchanged) onExchanged(params);
        });
    return;
  }
  // A missing text or item name falls back to an empty string, so the popup still opens.
  const std::string pattern = ZR_StringCfgManager::Instance().GetContent(TEXT_NOT_ENOUGH).value_or(std::string());
  const std::string name = ZR_ItemTypeConfigManager::GetItemName(row->ConsumeItemType, false, false).value_or("");
  RoleInfoTipsWndController::Instance().ShowWnd(TIPS_LAYOUT, engine::StringFormat::Format(pattern, {name}));
}

void MagicGoldExchangeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MagicGoldExchangeWnd::BUTTON_CLOSE:
      HideWnd();
      if (mCallback) {
        // Calls a copy, because the callback may call ShowWnd again and replace mCallback while it
        // is still running.
        GLOBAL::Callback callback = mCallback;
        callback(GLOBAL::Params{});
      }
      SoundManager::Instance().PlayWndSound_Close1();
      break;
    case MagicGoldExchangeWnd::BUTTON_MAGICEXCHANGETOKENADD:
      ExchangeWndController::Instance().ShowWnd(ExchangeWnd::SheetType::Cost);
      break;
    case MagicGoldExchangeWnd::BUTTON_MAGICEXCHANGECOUNTADD:
      VIPWndController::Instance().ShowWnd(PlayerDataGLOBAL::VIPLevel(), nullptr, GLOBAL::Params{});
      break;
    case MagicGoldExchangeWnd::BUTTON_EXCHANGE:
      // The answer comes later, so the lambda captures nothing and looks the controller up again,
      // skipping the refresh when there is no instance.
      OpenExchangeSure(msg->arg1, [](const GLOBAL::Params&) {
        if (MagicGoldExchangeWndController::HasInstance()) MagicGoldExchangeWndController::Instance().RefreshMyInfo();
      });
      break;
    default:
      break;
  }
}
