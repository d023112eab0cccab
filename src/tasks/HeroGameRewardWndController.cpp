/*
 * Offers the hero-game reward once the activity data has arrived and a next reward is offered.
 * ShowWnd asks for the data, the callback decides whether to show the window, and Refresh tells it
 * which button to use. The activity data stays with FestivalActivityWndController and is read
 * there again at each step. The get button works in two presses, told apart by a saved preference.
 */
#include "tasks/HeroGameRewardWndController.h"

#include "engine/DeviceServices.h"
#include "engine/PlayerPrefs.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "tasks/FestivalActivityWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::HeroGameRewardWnd);

}  // namespace

bool HeroGameRewardWndController::Opened() {
  return engine::PlayerPrefs::GetInt(SAVEKEY_IS_OPEN_HERO_GAME, 0) != 0;
}

// --- the controller ---

HeroGameRewardWndController::HeroGameRewardWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &HeroGameRewardWnd::Instance();
}

void HeroGameRewardWndController::ShowWnd() {
  FestivalActivityWndController::Instance().GetHeroGameOpenActivityData([](const GLOBAL::Params& params) {
    // The reply may come after this singleton is gone, so Instance is called only once HasInstance
    // confirms it.
    if (HasInstance()) Instance().GetHeroGameOpenActivityDataCallback(params);
  });
}

void HeroGameRewardWndController::GetHeroGameOpenActivityDataCallback(const GLOBAL::Params&) {
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  if (!FestivalActivityWndController::NextRewardOf(data ? &*data : nullptr, PlayerDataGLOBAL::ServerTimeStamp())
           .offered)
    return;
  // Show comes before Refresh because the window's OnRefresh drops an update that arrives while it
  // is not shown.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  Refresh();
}

void HeroGameRewardWndController::HideWnd() { mWindow->Hide(); }

void HeroGameRewardWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case HeroGameRewardWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case HeroGameRewardWnd::BUTTON_GET:
      OnGet();
      break;
    case HeroGameRewardWnd::BUTTON_GOTO:
      OnGoto();
      break;
    default:
      break;
  }
}

void HeroGameRewardWndController::Refresh() {
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  // Without a package id there is nothing to test for installation, so no update is sent and the
  // buttons stay as they were.
  if (!data || data->PackageId.empty()) return;
  GameEntry* entry = GameEntry::Instance();
  mMsg.Reset();
  mMsg.mIsShowGetBtn = entry && entry->JX_IsInstalledPackage(data->PackageId);
  mMsg.update = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void HeroGameRewardWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void HeroGameRewardWndController::OnGet() {
  // First press: the preference is 0, so it becomes 1, the app opens and the window stays with a
  // new label. Second press: the preference is 1, so the reward is requested and the window closes
  // without waiting for the answer.
  if (Opened()) {
    FestivalActivityWndController::Instance().GetHeroGameOpenActivityReward(nullptr);
    OnClose();
    return;
  }
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  if (!data) return;
  // Saved before the app switch, so the press is remembered even if this process ends while the
  // other app is in front.
  engine::PlayerPrefs::SetInt(SAVEKEY_IS_OPEN_HERO_GAME, 1);
  engine::PlayerPrefs::Save();
  if (GameEntry* entry = GameEntry::Instance()) entry->JX_OpenOtherApp(data->PackageId);
  Refresh();
}

void HeroGameRewardWndController::OnGoto() {
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  if (!data || data->Url.empty()) return;
  // The address comes from the server: the browser takes web addresses only.
  engine::DeviceServices::OpenURL(data->Url);
  OnClose();
}
