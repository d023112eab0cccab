/*
 * Runs the SMS check of a phone number. Opening stores the caller's options and callback and fills
 * the window through HandleMessage, which also receives the window's button commands. A get-code
 * press asks the server for an SMS and starts the countdown once that is accepted; a next press
 * sends the typed number and code. mOldPhoneCheckToken decides what next does: without it the code
 * is checked, with it the bound number is changed. Both good answers end in FinishWith, while a
 * failed one leaves the window open for another try.
 */
#include "player/PhoneCheckWndController.h"

#include <any>
#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/PlayerPrefs.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/LoginWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ReplyHelpers.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PhoneCheckWnd);

using replyhelpers::TextArg;
using replyhelpers::SuccessRecord;

}  // namespace

PhoneCheckWndController::PhoneCheckWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PhoneCheckWnd::Instance();
}

void PhoneCheckWndController::ShowWnd(const std::string& phoneNum, bool phoneNumInputFlag, bool nextFlag,
                                      EPhoneCheckType phoneCheckType, GLOBAL::Callback callback) {
  // The fields outlive one opening, so a token left from an earlier number change must go, or this
  // plain check would send WebRequest_ChangePhoneNum.
  mOldPhoneCheckToken.reset();
  SoundManager::Instance().PlayWndSound_Open2();
  mPhoneNum = phoneNum;
  mPhoneNumInputFlag = phoneNumInputFlag;
  mNextFlag = nextFlag;
  mPhoneCheckType = phoneCheckType;
  mCallback = std::move(callback);
  // A shown window stays where it is: only its contents are refreshed.
  if (!mWindow->isShow()) mWindow->Show();
  mMsg.Reset();
  mMsg.mPhoneNum = mPhoneNum;
  mMsg.mPhoneNumInputFlag = mPhoneNumInputFlag;
  mMsg.mHaveNextFlag = mNextFlag;
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  // Calls the handler directly, so the window gets the message before ShowWnd returns. mMsg is a
  // member, which keeps the pointer valid afterwards.
  HandleMessage(&mMsg);
}

void PhoneCheckWndController::ShowWnd(const std::string& oldPhoneToken, const std::string& phoneNum,
                                      bool phoneNumInputFlag, bool nextFlag, EPhoneCheckType phoneCheckType,
                                      GLOBAL::Callback callback) {
  ShowWnd(phoneNum, phoneNumInputFlag, nextFlag, phoneCheckType, std::move(callback));
  // Stored after the plain overload has run, because that one clears the token; the other order
  // would turn the confirm step into a plain check.
  mOldPhoneCheckToken = oldPhoneToken;
}

void PhoneCheckWndController::HideWnd() { mWindow->Hide(); }

void PhoneCheckWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PhoneCheckWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case PhoneCheckWnd::BUTTON_GETSMSCODE:
      OnGetSMSCode(TextArg(msg->arg3));
      break;
    case PhoneCheckWnd::BUTTON_NEXT:
      OnNext(TextArg(msg->arg3), TextArg(msg->arg4));
      break;
    case PhoneCheckWnd::BUTTON_STARTCLOSE:
      OnStartClose();
      break;
    default:
      break;
  }
}

void PhoneCheckWndController::OnStartClose() {
  replyhelpers::AnswerClosed(mCallback);
  HideWnd();
}

// Gives no answer: OnStartClose does that, and a second one here could run the callback twice for
// one closing.
void PhoneCheckWndController::OnClose() { HideWnd(); }

void PhoneCheckWndController::OnGetSMSCode(const std::string& phoneNum) {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebRequest_GetVerificationCode request(phoneNum, mPhoneCheckType);
  WebGLOBAL::SendAction(request, [this](const GLOBAL::Params& p) { OnGetSMSCodeCallback1(p); });
}

void PhoneCheckWndController::OnGetSMSCodeCallback1(const GLOBAL::Params& Params) {
  // Taken down before the reply is read, so that the early return for a failed reply cannot leave
  // the waiting window up.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (!reply || reply->ErrorCode != 0) return;
  RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_CODE_SENT);
  mWindow->StartCountDown(COUNTDOWN_SECONDS);
}

void PhoneCheckWndController::OnNext(const std::string& phoneNum, const std::string& SMSCode) {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  // The player may have typed a number other than the one ShowWnd received, and OnNextCallback1
  // reports this one beside the token.
  mPhoneNum = phoneNum;
  if (!mOldPhoneCheckToken) {
    WebRequest_CheckVerificationCode request(phoneNum, SMSCode, mPhoneCheckType);
    WebGLOBAL::SendAction(request, [this](const GLOBAL::Params& p) { OnNextCallback1(p); });
  } else {
    WebRequest_ChangePhoneNum request(phoneNum, SMSCode, *mOldPhoneCheckToken);
    WebGLOBAL::SendActionInLogined(request, [this](const GLOBAL::Params& p) { OnNextCallback2(p); }, true);
  }
}

void PhoneCheckWndController::OnNextCallback1(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_CheckVerificationCodeData> data =
      SuccessRecord<WebResponse_CheckVerificationCodeData>(Params);
  if (!data) return;
  FinishWith(GLOBAL::Params{false, data->Token, mPhoneNum});
}

void PhoneCheckWndController::OnNextCallback2(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebResponse_ChangePhoneNumData> data = SuccessRecord<WebResponse_ChangePhoneNumData>(Params);
  if (!data) return;
  const std::string saved = engine::PlayerPrefs::GetString(LoginWndController::SAVEKEY_ACCOUNT);
  if (std::shared_ptr<PlayerData> player = PlayerDataGLOBAL::mPlayerData) {
    std::string& phone = player->mRoleBaseData.szPhoneNum;
    // The remembered account follows the number only when it was the old number.
    if (!saved.empty() && !phone.empty() && saved == phone) {
      engine::PlayerPrefs::SetString(LoginWndController::SAVEKEY_ACCOUNT, data->PhoneNum);
      engine::PlayerPrefs::Save();
    }
    // Written last: phone refers into the record itself, and the comparison above needs the old
    // number.
    phone = data->PhoneNum;
  }
  FinishWith(GLOBAL::Params{false, data->PhoneNum});
}

void PhoneCheckWndController::FinishWith(const GLOBAL::Params& params) {
  HideWnd();
  if (mCallback) {
    // Runs a copy, since the callback may open this check again and replace mCallback while it is
    // still executing.
    GLOBAL::Callback callback = mCallback;
    callback(params);
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}
