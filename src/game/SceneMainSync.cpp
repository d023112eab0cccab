// The enter-game data sync of the entry object: what the lobby needs, fetched one request
// after the other right after the game status entered Playing.

#include <any>

#include "game/SceneMain.h"
#include "popups/WaitingWndController.h"
#include "windows/WindowManager.h"
#include "engine/Registry.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/MainWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "match/MatchManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LuckyTreasureWndController.h"
#include "room/RoomPlayPhase.h"
#include "shop/ExchangeWndController.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"
#include "tasks/FestivalActivityWndController.h"
#include "tasks/NoviceGuideManager.h"
#include "tasks/TaskWndController.h"
#include "vip/ChargeActivityWndController.h"

namespace {

SceneMain::PopupHooks& PopupHookSlot() {
  static SceneMain::PopupHooks hooks;
  static const bool registered =
      (engine::Registry::AddReset("SceneMain.PopupHooks", [] { hooks = SceneMain::PopupHooks{}; }), true);
  (void)registered;
  return hooks;
}

// {bool ok, ...}: anything else counts as a failure.
bool Ok(const GLOBAL::Params& Params) {
  if (Params.empty()) return false;
  const bool* ok = std::any_cast<bool>(&Params[0]);
  return ok && *ok;
}

}  // namespace

SceneMain::PopupHooks& SceneMain::GetPopupHooks() { return PopupHookSlot(); }

GLOBAL::Callback SceneMain::SyncStep(void (SceneMain::*step)(const GLOBAL::Params&)) {
  engine::Ref<SceneMain> self(this);
  const std::uint64_t serial = mSyncSerial;
  return [self, serial, step](const GLOBAL::Params& Params) {
    SceneMain* main = self.Get();
    // A late answer of an abandoned chain must not move the client: it went back to Login
    // (forced log-out, account switch) or a newer chain runs.
    if (!main || main->mSyncSerial != serial || main->mGameStatus != EGameStatus::Playing) return;
    (main->*step)(Params);
  };
}

void SceneMain::SyncGameDataForEnterGame() {
  ++mSyncSerial;
  MailManager::Instance().SyncMailInfoForFirstEnter(SyncStep(&SceneMain::SyncMailInfoForFirstEnterCallback));
}

void SceneMain::SyncMailInfoForFirstEnterCallback(const GLOBAL::Params& Params) {
  if (!Ok(Params)) {
    SyncGameDataForEnterGameFail();
    return;
  }
  ExchangeWndController::Instance().GetMallGoodsInfo(
      SyncStep(&SceneMain::GetMallGoodsInfoForFirstEnterCallback));
}

void SceneMain::GetMallGoodsInfoForFirstEnterCallback(const GLOBAL::Params& Params) {
  if (!Ok(Params)) {
    SyncGameDataForEnterGameFail();
    return;
  }
  ChargeActivityWndController::Instance().GetActivitysData(
      SyncStep(&SceneMain::GetActivitysDataForFirstEnterCallback));
}

// Steps 3 to 7 go on whatever the answer: a failed fetch leaves that feature's cache empty.
void SceneMain::GetActivitysDataForFirstEnterCallback(const GLOBAL::Params&) {
  MatchManager::Instance().GetMatchAllData(SyncStep(&SceneMain::GetMatchAllDataForFirstEnterCallback));
}

void SceneMain::GetMatchAllDataForFirstEnterCallback(const GLOBAL::Params&) {
  LuckyTreasureWndController::Instance().GetLuckyTreasureData(
      SyncStep(&SceneMain::GetLuckyTreasureDataForFirstEnterCallback));
}

void SceneMain::GetLuckyTreasureDataForFirstEnterCallback(const GLOBAL::Params&) {
  FestivalActivityWndController::Instance().GetRewardVideoActivityData(
      SyncStep(&SceneMain::GetRewardVideoActivityDataForFirstEnterCallback));
}

void SceneMain::GetRewardVideoActivityDataForFirstEnterCallback(const GLOBAL::Params&) {
  FestivalActivityWndController::Instance().GetHeroGameOpenActivityData(
      SyncStep(&SceneMain::GetHeroGameOpenActivityDataForFirstEnterCallback));
}

void SceneMain::GetHeroGameOpenActivityDataForFirstEnterCallback(const GLOBAL::Params&) {
  SyncGameDataForEnterGameSuccess();
}

void SceneMain::SyncGameDataForEnterGameFail() {
  ZR_BroadCastManager::Instance().Clear();
  FriendChatManager::Instance().Clear();
  if (const auto& show = GetPopupHooks().ShowCenterWordTips)
    show(SYNC_FAIL_TIPS_SECONDS, SYNC_FAIL_TIPS_TEXT_ID);
  ChangeGameStatus(EGameStatus::Login);
}

void SceneMain::SyncGameDataForEnterGameSuccess() {
  FestivalActivityWndController::mFestivalActivityData.reset();
  MainWndController::mOpenWndForEveryEnterGameFlag = false;
  MailManager::Instance().StartCheckRedPoint();
  WindowManager::Instance().HideActiveWnds();

  const PlayerData* player = PlayerDataGLOBAL::mPlayerData.get();
  if (!player) {
    // Login always delivers the record; without one the lobby is the safe place to land.
    GLOBAL::LogError("SceneMain: no player record at the end of the enter-game sync");
    MainWndController::Instance().ShowWnd(nullptr);
  } else if (!PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(player->mRoleBaseData.ulStateFlag)) {
    NoviceGuideManager::Instance().Start();
  } else if (player->mRoleBaseData.iGroundGuideStep != 0) {
    MainWndController::Instance().ShowWnd(nullptr);
  } else {
    // The ground guide goes on in the first ground, entered behind the waiting cover.
    NoviceGuideManager::Instance().Clear();
    WindowManager::Instance().HideActiveWnds();
    BackgroundWndController::Instance().ShowWnd(2);
    WaitingWndController::Instance().ShowWnd(SYNC_WAITING_SECONDS, false, nullptr);
    RoomPlayPhase::Instance().mGroundID = 0;
    TaskWndController::Instance().GotoGround(SYNC_FIRST_GROUND_ID, nullptr);
  }

  ZR_BroadCastManager::Instance().Start();
  FriendChatManager::Instance().Start();
  MatchManager::Instance().EnterGameSuccess();
}
