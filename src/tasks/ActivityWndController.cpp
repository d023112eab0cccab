/*
 * Drives the activity window: ShowWnd opens it on a sheet, HandleMessage takes its clicks, and a
 * redeem code goes from format check to web request to credited rewards. The exchange is
 * asynchronous, with a waiting window up between request and reply. The current sheet and the
 * opener's callback are kept as members from ShowWnd on.
 */
#include "tasks/ActivityWndController.h"

#include <any>
#include <optional>
#include <utility>

#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ZR_Validator.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ActivityWnd);

}  // namespace

ActivityWndController::ActivityWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ActivityWnd::Instance();
}

void ActivityWndController::ShowWnd(int sheet, GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mSheetType = static_cast<ActivityWnd::SheetType>(sheet);
  mCallback = std::move(callback);
  mWindow->Show();
  // Comes after Show, because the window's OnShow switches the tab and both panels off; the other
  // order would leave the window empty.
  mWindow->ShowSheetPanel(mSheetType);
}

void ActivityWndController::HideWnd() { mWindow->Hide(); }

void ActivityWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ActivityWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case ActivityWnd::BUTTON_SHEET:
      // The pointer form of any_cast gives null on another type instead of throwing, so a message
      // with a wrong payload is dropped.
      if (const auto* sheet = std::any_cast<ActivityWnd::SheetType>(&msg->arg3)) OnSheet(*sheet);
      break;
    case ActivityWnd::BUTTON_EXCHANGEPANEL_EXCHANGE:
      if (const auto* code = std::any_cast<std::string>(&msg->arg3)) OnExchangePanelExchange(*code);
      break;
    default:
      break;
  }
}

void ActivityWndController::OnClose() {
  GLOBAL::AnswerClosed(mCallback);
  HideWnd();
}

void ActivityWndController::OnSheet(ActivityWnd::SheetType sheetType) {
  if (sheetType == mSheetType) return;
  mSheetType = sheetType;
  mWindow->ShowSheetPanel(sheetType);
}

void ActivityWndController::OnExchangePanelExchange(const std::string& code) {
  if (!ZR_Validator::IsExchangeCode(code)) {
    RoleInfoTipsWndController::Instance().ShowWnd(CODE_TIPS_TYPE, TEXT_CODE_INVALID);
    return;
  }
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebRequest_GetRedeemCodeReward request(code);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& p) {
                               if (HasInstance()) Instance().OnExchangePanelExchangeCallback(p);
                             });
}

void ActivityWndController::OnExchangePanelExchangeCallback(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_GetRedeemCodeRewardData> reply =
      WebReplyRecord::Read<WebResponse_GetRedeemCodeRewardData>(Params);
  // The waiting window is already hidden; on an unreadable reply the redeem panel stays open, so
  // the player can try again.
  if (!reply) return;
  PlayerDataGLOBAL::SetRewardInPlayerData(reply->rewards);
  // With nothing to show, the closing step that otherwise follows the reward window runs at once.
  if (reply->rewards.empty()) {
    ShowItemGettedCallback(GLOBAL::Params{});
    return;
  }
  RewardGettedWndController::Instance().ShowWnd(reply->rewards, [](const GLOBAL::Params& p) {
    if (HasInstance()) Instance().ShowItemGettedCallback(p);
  });
}

void ActivityWndController::ShowItemGettedCallback(const GLOBAL::Params&) {
  SoundManager::Instance().PlayWndSound_Close1();
  mWindow->ShowExchangePanel(false);
}
