/*
 * Fetches the activity, opens the window if a reward is due, and takes a click on the get button
 * through the advert to the claim. The fetch and the advert both answer later through callbacks,
 * which look the controller up again in case it is gone. The content is hidden while the advert
 * runs, and its answer closes the window.
 */
#include "tasks/RewardVideoWndController.h"

#include <any>

#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "tasks/FestivalActivityWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RewardVideoWnd);

}  // namespace

// --- the controller ---

RewardVideoWndController::RewardVideoWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RewardVideoWnd::Instance();
}

void RewardVideoWndController::ShowWnd() {
  FestivalActivityWndController::Instance().GetRewardVideoActivityData([](const GLOBAL::Params& params) {
    if (HasInstance()) Instance().GetRewardVideoActivityDataCallback(params);
  });
}

void RewardVideoWndController::GetRewardVideoActivityDataCallback(const GLOBAL::Params&) {
  const auto& data = FestivalActivityWndController::Instance().RewardVideoActivityData();
  // Absent activity data is passed on as null. When no reward is offered at the current server
  // time, the window stays closed without a tip.
  if (!FestivalActivityWndController::NextRewardOf(data ? &*data : nullptr, PlayerDataGLOBAL::ServerTimeStamp())
           .offered)
    return;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // Must follow Show, because the window's OnRefresh drops messages while it is hidden.
  RefreshAniMove(true);
}

void RewardVideoWndController::HideWnd() { mWindow->Hide(); }

void RewardVideoWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case RewardVideoWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case RewardVideoWnd::BUTTON_GET:
      OnShowRewardVideo();
      break;
    default:
      break;
  }
}

void RewardVideoWndController::RefreshAniMove(bool isShow) {
  mMsg.Reset();
  mMsg.mIsShowAniMove = isShow;
  mMsg.update = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void RewardVideoWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void RewardVideoWndController::OnShowRewardVideo() {
  if (GameEntry* entry = GameEntry::Instance())
    entry->ShowGoogleAdMob([](const GLOBAL::Params& params) {
      if (HasInstance()) Instance().ShowRewardVideoGetCallback(params);
    });
  RefreshAniMove(false);
}

void RewardVideoWndController::ShowRewardVideoGetCallback(const GLOBAL::Params& Params) {
  // An empty answer or a first value that isn't an int, such as {false}, gives null here and
  // counts as not watched.
  const int* code = Params.empty() ? nullptr : std::any_cast<int>(&Params[0]);
  if (code && *code == AD_WATCHED)
    FestivalActivityWndController::Instance().GetRewardVideoActivityReward(nullptr);
  else
    SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_NOT_WATCHED);
  // Closes after either outcome. The claim is sent without a callback, so the window doesn't wait
  // for its result.
  OnClose();
}
