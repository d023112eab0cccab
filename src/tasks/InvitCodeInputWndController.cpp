/*
 * Runs the invitation step as a chain of requests and replies. CheckInviteCode stores the code
 * type and asks the server; the reply either enters Playing or opens the window, whose next button
 * leads through OnNext to the binding request and its reply. The type and the close behaviour are
 * kept in members between these steps, so CheckInviteCode has to come first. Both replies pass
 * through Answer, which drops those from an ended login session.
 */
#include "tasks/InvitCodeInputWndController.h"

#include <cstdint>

#include "net/web/WebReplyRecord.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebTaskActions.h"
#include "player/LoginWnd.h"
#include "player/LoginWndController.h"
#include "player/ReplyHelpers.h"
#include "player/ZR_Validator.h"

namespace {

void EnterPlaying() {
  if (GameEntry* main = GameEntry::Instance()) main->ChangeGameStatus(EGameStatus::Playing);
}

// A reply handler that reaches the controller only while the login session it was sent in
// lasts and the controller still exists.
template <void (InvitCodeInputWndController::*Handler)(const GLOBAL::Params&)>
GLOBAL::Callback Answer() {
  // Taken at sending time and compared when the reply comes, so an answer meant for an earlier
  // login cannot move the current one into Playing.
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  return [session](const GLOBAL::Params& Params) {
    if (!GameEntry::IsSessionOf(session) || !InvitCodeInputWndController::HasInstance()) return;
    (InvitCodeInputWndController::Instance().*Handler)(Params);
  };
}

}  // namespace

InvitCodeInputWndController::InvitCodeInputWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::InvitCodeInputWnd), 0);
  mWindow = &InvitCodeInputWnd::Instance();
}

void InvitCodeInputWndController::CheckInviteCode(bool showPhoneLoginForClose) {
  mShowPhoneLoginForClose = showPhoneLoginForClose;
  // Kept in a member so that the check and the later binding request carry the same type, even if
  // GLOBAL::InviteCodeType changes in between.
  mCodeType = GLOBAL::InviteCodeType;
  if (mCodeType == 0) {
    EnterPlaying();
    return;
  }
  WebGLOBAL::SendActionInLogined(WebRequest_CheckIsInvited(mCodeType),
                                 Answer<&InvitCodeInputWndController::CheckIsInvitedCallback>(), true);
}

void InvitCodeInputWndController::CheckIsInvitedCallback(const GLOBAL::Params& Params) {
  std::optional<WebResponse_CheckIsInvitedData> data =
      WebReplyRecord::Read<WebResponse_CheckIsInvitedData>(Params);
  // An unreadable reply counts as not invited, so a failed check leads to the window and not
  // straight into the game.
  if (data && data->IsInvited) {
    EnterPlaying();
    return;
  }
  ShowWnd();
}

void InvitCodeInputWndController::ShowWnd() {
  SoundManager::Instance().PlayWndSound_Open2();
  if (!mWindow->isShow()) mWindow->Show();
  WaitingWndController::Instance().HideWnd();
}

void InvitCodeInputWndController::HideWnd() { mWindow->Hide(); }

void InvitCodeInputWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case InvitCodeInputWnd::BUTTON_NEXT:
      OnNext(replyhelpers::TextArg(msg->arg3));
      break;
    case InvitCodeInputWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void InvitCodeInputWndController::OnNext(const std::string& code) {
  // The empty code is caught first to get a tip of its own; the length check below would report it
  // as a bad code.
  if (code.empty()) {
    SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_NO_CODE);
    return;
  }
  // Minimum and maximum are both CODE_LENGTH, so a seven-digit entry is refused here, before the
  // waiting indicator appears or a request is sent.
  if (!ZR_Validator::IsIntegerLength(code, CODE_LENGTH, CODE_LENGTH)) {
    SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_BAD_CODE);
    return;
  }
  WaitingWndController::Instance().ShowWnd(WAITING_TIMEOUT, true, nullptr);
  // The code goes as typed (leading zeros kept); the server judges it.
  WebGLOBAL::SendActionInLogined(WebRequest_BlindInvitCode(code, mCodeType),
                                 Answer<&InvitCodeInputWndController::BlindInvitCodeCallback>(), false);
}

void InvitCodeInputWndController::BlindInvitCodeCallback(const GLOBAL::Params& Params) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (reply && reply->ErrorCode == 0) {
    // The reply's fields are not used; the enter-game sync takes the waiting indicator.
    EnterPlaying();
    return;
  }
  // Reached for an unreadable reply as well as for a nonzero error code. The indicator raised by
  // OnNext has to be lowered here so that the player can try again.
  WaitingWndController::Instance().HideWnd();
  SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_BAD_CODE);
  // The window already emptied the input after sending; this removes whatever was typed while the
  // reply was on its way.
  if (widgets::UIInput* input = mWindow->mCodeInput.Get()) input->SetValue(std::string());
}

void InvitCodeInputWndController::OnClose() {
  LoginWndController::mLoginStatu = ELoginStatus::None;
  if (mShowPhoneLoginForClose)
    LoginWnd::Instance().ShowPanel(LoginWnd::PanelType::NormalLogin);
  else
    SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}
