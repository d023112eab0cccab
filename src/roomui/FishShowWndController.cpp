/*
 * Opens the fish list window with a sound, keeps the opener's callback, and turns the messages
 * that come back into calls: an update goes on to the window, a click on the close button ends in
 * OnClose, other commands are ignored.
 */
#include "roomui/FishShowWndController.h"

#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"

FishShowWndController::FishShowWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::FishShowWnd), 0);
  mWindow = &FishShowWnd::Instance();
}

void FishShowWndController::ShowWnd(GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
}

void FishShowWndController::HideWnd() { mWindow->Hide(); }

void FishShowWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FishShowWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void FishShowWndController::OnClose() {
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}
