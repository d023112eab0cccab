#include "tasks/InvitCodeInputWndController.h"

#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "player/LoginWnd.h"
#include "player/LoginWndController.h"

void InvitCodeInputWndController::CheckInviteCode(bool showPhoneLoginForClose) {
  mShowPhoneLoginForClose = showPhoneLoginForClose;
  mCodeType = GLOBAL::InviteCodeType;
  if (mCodeType == 0) {
    if (GameEntry* main = GameEntry::Instance()) main->ChangeGameStatus(EGameStatus::Playing);
    return;
  }
  GLOBAL::LogError("InvitCodeInputWndController: invitation code type " + std::to_string(mCodeType) +
                   " is not available");
  WaitingWndController::Instance().HideWnd();
  OnClose();
}

void InvitCodeInputWndController::OnClose() {
  LoginWndController::mLoginStatu = ELoginStatus::None;
  if (mShowPhoneLoginForClose)
    LoginWnd::Instance().ShowPanel(LoginWnd::PanelType::NormalLogin);
  else
    SoundManager::Instance().PlayWndSound_Close1();
}
