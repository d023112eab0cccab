/*
 * Opens and closes the pay table for a bet and routes its messages: an update goes on to the
 * window, a press of its close button ends in OnClose.
 */
#include "minigames/KingKongTipsWndController.h"

#include "fx/SoundManager.h"
#include "minigames/KingKongTipsWnd.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::KingKongTipsWnd);

}  // namespace

KingKongTipsWndController::KingKongTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &KingKongTipsWnd::Instance();
}

void KingKongTipsWndController::ShowWnd(std::int64_t bet) {
  // Stored before Show, so code that reads mBetValue while the window opens finds the new bet.
  mBetValue = bet;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void KingKongTipsWndController::HideWnd() { mWindow->Hide(); }

void KingKongTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case KingKongTipsWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void KingKongTipsWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}
