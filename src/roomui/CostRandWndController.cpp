/*
 * Opens the cost roll window with an amount and keeps that amount and the callback until the
 * window reports back through HandleMessage. A plain close and a finished roll both pass through
 * OnClose, so the callback runs and the music resumes either way. The finished roll then goes on
 * to book mCostNum and refresh the panel.
 */
#include "roomui/CostRandWndController.h"

#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundBaseFunctionWndController.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::CostRandWnd);
}  // namespace

CostRandWndController::CostRandWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &CostRandWnd::Instance();
}

void CostRandWndController::ShowWnd(std::int64_t costNum, GLOBAL::Callback callback) {
  mCostNum = costNum;
  mCallback = std::move(callback);
  mWindow->Show();
  mMsg.Reset();
  mMsg.mCostValue = costNum;
  mMsg.updateWnd = true;
  HandleMessage(&mMsg);
  SoundManager::Instance().PauseBGM();
}

void CostRandWndController::HideWnd() { mWindow->Hide(); }

bool CostRandWndController::IsShow() { return mWindow->isShow(); }

void CostRandWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case CostRandWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case CostRandWnd::BUTTON_SHOWFINISHED:
      OnShowFinished();
      break;
    default:
      break;
  }
}

void CostRandWndController::OnClose() {
  HideWnd();
  if (mCallback) {
    // Called through a local copy, so a callback that opens the window again, and thereby replaces
    // mCallback, does not destroy the function that is still running.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  }
  SoundManager::Instance().UnPauseBGM();
}

void CostRandWndController::OnShowFinished() {
  OnClose();
  RoomPlayPhase::Instance().CostRandFinished(mCostNum);
  GroundBaseFunctionWndController::Instance().RefreshMyCostInfo();
}
