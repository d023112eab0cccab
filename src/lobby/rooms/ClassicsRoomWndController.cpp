/*
 * Connects the room selection window to the rest of the lobby. Updates travel through mMsg and
 * HandleMessage to the window, and the window's commands come back through the same switch.
 * Closing takes two messages: the first runs the return callback while the move-out is still
 * playing, the second hides the window.
 */
#include "lobby/rooms/ClassicsRoomWndController.h"

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "grounds/GroundShowWndController.h"
#include "lobby/MainWnd.h"
#include "lobby/MainWndController.h"
#include "tasks/TaskWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ClassicsRoomWnd);

// Run when the player leaves the ground entered from here: the lobby shows again.
void OutCallback(const GLOBAL::Params&) { MainWndController::Instance().ShowWnd(nullptr); }

}  // namespace

ClassicsRoomWndController::ClassicsRoomWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ClassicsRoomWnd::Instance();
}

int ClassicsRoomWndController::GroundOfValue(int value) {
  // Card values count from 1 in the carousel's order, so value 4 is ground 7 and value 6 is ground
  // 5. GroundOfPosition has its own order for the card objects, and the two cannot be swapped.
  static constexpr int kGrounds[6] = {1, 2, 3, 7, 4, 5};
  return value >= 1 && value <= 6 ? kGrounds[value - 1] : 1;
}

void ClassicsRoomWndController::ShowWnd(int defaultindex, GLOBAL::Callback callback) {
  // HideWnd clears mCallback, so the new one may be stored only after it. Show then precedes both
  // updates, since the window ignores them while hidden.
  HideWnd();
  mCallback = std::move(callback);
  mWindow->Show();
  mMsg.Reset();
  mMsg.mSelectedIndex = defaultindex;
  mMsg.updateWnd = true;
  HandleMessage(&mMsg);
  RefreshLockFlag();
  SoundManager::Instance().PlayWndSound_Open1();
}

void ClassicsRoomWndController::ShowWndFromGroundID(int groundID, GLOBAL::Callback callback) {
  ShowWnd(groundID, std::move(callback));
}

void ClassicsRoomWndController::HideWnd() {
  mCallback = nullptr;
  mWindow->Hide();
}

void ClassicsRoomWndController::OnClose() { HideWnd(); }

void ClassicsRoomWndController::RefreshLockFlag() {
  if (!mWindow->isShow()) return;
  // Reset drops updateWnd, so a lock refresh does not turn the carousel back to the card it opened
  // with.
  mMsg.Reset();
  for (int n = 0; n < ClassicsRoomWnd::GROUND_NUM; ++n)
    mMsg.mLoackFlags[n] = !GLOBAL::IsGroundOpen(ClassicsRoomWnd::GroundOfPosition(n));
  mMsg.updateLockFlag = true;
  HandleMessage(&mMsg);
}

void ClassicsRoomWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ClassicsRoomWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case ClassicsRoomWnd::BUTTON_SELECTROOM:
      OnRoomSelected(msg->arg1);
      break;
    case ClassicsRoomWnd::BUTTON_CLOSE_START:
      OnCloseStart();
      break;
    case ClassicsRoomWnd::BUTTON_MORE:
      OnMore(msg->arg1);
      break;
    default:
      break;
  }
}

void ClassicsRoomWndController::OnCloseStart() {
  if (mCallback) {
    // A copy: the callback may reopen or hide this window and drop the held one.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
    return;
  }
  SoundManager::Instance().PlayWndSound_Close2();
  if (MainWnd::HasInstance()) MainWnd::Instance().OnClassicModelCallback(GLOBAL::Params{true});
}

void ClassicsRoomWndController::OnRoomSelected(int value) {
  TaskWndController::Instance().GotoGround(GroundOfValue(value), OutCallback);
}

void ClassicsRoomWndController::OnMore(int position) {
  // The position counts from 0: position 0 falls to ground 1, which is also its entry in
  // GroundOfPosition, and 5 gives ground 7.
  const int ground = position >= 1 && position <= 5 ? ClassicsRoomWnd::GroundOfPosition(position) : 1;
  GroundShowWndController::Instance().ShowWnd(ground, nullptr);
}
