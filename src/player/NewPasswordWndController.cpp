/*
 * Passes the new-password window's messages on as answers to the callback kept from the last
 * ShowWnd; closing answers and hides, while confirming answers and leaves the window and the
 * callback in place.
 */
#include "player/NewPasswordWndController.h"

#include <any>
#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "player/ReplyHelpers.h"

NewPasswordWndController::NewPasswordWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::NewPasswordWnd), 0);
  mWindow = &NewPasswordWnd::Instance();
}

void NewPasswordWndController::ShowWnd(GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
}

void NewPasswordWndController::HideWnd() { mWindow->Hide(); }

void NewPasswordWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case NewPasswordWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case NewPasswordWnd::BUTTON_SURE:
      OnSure(replyhelpers::TextArg(msg->arg3));
      break;
    default:
      break;
  }
}

void NewPasswordWndController::OnClose() {
  replyhelpers::AnswerClosed(mCallback);
  HideWnd();
}

void NewPasswordWndController::OnSure(const std::string& password) {
  if (!mCallback) return;
  // A copy is called because the callback may open this window again and so replace mCallback
  // while it runs. mCallback itself stays set, so a second confirm after a rejected password is
  // answered too.
  GLOBAL::Callback callback = mCallback;
  callback(GLOBAL::Params{false, password});
}
