/*
 * Connects the phone-binding window with its web requests. Clicks arrive in HandleMessage, which
 * passes them to the matching step. A code request ends in a countdown in the window, while the
 * next button starts a chain of two requests: the binding, then the reward claim with the token
 * from the first reply. Member fields carry the number and the token along that chain, and the
 * waiting window stays up until it ends or the binding fails.
 */
#include "player/PhoneBlindWndController.h"

#include <any>
#include <optional>
#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "net/web/EActionID.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ReplyHelpers.h"
#include "rewards/RewardGettedWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PhoneBlindWnd);

using replyhelpers::TextArg;
using replyhelpers::SuccessRecord;

// Missing player data counts as no bound phone, so ShowWnd then still opens the window.
bool HasPhoneNum() {
  const std::shared_ptr<PlayerData>& data = PlayerDataGLOBAL::mPlayerData;
  return data && !data->mRoleBaseData.szPhoneNum.empty();
}

}  // namespace

PhoneBlindWndController::PhoneBlindWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PhoneBlindWnd::Instance();
}

void PhoneBlindWndController::ShowWnd(GLOBAL::Callback callback) {
  if (HasPhoneNum()) return;
  // A shown window starts over.
  mWindow->Hide();
  SoundManager::Instance().PlayWndSound_Open2();
  // One callback is held at a time: a new one replaces that of an earlier ShowWnd.
  mCallback = std::move(callback);
  mWindow->Show();
}

void PhoneBlindWndController::HideWnd() { mWindow->Hide(); }

void PhoneBlindWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PhoneBlindWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case PhoneBlindWnd::BUTTON_GETSMSCODE:
      OnGetSMSCode(TextArg(msg->arg3));
      break;
    case PhoneBlindWnd::BUTTON_NEXT:
      // The slot order is fixed by PhoneBlindWnd::Send: number, code, password. Changing it on one
      // side requires the same change on the other.
      OnNextBtn(TextArg(msg->arg3), TextArg(msg->arg4), TextArg(msg->arg5));
      break;
    case PhoneBlindWnd::BUTTON_STARTCLOSE:
      OnStartClose();
      break;
    default:
      break;
  }
}

void PhoneBlindWndController::OnStartClose() {
  replyhelpers::AnswerClosed(mCallback);
  HideWnd();
}

// Hides without answering the caller. The window's close button sends BUTTON_STARTCLOSE instead,
// which answers first.
void PhoneBlindWndController::OnClose() { HideWnd(); }

void PhoneBlindWndController::OnGetSMSCode(const std::string& phoneNum) {
  // Shown before the request goes out, so the HideWnd in the callback comes later even if the
  // reply arrives at once.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebRequest_GetVerificationCode request(phoneNum, EPhoneCheckType::binding);
  WebGLOBAL::SendActionInLogined(request, [this](const GLOBAL::Params& p) { OnGetSMSCodeCallback1(p); }, true);
}

void PhoneBlindWndController::OnGetSMSCodeCallback1(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  // A failed reply starts no countdown, and without a running one the window's next button does
  // not go on.
  if (!reply || reply->ErrorCode != 0) return;
  RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_CODE_SENT);
  // These 60 seconds are also the time the player has to fill in the rest and press next.
  mWindow->StartCountDown(COUNTDOWN_SECONDS);
}

void PhoneBlindWndController::OnNextBtn(const std::string& phoneNum, const std::string& SMSCode,
                                        const std::string& password) {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  // Kept for OnNextCallback1, which stores the number that was actually sent rather than what the
  // field holds by then.
  mPhoneNum = phoneNum;
  mPassword = password;
  mBlindPhoneRewardToken.clear();
  WebRequest_BindPhoneNum request(phoneNum, SMSCode, password);
  WebGLOBAL::SendActionInLogined(request, [this](const GLOBAL::Params& p) { OnNextCallback1(p); }, true);
}

void PhoneBlindWndController::OnNextCallback1(const GLOBAL::Params& Params) {
  // The password went with the request; the device keeps no copy of it.
  mPassword.clear();
  std::optional<WebResponse_BindPhoneNumData> data = SuccessRecord<WebResponse_BindPhoneNumData>(Params);
  // On failure the window stays open and the callback is not called, so the player can try again.
  // On success the waiting window stays up for the second request, and OnNextCallback2 hides it.
  if (!data) {
    WaitingWndController::Instance().HideWnd();
    return;
  }
  // Every later request, the reward claim first, carries the new login token.
  PlayerDataGLOBAL::mToken = data->LoginToken;
  // Recorded before the claim is sent, so the binding stands even if the claim fails; from here on
  // HasPhoneNum is true and ShowWnd does nothing.
  if (std::shared_ptr<PlayerData> player = PlayerDataGLOBAL::mPlayerData) {
    player->mRoleBaseData.szPhoneNum = mPhoneNum;
    PlayerDataGLOBAL::PSF_SetNotVisitor(player->mRoleBaseData.ulStateFlag);
  }
  mBlindPhoneRewardToken = data->RewardToken;
  WebRequest_GetBindPhoneNumReward request(mBlindPhoneRewardToken);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(EActionID::GetBindPhoneNumReward), request, request.Data,
                             [this](const GLOBAL::Params& p) { OnNextCallback2(p); });
}

void PhoneBlindWndController::OnNextCallback2(const GLOBAL::Params& Params) {
  mWindow->StopCountDown();
  WaitingWndController::Instance().HideWnd();
  // A failed claim skips only the rewards. The caller is still answered, because the binding
  // itself is already done.
  if (std::optional<WebResponse_GetBindPhoneNumRewardData> data =
          SuccessRecord<WebResponse_GetBindPhoneNumRewardData>(Params)) {
    PlayerDataGLOBAL::SetRewardInPlayerData(data->rewards);
    RewardGettedWndController::Instance().ShowWnd(data->rewards, nullptr);
  }
  if (mCallback) {
    // Called through a copy, so a callback that assigns mCallback anew does not destroy the
    // function while it runs.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{false});
  }
  HideWnd();
}
