/*
 * Holds the parts of the room's socket client that reach beyond the room phase: robots, fish,
 * player data and the lottery and waiting windows. Events are passed on or written to the player
 * data before the windows are refreshed, and questions are answered from the current state on each
 * call, with nothing cached here.
 */
#include "room/RoomSocketClient.h"

#include "engine/GameObject.h"
#include "net/cmd/NetWireUnits.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/WaitingWndController.h"
#include "rewards/LotteryWndController.h"
#include "room/RobotManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishHandle.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundBaseFunctionWndController.h"

RoomSocketClient& RoomSocketClient::Get() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for whoever holds it.
  static RoomSocketClient client;
  return client;
}

// Robots belong to one link, so every change of it empties the robot manager.
void RoomSocketClient::OnLinkChanged() { RobotManager::Instance().Clear(); }

void RoomSocketClient::OnMainChair(const CMD_S_Main& cmd) { RobotManager::Instance().OnMainChair(cmd); }

void RoomSocketClient::OnPingClient(float seconds) {
  GroundBaseFunctionWnd::Instance().OnPingClientCallback(seconds);
}

void RoomSocketClient::OnLotteryInfoChange(const CMD_S_LotteryInfoChange& cmd) {
  // The new values are stored before the windows refresh, so these can draw from current data.
  // Without player data nothing is stored, yet the refreshes still run.
  if (const auto& player = PlayerDataGLOBAL::mPlayerData) {
    player->mLotteryData.iRewardFishNum = cmd.iLotteryRewardFishNum;
    player->mLotteryData.lCumulativeNum = cmd.lLotteryCumulativeNum;
  }
  GroundBaseFunctionWndController::Instance().RefreshLotteryInfo();
  GroundBaseFunctionWndController::Instance().RefreshRedPoint();
  LotteryWndController::Instance().RefreshNormalPanelBase();
}

void RoomSocketClient::OnCostExchangeCountChange(int count) { PlayerDataGLOBAL::CostExchangeCountChange(count); }

std::optional<tagHitFishData> RoomSocketClient::FishHit(std::uint32_t fishObjID) {
  // Looks the fish up by id and joins the handle overload, so both ways build the hit alike.
  return FishHit(ToFishHandle(ZR_FishManager::Instance().GetFish(fishObjID)));
}

// A fish's hit as the server expects it: its id and model position x 100, truncated.
std::optional<tagHitFishData> RoomSocketClient::FishHit(const RoomFishHandle* handle) {
  const ZR_Fish* fish = FishOfHandle(handle);
  // No fish gives an empty result instead of a hit with id 0, so callers must test it before use.
  if (!fish) return std::nullopt;
  tagHitFishData hit;
  hit.dwFishObjID = fish->mServerID;
  // A fish without a model still yields a hit with its server id, and the position fields keep
  // their initial values.
  if (const engine::GameObject* model = fish->mModelTransform.Get()) {
    const engine::Vector3 p = model->GetPosition();
    hit.iPosX = NetWireUnits::ToWirePos(p.x);
    hit.iPosY = NetWireUnits::ToWirePos(p.y);
    hit.iPosZ = NetWireUnits::ToWirePos(p.z);
  }
  return hit;
}

std::uint32_t RoomSocketClient::UserID() { return PlayerDataGLOBAL::UserID(); }

std::string RoomSocketClient::DynamicPass() { return PlayerDataGLOBAL::mDynamicPass; }

int RoomSocketClient::VIPLevel() { return PlayerDataGLOBAL::VIPLevel(); }

int RoomSocketClient::FaceID() {
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  // Face 0 is the answer while no player data is loaded.
  return player ? player->mRoleBaseData.iFaceID : 0;
}

void RoomSocketClient::ShowWaiting(float seconds) { WaitingWndController::Instance().ShowWnd(seconds, true, nullptr); }

void RoomSocketClient::HideWaiting() { WaitingWndController::Instance().HideWnd(); }
