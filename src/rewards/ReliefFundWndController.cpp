/*
 * Opens the relief fund window and carries a claim through to its payout. A claim is checked
 * locally, covered by the waiting window and sent; a good answer updates the player data and shows
 * the rewards, while an answer with an error code leads to a second request that re-reads the
 * relief record. Both reply paths end by redrawing the window and taking the waiting cover down.
 * The small entry controller defined here forwards its opening call to this one.
 */
#include "rewards/ReliefFundWndController.h"

#include <optional>
#include <utility>

#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/WaitingWndController.h"
#include "rewards/ReliefFundWnd.h"
#include "rewards/ReliefPaymentWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ReliefFundWnd);

// The record of a reply with transport ok and error code 0 whose data reads as the record
// (an empty data reads as an empty object); none otherwise.
template <class T>
std::optional<T> ReadOk(const std::optional<WebGLOBAL::Reply>& reply) {
  // A missing reply and a refusal both end here, so the data of a refused request is not parsed.
  if (!reply || reply->ErrorCode != 0) return std::nullopt;
  return WebParse<T>(reply->Data.empty() ? std::string("{}") : reply->Data);
}

}  // namespace

// --- the entry of the other parts ---

ReliefPaymentWndController::ReliefPaymentWndController() {
  // Registers under its own message id, separate from the relief fund window's.
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::ReliefPaymentWnd), 0);
}

void ReliefPaymentWndController::ShowWnd(GLOBAL::Callback callback) {
  ReliefFundWndController::Instance().ShowWnd(std::move(callback));
}

bool ReliefPaymentWndController::CheckRedPoint() { return PlayerDataGLOBAL::IsReliefPaymentCanGet(false); }

// --- the relief fund ---

ReliefFundWndController::ReliefFundWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ReliefFundWnd::Instance();
}

void ReliefFundWndController::ShowWnd(GLOBAL::Callback callback) {
  // Replaces the callback of an earlier opening. It runs from OnClose; HideWnd alone does not call
  // it.
  mCallback = std::move(callback);
  // Has to come before Show, because the window draws the claim state and the count left from the
  // player data as it opens.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void ReliefFundWndController::HideWnd() { mWindow->Hide(); }

void ReliefFundWndController::Refresh() {
  // A hidden window needs no update, since it draws itself from the player data when shown.
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.update = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void ReliefFundWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ReliefFundWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case ReliefFundWnd::BUTTON_GET:
      OnGet();
      break;
    default:
      break;
  }
}

void ReliefFundWndController::OnClose() {
  // Runs a copy, because the callback may call ShowWnd and so replace mCallback while it is
  // running. It is called before the window hides.
  if (GLOBAL::Callback callback = mCallback) callback(GLOBAL::Params{});
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void ReliefFundWndController::OnGet() {
  // Checked again at the click, since the player data may have changed after the button was drawn.
  // If the claim is no longer allowed, the window is redrawn and nothing is sent.
  if (!PlayerDataGLOBAL::IsReliefPaymentCanGet(true)) {
    Refresh();
    return;
  }
  // Raised before sending, so that the reply handlers find it up and can take it down.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebRequest_ReliefPaymentGetReward request;
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               // The reply may arrive after the controller is gone, so the
                               // instance is tested before it is used.
                               if (HasInstance()) Instance().OnGetCallback(params);
                             });
}

void ReliefFundWndController::OnGetCallback(const GLOBAL::Params& Params) {
  const std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  // Concerns a reply that was read but carries an error code. A reply that could not be read falls
  // through to the failure branch below.
  if (reply && reply->ErrorCode != 0) {
    // Refused: the relief record is read again; the cover stays until that answer.
    WebRequest_ReliefPaymentSync request;
    WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                               [](const GLOBAL::Params& params) {
                                 if (HasInstance()) Instance().OnSyncCallback(params);
                               });
    return;
  }
  // A transport failure, or a reply that does not read as a payout: nothing is granted.
  std::optional<WebResponse_ReliefPaymentGetRewardData> data = ReadOk<WebResponse_ReliefPaymentGetRewardData>(reply);
  RoleReliefPayment record;
  // The order matters: data is tested before it is dereferenced. The record is read into a local,
  // so a failed read leaves the stored one untouched.
  if (!data || !PlayerDataGLOBAL::mPlayerData || !WebFromJson(data->RoleReliefPayment, record)) {
    Refresh();
    WaitingWndController::Instance().HideWnd();
    return;
  }
  // Stored before Refresh, which draws the button and the count left from the player data.
  PlayerDataGLOBAL::mPlayerData->mRoleReliefPayment = record;
  PlayerDataGLOBAL::SetRewardInPlayerData(data->Rewards);
  RewardGettedWndController::Instance().ShowWnd(data->Rewards, nullptr);
  Refresh();
  WaitingWndController::Instance().HideWnd();
}

void ReliefFundWndController::OnSyncCallback(const GLOBAL::Params& Params) {
  std::optional<WebResponse_ReliefPaymentSyncData> data =
      ReadOk<WebResponse_ReliefPaymentSyncData>(WebGLOBAL::ReadReply(Params));
  RoleReliefPayment record;
  // If the re-read fails, the old record stays. The window is redrawn and the cover removed either
  // way, or the player would be left waiting behind it.
  if (data && PlayerDataGLOBAL::mPlayerData && WebFromJson(data->RoleReliefPayment, record))
    PlayerDataGLOBAL::mPlayerData->mRoleReliefPayment = record;
  Refresh();
  WaitingWndController::Instance().HideWnd();
}
