#include "grounds/RoughMergeWndController.h"

#include "windows/MessageManager.h"

RoughMergeWndController::RoughMergeWndController()
    : mPotChain({&mMsg.mMyKeyInfoPanelUpdateMsg, nullptr, [this] { return mMyKeyInfoPanelSheet; },
                 [this] { mMsg.Reset(); },
                 [this] {
                   mMsg.cmd = 0;
                   HandleMessage(&mMsg);
                 }}) {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::RoughMergeWnd), 0);
}

void RoughMergeWndController::HandleMessage(Message* msg) {
  if (msg->cmd == 0) RoughMergeWnd::Instance().SetUpdateMsg(msg);
}

bool RoughMergeWndController::CanRefreshSheet1InfoPanel() { return RoughMergeWnd::Instance().isShow(); }

void RoughMergeWndController::RefreshSheet1InfoPanel() {
  if (CanRefreshSheet1InfoPanel()) mPotChain.RefreshSheet1InfoPanel();
}
