/*
 * Chooses which guide a player sees on entering a ground and answers the buttons those guides
 * offer. ShowWnd tries the guides of the given ground type in order, and when none takes the turn
 * it ends in Fallback. The window sends its button presses back as messages, which HandleMessage
 * sorts by cmd. The first-shot handler raises the guide step that ShowWnd reads, which keeps that
 * guide from coming back.
 */
#include "tasks/GroundGuideWndController.h"

#include "net/web/WebGLOBAL.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ClassicsGround1Room.h"
#include "room/RoomPlayPhase.h"
#include "room/WarheadManager.h"
#include "roomui/FreeFireStartTipsWnd.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "tasks/GroundGuideWnd.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundGuideWnd);
constexpr int COST = 3;

}  // namespace

GroundGuideWndController::GroundGuideWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundGuideWnd::Instance();
}

void GroundGuideWndController::ShowWnd(int groundType) {
  mWindow->Show();
  GroundGuideWnd& w = *mWindow;
  switch (groundType) {
    case 1: {
      const PlayerData* d = PlayerDataGLOBAL::mPlayerData.get();
      // Step 0 means the first shot is still to come. OnFirstEnterClassicGroundFire sets 1, so the
      // next entry goes on to the checks below. Without player data this test and the next are
      // both passed over.
      if (d && d->mRoleBaseData.iGroundGuideStep == 0) {
        w.ShowFirstEnterClassic1GroundGuide();
        return;
      }
      // This return skips Fallback as well: at stage 0 with a novice task to take, neither the
      // warhead guide nor the free-fire prompt appears.
      if (d && d->mTaskData.NoviceStage == 0 && PlayerDataGLOBAL::IsNoviceTaskCanGet()) return;
      if (w.ShowWarheadGuideIfDue()) return;
      break;
    }
    case 2:
      // The _Pre guide gets the first chance, and the second is tried only when it returns false;
      // if both do, control reaches Fallback.
      if (w.ShowFirstEnterClassic2GroundGuide_Pre() || w.ShowFirstEnterClassic2GroundGuide()) return;
      break;
    case 7:
      if (w.ShowFirstEnterClassic2GroundGuide_Pre_A() || w.ShowFirstEnterClassic2GroundGuide_A()) return;
      break;
    case 3:
      if (w.ShowFirstEnterClassic3GroundGuide_Pre() || w.ShowFirstEnterClassic3GroundGuide()) return;
      break;
    case 4:
      if (w.ShowFirstEnterClassic4GroundGuide()) return;
      break;
    case 11:
      if (w.ShowFirstEnterMagicHuntGroundGuide()) return;
      break;
    default:
      break;
  }
  Fallback();
}

void GroundGuideWndController::Fallback() {
  if (!FreeFireStartTipsWndController::Instance().ShowWnd(nullptr)) mWindow->ShowGroundFaceGuide();
}

void GroundGuideWndController::HideWnd() { mWindow->Hide(); }

void GroundGuideWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundGuideWnd::BUTTON_FIRSTENTERCLASSIC1GROUNDGUIDEFIRE:
      OnFirstEnterClassicGroundFire();
      break;
    case GroundGuideWnd::BUTTON_FIRSTNOVICETASKFINISHGUIDEOPEN:
      OnFirstNoviceTaskFinishGuideOpen();
      break;
    case GroundGuideWnd::BUTTON_WARHEADGUIDEFIRE:
      OnWarheadGuideFire();
      break;
    default:
      break;
  }
}

void GroundGuideWndController::OnFirstEnterClassicGroundFire() {
  if (auto* room = dynamic_cast<ClassicsGround1Room*>(RoomPlayPhase::Instance().mCurrentRoom)) room->Fire();
  // The local step changes at once, without waiting for a reply, since ShowWnd reads it on the
  // next entry.
  if (PlayerData* d = PlayerDataGLOBAL::mPlayerData.get()) d->mRoleBaseData.iGroundGuideStep = 1;
  WebRequest_SetGroundGuideStep request(1);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data, nullptr);
}

void GroundGuideWndController::OnFirstNoviceTaskFinishGuideOpen() {
  GroundBaseFunctionWndController::Instance().OnNoviceTaskInfo(1);
}

void GroundGuideWndController::OnWarheadGuideFire() { WarheadManager::Instance().Show(0, true); }

void GroundGuideWndController::ShowFirstNoviceTaskFinishGuide(const ZR_TaskConfig& taskConfig) {
  // Reset clears only the update flag and the message is reused, so each number has to be written
  // anew here.
  mMsg.Reset();
  mMsg.mMyCostInfoFinished = false;
  mMsg.mMyCostInfoCurNum = PlayerDataGLOBAL::ItemNum(COST);
  mMsg.mMyCostInfoMaxNum = MY_COST_MAX;
  mMsg.mNoviceTaskInfoRewardNum = taskConfig.Reward1ItemNum;
  mMsg.updateFirstNoviceTaskFinishGuide = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}
