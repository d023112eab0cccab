/*
 * Opens the rules popup on a page, passes count changes to it and answers the opener when it is
 * closed. Opening and count changes go through HandleMessage as update messages, and the window's
 * close button comes back through the same method as a command.
 */
#include "roomui/GroundInfoTipsWndController.h"

#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"

GroundInfoTipsWndController::GroundInfoTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::GroundInfoTipsWnd), 0);
  mWindow = &GroundInfoTipsWnd::Instance();
}

void GroundInfoTipsWndController::ShowWnd(int tipsType, GLOBAL::Callback callback) {
  // Replaces the callback of an earlier opener, which is then not called.
  mCallback = std::move(callback);
  // Show comes before the message, because the window ignores a refresh while it is hidden.
  mWindow->Show();
  mMsg.Reset();
  mMsg.mTipsType = tipsType;
  mMsg.updateWnd = true;
  HandleMessage(&mMsg);
  SoundManager::Instance().PlayWndSound_Open2();
}

void GroundInfoTipsWndController::HideWnd() { mWindow->Hide(); }

void GroundInfoTipsWndController::CostExchangeCountChange() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.updateCostExchangeCountChange = true;
  HandleMessage(&mMsg);
}

void GroundInfoTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundInfoTipsWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void GroundInfoTipsWndController::OnClose() {
  // The popup is hidden before the opener is answered. HideWnd called on its own answers nobody.
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}
