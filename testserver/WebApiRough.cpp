// The rough pot's reads of the test server's web API, answered from the content: the running
// phase (33), the drawn phases (34) and the keys of one phase (35).

#include "net/web/NetErrorCode.h"
#include "net/web/WebRankActions.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

void WebApi::SetRoughPot(LobbyRoughPot pot) {
  std::lock_guard<std::mutex> lock(mMutex);
  mSettings.content.RoughPot = std::move(pot);
}

void WebApi::FailNextRoughPotRead(EActionID action, std::int64_t phase) {
  std::lock_guard<std::mutex> lock(mMutex);
  mFailRoughPotAction = static_cast<std::int32_t>(action);
  mFailRoughPotPhase = phase;
}

std::optional<WebApi::Answer> WebApi::DispatchRoughPot(EActionID action, const WebJson& data) {
  if (action != EActionID::GetCurRoughPotInfo && action != EActionID::GetRoughPotHistoryReward &&
      action != EActionID::GetRoughPotRoleNums)
    return std::nullopt;
  if (mFailRoughPotAction == static_cast<std::int32_t>(action)) {
    auto request = ReadData<WebRequest_GetRoughPotRoleNumsData>(data);
    const bool phaseMatches = mFailRoughPotPhase < 0 || (request && request->lPhase == mFailRoughPotPhase);
    if (phaseMatches) {
      mFailRoughPotAction = 0;
      return Answer{NetErrorCode::ParError, std::nullopt};
    }
  }
  const LobbyRoughPot pot = mSettings.content.RoughPot.value_or(LobbyRoughPot{});
  switch (action) {
    case EActionID::GetCurRoughPotInfo:
      return Answer{0, Dump(pot.Current)};
    case EActionID::GetRoughPotHistoryReward: {
      WebResponse_GetRoughPotHistoryRewardData reply;
      reply.Records = pot.History;
      reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
      return Answer{0, Dump(reply)};
    }
    default: {
      auto request = ReadData<WebRequest_GetRoughPotRoleNumsData>(data);
      if (!request) return Answer{NetErrorCode::ParError, std::nullopt};
      WebResponse_GetRoughPotRoleNumsData reply;
      reply.lPhase = request->lPhase;
      auto it = pot.Keys.find(request->lPhase);
      if (it != pot.Keys.end()) reply.Records = it->second;
      reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
      return Answer{0, Dump(reply)};
    }
  }
}

}  // namespace testserver
