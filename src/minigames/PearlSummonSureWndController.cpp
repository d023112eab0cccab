/*
 * Decides whether a summon must be confirmed and brings the answer to the caller. ShowWnd keeps
 * the callback and its params, then either answers at once from the stored tick or opens the
 * window, whose buttons lead to OnClose or OnOK. The params are passed back untouched in every
 * case.
 */
#include "minigames/PearlSummonSureWndController.h"

#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlSummonSureWnd);

}  // namespace

PearlSummonSureWndController::PearlSummonSureWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PearlSummonSureWnd::Instance();
}

// User 42 gets "SAVEKEY_PEARLSUMMON_TICKFLAG_42", so users of one device do not share a tick.
std::string PearlSummonSureWndController::TickKey() {
  return engine::StringFormat::Format(SAVEKEY_PEARLSUMMON_TICKFLAG, {std::to_string(PlayerDataGLOBAL::UserID())});
}

void PearlSummonSureWndController::StoreTick(bool ticked) { engine::PlayerPrefs::SetInt(TickKey(), ticked ? 1 : 0); }

void PearlSummonSureWndController::ShowWnd(Callback callback, std::shared_ptr<GLOBAL::Params> Params) {
  mCallback = std::move(callback);
  mParams = std::move(Params);
  // A user with nothing stored reads as 0 and is asked.
  if (engine::PlayerPrefs::GetInt(TickKey(), 0) == 1) {
    if (mCallback) {
      Callback run = mCallback;  // a copy: the summon may ask again
      run(true, mParams);
    }
    return;
  }
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

// Leaves the callback and params in place; the next ShowWnd replaces them.
void PearlSummonSureWndController::HideWnd() { mWindow->Hide(); }

void PearlSummonSureWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PearlSummonSureWnd::BUTTON_CANCEL:
      OnClose();
      break;
    case PearlSummonSureWnd::BUTTON_SURE:
      OnOK();
      break;
    default:
      break;
  }
}

void PearlSummonSureWndController::OnClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  if (mCallback) {
    // Run from a copy, because a callback that calls ShowWnd replaces mCallback, and a function
    // must not be destroyed while it runs.
    Callback run = mCallback;
    run(false, mParams);
  }
  HideWnd();
}

void PearlSummonSureWndController::OnOK() {
  if (mCallback) {
    Callback run = mCallback;
    run(true, mParams);
  }
  HideWnd();
}
