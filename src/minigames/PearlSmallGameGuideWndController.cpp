/*
 * Joins the guide window to the message system and passes calls on to it. ShowWnd gives the level
 * gate and a per-user key to ShowOnce, which decides whether the guide appears; when its last step
 * ends, the close command comes back through HandleMessage and hides it.
 */
#include "minigames/PearlSmallGameGuideWndController.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "player/PlayerDataGLOBAL.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlSmallGameGuideWnd);

// Built anew on each call, so the key follows the current user: id 42 gives
// "42_SAVE_PEARLSMALLGAME_GUIDE_KEY_FORMAT".
std::string GuideKey() {
  return engine::StringFormat::Format(PearlSmallGameGuideWndController::SAVE_PEARLSMALLGAME_GUIDE_KEY_FORMAT,
                                      {std::to_string(PlayerDataGLOBAL::UserID())});
}

}  // namespace

PearlSmallGameGuideWndController::PearlSmallGameGuideWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PearlSmallGameGuideWnd::Instance();
}

bool PearlSmallGameGuideWndController::ShowWnd() {
  return mWindow->ShowOnce(MIN_CANNON_LEVEL, GuideKey());
}

void PearlSmallGameGuideWndController::HideWnd() { mWindow->Hide(); }

void PearlSmallGameGuideWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case StepGuideWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}
