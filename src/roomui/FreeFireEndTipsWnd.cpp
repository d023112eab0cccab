/*
 * Shows a two-button notice and answers its clicks. The window class merely hands its layout name,
 * message number and second button's node name to FreeFireTipsWnd, which does the wiring. A click
 * comes back to the controller as a command, because the handler is registered under the same
 * message number.
 */
#include "roomui/FreeFireEndTipsWnd.h"

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "vip/MonthCardWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FreeFireEndTipsWnd);

}  // namespace

// --- FreeFireEndTipsWnd ---

FreeFireEndTipsWnd::FreeFireEndTipsWnd()
    : FreeFireTipsWnd("FreeFireEndTipsWnd", EWindowId::FreeFireEndTipsWnd, EGameMsg::FreeFireEndTipsWnd, "Cancel") {}

// --- FreeFireEndTipsWndController ---

FreeFireEndTipsWndController::FreeFireEndTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &FreeFireEndTipsWnd::Instance();
}

void FreeFireEndTipsWndController::ShowWnd(GLOBAL::Callback /*callback*/) {
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void FreeFireEndTipsWndController::HideWnd() { mWindow->Hide(); }

void FreeFireEndTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FreeFireEndTipsWnd::BUTTON_OK:
      OnOK();
      break;
    case FreeFireEndTipsWnd::BUTTON_CANCEL:
      OnCancel();
      break;
    default:
      break;
  }
}

void FreeFireEndTipsWndController::OnOK() {
  // The month card window opens before this one hides, and this way out plays no close sound here,
  // unlike OnCancel.
  MonthCardWndController::Instance().ShowWnd(nullptr);
  HideWnd();
}

void FreeFireEndTipsWndController::OnCancel() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}
