// The classic cannon unlock's web action, kept apart from the room's ground tables.

#include "net/web/WebReplyRecord.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "roomui/GroundBaseFunctionWndController.h"

// The request supplies its own action id and payload, and the callback is moved on, so this
// function cannot report an outcome itself.
void GroundBaseFunctionWndController::SendUpgradeClassic(GLOBAL::Callback callback) {
  WebRequest_UpgradeClassic request;
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data, std::move(callback));
}

std::optional<GroundBaseFunctionWndController::UpgradeClassicReply> GroundBaseFunctionWndController::ReadUpgradeClassic(
    const GLOBAL::Params& Params) {
  const std::optional<WebResponse_UpgradeClassicData> data = WebReplyRecord::Read<WebResponse_UpgradeClassicData>(Params);
  // A reply the reader rejects becomes an empty optional, so callers must test it before using the
  // level or rewards.
  if (!data) return std::nullopt;
  return UpgradeClassicReply{data->CannonLv, data->Rewards};
}
