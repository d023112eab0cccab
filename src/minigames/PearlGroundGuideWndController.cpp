/*
 * Decides whether a press on the pearl ground guide closes it or opens the pearl exchange. On
 * closing, the kept callback runs here; on an exchange it is handed to the exchange window, which
 * runs it on its own close.
 */
#include "minigames/PearlGroundGuideWndController.h"

#include <utility>

#include "minigames/PearlExchangeWndController.h"
#include "room/RoomPlayPhase.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlGroundGuideWnd);

}  // namespace

PearlGroundGuideWndController::PearlGroundGuideWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PearlGroundGuideWnd::Instance();
}

void PearlGroundGuideWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
}

void PearlGroundGuideWndController::HideWnd() { mWindow->Hide(); }

void PearlGroundGuideWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PearlGroundGuideWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case PearlGroundGuideWnd::BUTTON_EXCHANGE:
      OnExchange();
      break;
    default:
      break;
  }
}

void PearlGroundGuideWndController::OnClose() {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  // Leaves before the seat's coins are read: the guide stays open and the callback does not run.
  if (phase.mStatus == RoomPlayPhase::PlayStatus::NONE_ROOM) return;
  // Without a level-1 row there is no bet to compare with: the guide just closes.
  const ZR_PearlGroundCannonLevelConfig* first = ZR_PearlGroundCannonLevelConfigManager::Instance().GetItem(1);
  // Strictly fewer: with a bet of 100, 99 coins open the exchange while 100 close the guide.
  if (first && phase.PlayerCoin(phase.mMyChairID) < first->Coin) {
    OnExchange();
    return;
  }
  HideWnd();
  if (mCallback) {
    GLOBAL::Callback callback = mCallback;  // a copy: the callback may show the guide again
    callback({});
  }
}

void PearlGroundGuideWndController::OnExchange() {
  // The callback is not run here: the exchange controller keeps it and runs it when its window
  // closes, so the caller hears back after the exchange.
  PearlExchangeWndController::Instance().ShowWnd(mCallback);
  HideWnd();
}
