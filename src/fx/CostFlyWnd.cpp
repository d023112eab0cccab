/*
 * Creates the host window on its layer and ties it to a controller that forwards show, hide and
 * update messages to the one window instance.
 */
#include "fx/CostFlyWnd.h"

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace ZR_FrameForm {

CostFlyWnd::CostFlyWnd() : Window("CostFlyWnd", EWindowId::CostFlyWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::CostFlyWnd);
}

}  // namespace ZR_FrameForm

CostFlyWndController::CostFlyWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::CostFlyWnd), 0);
  mWindow = &ZR_FrameForm::CostFlyWnd::Instance();
}

void CostFlyWndController::ShowWnd() { mWindow->Show(); }

void CostFlyWndController::HideWnd() { mWindow->Hide(); }

void CostFlyWndController::HandleMessage(Message* msg) {
  // Messages with another command are ignored.
  if (msg->cmd == 0) mWindow->SetUpdateMsg(msg);
}
