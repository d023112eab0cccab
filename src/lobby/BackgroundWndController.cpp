/*
 * Turns requests for a style or a logo into messages for BackgroundWnd, reusing one message object
 * whose flags are cleared first, so that a logo request does not apply the style again.
 */
#include "lobby/BackgroundWndController.h"

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/Window.h"

namespace {
constexpr const char* FESTIVAL_EFFECT = "FestivalEffect";
}  // namespace

BackgroundWndController::BackgroundWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::BackgroundWnd), 0);
  mWindow = &BackgroundWnd::Instance();
}

void BackgroundWndController::ShowWnd(int style) {
  // Only a visible window may skip a repeated style; a hidden one is shown and gets its style sent
  // again.
  if (!mWindow->isShow())
    mWindow->Show();
  else if (style == mStyle)
    return;
  mStyle = style;
  mMsg.Reset();
  mMsg.style = style;
  mMsg.updateWnd = true;
  HandleMessage(&mMsg);
}

void BackgroundWndController::HideWnd() {
  mWindow->Hide();
  mStyle = -1;
}

void BackgroundWndController::CreateLogoEffect() {
  if (!BackgroundWnd::IS_SHOW_FESTIVALEFFECT) return;
  mMsg.Reset();
  mMsg.updateLogoEffect = true;
  mMsg.mLogoEffectName = FESTIVAL_EFFECT;
  HandleMessage(&mMsg);
}

void BackgroundWndController::HandleMessage(Message* msg) {
  if (msg->cmd == Window::UPDATE_WND) mWindow->SetUpdateMsg(msg);
}
