/*
 * Answers the guide window's messages and settles the tutorial with the server. The end report
 * becomes a finish request carrying the final coins; its reply replaces the player data, and a bad
 * reply leads to a message box and a restart of the game. The finish message, sent by the last
 * step's button, takes the tutorial apart and enters ground 1. The registration in the constructor
 * is what routes both messages here.
 */
#include "tasks/NoviceGuideWndController.h"

#include <string>

#include "foundation/GameEntry.h"
#include "lobby/BackgroundWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "room/RoomPlayPhase.h"
#include "tables/ZR_NoviceGuideConfig.h"
#include "tasks/NoviceGuideManager.h"
#include "tasks/TaskWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"

namespace {

// The reply's player record is installed whole; false (nothing changed) for a failed fetch,
// an error code, or data without a readable PlayerData.
bool InstallFinishReply(const GLOBAL::Params& params) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  if (!reply || reply->ErrorCode != 0 || reply->Data.empty()) return false;
  std::optional<PlayerJson> data = PlayerDataJson::ParseJson(reply->Data);
  if (!data) return false;
  // The record is a pointer into data, so data has to live until the replacement is done.
  const PlayerJson* record = WebJsonReader::FindMember(*data, "PlayerData");
  return record && PlayerDataGLOBAL::ReplacePlayerData(*record);
}

void Restart(bool, std::shared_ptr<GLOBAL::Params>) {
  if (GameEntry* main = GameEntry::Instance()) main->RestartGame();
}

}  // namespace

NoviceGuideWndController::NoviceGuideWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::NoviceGuideWnd), 0);
  mWindow = &NoviceGuideWnd::Instance();
}

void NoviceGuideWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
}

void NoviceGuideWndController::HideWnd() { mWindow->Hide(); }

void NoviceGuideWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case NoviceGuideWnd::BUTTON_NOVICEGUIDE_END:
      OnNoviceGuideEnd();
      break;
    case NoviceGuideWnd::BUTTON_FINISH:
      OnFinish();
      break;
    default:
      break;
  }
}

void NoviceGuideWndController::OnClose() {
  HideWnd();
  // Runs a copy, so a callback that calls ShowWnd and replaces mCallback does not destroy the
  // function it is running in.
  if (GLOBAL::Callback callback = mCallback) callback(GLOBAL::Params{});
}

void NoviceGuideWndController::FirstKillSmallFish() { mWindow->FirstKillSmallFish(); }
void NoviceGuideWndController::FirstKillBigFish() { mWindow->FirstKillBigFish(); }

void NoviceGuideWndController::OnNoviceGuideEnd() {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  // With 1000 coins at seat 0 and a reward of 500 the request carries 1500. Without the config row
  // the coins go out alone and the error is logged.
  std::int64_t gold = RoomPlayPhase::Instance().PlayerCoin(0);
  if (const ZR_NoviceGuideConfig* rule = ZR_NoviceGuideConfigManager::Instance().Const())
    gold += rule->Reward1ItemNum;
  else
    GLOBAL::LogError("NoviceGuideWndController: no ZR_NoviceGuideConfig row 1");
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_NoviceGuideFinish(gold),
      [session](const GLOBAL::Params& params) {
        // A reply that belongs to an earlier login is dropped, so it cannot put the old player's
        // record over the new one.
        if (!GameEntry::IsSessionOf(session) || !NoviceGuideWndController::HasInstance()) return;
        NoviceGuideWndController::Instance().NoviceGuideEndCallback(params);
      },
      true);
}

void NoviceGuideWndController::NoviceGuideEndCallback(const GLOBAL::Params& params) {
  // The cover comes down first, on success and failure alike, so it does not stay up behind the
  // message box.
  WaitingWndController::Instance().HideWnd();
  if (InstallFinishReply(params)) return;
  SysMessageWndController::Instance().ShowNormalMsg1(TEXT_FINISH_FAILED, &Restart, true, nullptr);
}

void NoviceGuideWndController::OnFinish() {
  // Clear comes first: it idles the manager that drives the tutorial room each frame, before the
  // current room is dropped below. GotoGround comes last, once the room and ground ID are reset.
  NoviceGuideManager::Instance().Clear();
  WindowManager::Instance().HideActiveWnds();
  BackgroundWndController::Instance().ShowWnd(BACKGROUND_STYLE);
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, false, nullptr);
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.mCurrentRoom = nullptr;
  phase.mGroundID = 0;
  if (PlayerDataGLOBAL::mPlayerData)
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = FINISHED_CANNON_LEVEL;
  TaskWndController::Instance().GotoGround(FIRST_GROUND, nullptr);
}
