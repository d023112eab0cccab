#include "roomui/CannonChangeWndController.h"

#include <optional>

#include "net/web/WebGLOBAL.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"

void CannonChangeWndController::Wear(int cannonType) {
  PlayerDataGLOBAL::SetUsingCannonType(cannonType);
  RoomPlayPhase::Instance().C_BaseStyle(cannonType);
  RefreshAllItems(false);
}

void CannonChangeWndController::OnItemEquip(int cannonType) {
  const int previous = PlayerDataGLOBAL::UsingCannonType();
  if (cannonType == previous) return;
  const WebRequest_CannonTypeChange request(cannonType);
  mSending = true;
  mFailedAtOnce = false;
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [this, cannonType, previous](const GLOBAL::Params& params) {
                               OnEquipAnswer(cannonType, previous, params);
                             });
  mSending = false;
  // Not sent or refused outright: the skin stays as it was.
  if (mFailedAtOnce) return;
  Wear(cannonType);
}

void CannonChangeWndController::OnEquipAnswer(int cannonType, int previous, const GLOBAL::Params& params) {
  const std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  if (!reply) {
    // {false}: at once it means the equip never left; later, only that the link ended.
    if (mSending) mFailedAtOnce = true;
    return;
  }
  if (reply->ErrorCode == 0) return;
  if (mSending) {
    mFailedAtOnce = true;
    return;
  }
  // Refused: back to the skin before, unless another one was put on since.
  if (PlayerDataGLOBAL::UsingCannonType() == cannonType) Wear(previous);
}
