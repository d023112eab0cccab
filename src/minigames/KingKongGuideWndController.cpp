/*
 * Connects the guide window with the message system: the constructor registers for the guide's
 * message major and takes the window singleton, ShowWnd passes the level limit and a per-user key
 * to ShowOnce, and HandleMessage hands the window an update or hides it.
 */
#include "minigames/KingKongGuideWndController.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "minigames/KingKongGuideWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_ConstantConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::KingKongGuideWnd);

// User 42 gets the key 42_SAVE_KINGKONG_GUIDE_KEY_FORMAT, so accounts sharing a device keep
// separate flags.
std::string GuideKey() {
  return engine::StringFormat::Format(KingKongGuideWndController::SAVE_KINGKONG_GUIDE_KEY_FORMAT,
                                      {std::to_string(PlayerDataGLOBAL::UserID())});
}

}  // namespace

KingKongGuideWndController::KingKongGuideWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &KingKongGuideWnd::Instance();
}

bool KingKongGuideWndController::ShowWnd() {
  return mWindow->ShowOnce(ZR_ConstantConfigManager::Instance().Const()->KingKongCannonLevelLimit, GuideKey());
}

void KingKongGuideWndController::HideWnd() { mWindow->Hide(); }

void KingKongGuideWndController::HandleMessage(Message* msg) {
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
