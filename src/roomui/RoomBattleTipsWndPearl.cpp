// The pearl cannon level upgrade: its request and answer (kept apart from the ground table's
// names, which the web records' ground enum shadows).

#include <optional>
#include <utility>

#include "net/web/WebReplyRecord.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "popups/WaitingWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/RoomBattleTipsWndController.h"

void RoomBattleTipsWndController::SendPearlUnlock(float waitingSeconds, GLOBAL::Callback onReply) {
  WaitingWndController::Instance().ShowWnd(waitingSeconds, true, nullptr);
  WebRequest_UpgradePearl request;
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data, std::move(onReply));
}

std::optional<int> RoomBattleTipsWndController::BookPearlUnlock(const GLOBAL::Params& result) {
  WaitingWndController::Instance().HideWnd();
  const std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(result);
  if (!reply || reply->ErrorCode != 0) return std::nullopt;
  const auto data = WebReplyRecord::Read<WebResponse_UpgradePearlData>(result);
  if (!data) return std::nullopt;
  // A level the table lacks is still the server's word: the level is set, no cost is taken.
  if (const ZR_PearlGroundCannonLevelConfig* row =
          ZR_PearlGroundCannonLevelConfigManager::Instance().GetItem(data->CannonLv))
    PlayerDataGLOBAL::SubItemNum(row->OpenConsumeItemType, row->OpenConsumeItemNum);
  if (PlayerDataGLOBAL::mPlayerData)
    PlayerDataGLOBAL::mPlayerData->mRolePearlCannonLevel.iLevel = data->CannonLv;
  return data->CannonLv;
}

void RoomBattleTipsWndController::OnUnlockPearlCannonLevelCallback(const GLOBAL::Params& result) {
  if (!BookPearlUnlock(result)) return;
  HideWnd();
  RoomPlayPhase::Instance().CannonLevelUpSuccess();
}
