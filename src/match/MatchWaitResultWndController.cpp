/*
 * Shows and hides a window made of one panel, with the controller singleton driving the window
 * singleton by direct calls. The window's own work is to hold its root panel between OnInit and
 * OnDestroy and to place it on each show.
 */
#include "match/MatchWaitResultWndController.h"

#include "fx/SoundManager.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MatchWaitResultWnd);

}  // namespace

MatchWaitResultWnd::MatchWaitResultWnd() : Window("MatchWaitResultWnd", EWindowId::MatchWaitResultWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MatchWaitResultWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
}

void MatchWaitResultWnd::OnDestroy() { mResetDepth1.Reset(); }

void MatchWaitResultWnd::OnShow() {
  // The order is worked out again at each show because it follows the current depth: depth 3 gives
  // 300, depth 5 gives 500.
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
}

MatchWaitResultWndController::MatchWaitResultWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  // The address of a singleton, so the other methods can use mWindow without a null check.
  mWindow = &MatchWaitResultWnd::Instance();
}

void MatchWaitResultWndController::ShowWnd() {
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void MatchWaitResultWndController::HideWnd() { mWindow->Hide(); }

bool MatchWaitResultWndController::IsShow() { return mWindow->isShow(); }

void MatchWaitResultWndController::HandleMessage(Message* msg) {
  if (msg->cmd == Window::UPDATE_WND) mWindow->SetUpdateMsg(msg);
}
