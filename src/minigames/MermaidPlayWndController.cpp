/*
 * Runs one mermaid play from the award to its result. ShowWnd pauses the music, keeps award and
 * callback and hands row and seed to the window. The window's finish message leads to OnClose,
 * which hides it, calls back, resumes the music, shows a coin win and tells the room phase last.
 */
#include "minigames/MermaidPlayWndController.h"

#include <utility>

#include "fx/BigTurntableManager.h"
#include "fx/SoundManager.h"
#include "minigames/MermaidPlayWnd.h"
#include "room/RoomPlayPhase.h"
#include "tables/ZR_GroundCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MermaidPlayWnd);

}  // namespace

MermaidPlayWndController::MermaidPlayWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MermaidPlayWnd::Instance();
}

bool MermaidPlayWndController::IsShow() { return mWindow->isShow(); }

void MermaidPlayWndController::ShowWnd(const CMD_S_GetSpecialPlay& cmd, GLOBAL::Callback callback) {
  SoundManager::Instance().PauseBGM();
  mSpecialPlayData = cmd;
  mCallback = std::move(callback);
  // Shown first, because OnShow puts the window back to waiting before the update fills in row and
  // seed.
  mWindow->Show();
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.mID = static_cast<std::int32_t>(cmd.lSpecialPlayParam);
  mMsg.mRandSeed = cmd.lStartTime;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

// The window has no fade-out, so it is gone when this returns and the music may come back.
void MermaidPlayWndController::HideWnd() { mWindow->HideAtOnce(); }

void MermaidPlayWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MermaidPlayWnd::BUTTON_CLOSE:
    case MermaidPlayWnd::BUTTON_SHOWFINISHED:
      OnClose();
      break;
    default:
      break;
  }
}

void MermaidPlayWndController::OnClose() {
  HideWnd();
  // Record and callback are copied, so a callback that starts another play and overwrites the
  // members does not change the steps below.
  const CMD_S_GetSpecialPlay record = mSpecialPlayData;
  if (GLOBAL::Callback callback = mCallback) callback(GLOBAL::Params{record});
  SoundManager::Instance().UnPauseBGM();
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  if (record.stCatch.lReceiveCoin > 0) {
    const ZR_GroundCfg* ground = phase.mGroundCfg;
    BigTurntableManager::Instance().Show(MERMAID_TURNTABLE, record.wChair, phase.mMyChairID,
                                         record.stCatch.lReceiveCoin, ground ? ground->CoinItemType : 0, 0);
  }
  // Reached without a coin win too.
  phase.MermaidPlayFinished(record);
}
