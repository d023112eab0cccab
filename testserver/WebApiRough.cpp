// The rough pot's reads of the test server's web API, answered from the content: the running
// phase (33), the drawn phases (34) and the keys of one phase (35).

#include <algorithm>

#include "net/web/NetErrorCode.h"
#include "net/web/WebRankActions.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

// Swaps the whole pot, including keys that merges have added to it since, so numbering in
// DispatchRoughMerge restarts from whatever the new pot holds.
void WebApi::SetRoughPot(LobbyRoughPot pot) {
  std::lock_guard<std::mutex> lock(mMutex);
  mSettings.content.RoughPot = std::move(pot);
}

// Arms one failure for the given read. A negative phase matches any request, while zero or more
// matches only a request for that phase. A second call before the failure fires replaces the
// first.
void WebApi::FailNextRoughPotRead(EActionID action, std::int64_t phase) {
  std::lock_guard<std::mutex> lock(mMutex);
  mFailRoughPotAction = static_cast<std::int32_t>(action);
  mFailRoughPotPhase = phase;
}

// Returns nullopt for an action that is not handled here, so the caller can try elsewhere. It
// takes no lock itself although it uses state the setters guard with mMutex, so the caller has to
// hold that mutex.
std::optional<WebApi::Answer> WebApi::DispatchRoughPot(EActionID action, const WebJson& data) {
  if (action == EActionID::GetKillMermaidRecords) {
    if (mFailMermaidRecords) {
      mFailMermaidRecords = false;
      return Answer{NetErrorCode::ParError, std::nullopt};
    }
    WebResponse_GetKillMermaidRecordsData reply;
    reply.Records = mMermaidRecords;
    return Answer{0, Dump(reply)};
  }
  if (action != EActionID::GetCurRoughPotInfo && action != EActionID::GetRoughPotHistoryReward &&
      action != EActionID::GetRoughPotRoleNums)
    return std::nullopt;
  // The failure is used up only when action and phase both match. Armed for phase 5, a request for
  // phase 4 gets its normal answer and the failure stays armed for the next one.
  if (mFailRoughPotAction == static_cast<std::int32_t>(action)) {
    auto request = ReadData<WebRequest_GetRoughPotRoleNumsData>(data);
    const bool phaseMatches = mFailRoughPotPhase < 0 || (request && request->lPhase == mFailRoughPotPhase);
    if (phaseMatches) {
      mFailRoughPotAction = 0;
      return Answer{NetErrorCode::ParError, std::nullopt};
    }
  }
  // With no pot configured a default one stands in, so these reads still succeed.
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
    // Only GetRoughPotRoleNums can arrive here, because the check above the switch has turned away
    // other actions.
    default: {
      auto request = ReadData<WebRequest_GetRoughPotRoleNumsData>(data);
      if (!request) return Answer{NetErrorCode::ParError, std::nullopt};
      WebResponse_GetRoughPotRoleNumsData reply;
      reply.lPhase = request->lPhase;
      auto it = pot.Keys.find(request->lPhase);
      // A phase without keys is no error: the reply repeats the phase with no records and a total
      // of 0.
      if (it != pot.Keys.end()) reply.Records = it->second;
      reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
      return Answer{0, Dump(reply)};
    }
  }
}

}  // namespace testserver

namespace testserver {

void WebApi::SetMermaidRecords(std::vector<WebDtoBroadCastInfo> records) {
  std::lock_guard<std::mutex> lock(mMutex);
  mMermaidRecords = std::move(records);
}

void WebApi::FailNextMermaidRecords() {
  std::lock_guard<std::mutex> lock(mMutex);
  mFailMermaidRecords = true;
}

// Stays in force until it is set again, unlike the one-shot failures. A merge then still takes the
// items and reports its count, but makes no keys.
void WebApi::SetRoughMergeNoKeys(bool noKeys) {
  std::lock_guard<std::mutex> lock(mMutex);
  mRoughMergeNoKeys = noKeys;
}

// Each set costs one item of each of the three types, and a request for more than the caller can
// pay is cut down, not refused. With Count 5 and holdings of 4, 2 and 7, two sets are made and 2,
// 0 and 5 remain.
std::optional<WebApi::Answer> WebApi::DispatchRoughMerge(EActionID action, const WebJson& data, Account& caller) {
  if (action != EActionID::RoughComposition_Composition) return std::nullopt;
  auto request = ReadData<WebRequest_RoughComposition_CompositionData>(data);
  if (!request || request->Count < 1) return Answer{NetErrorCode::ParError, std::nullopt};
  auto& items = caller.player.mRoleItemPackage.drDatas;
  std::int64_t sets = request->Count;
  for (std::int32_t type : {141, 142, 143}) {
    auto it = items.find(type);
    sets = std::min<std::int64_t>(sets, it == items.end() ? 0 : it->second.lItemCount);
  }
  // Has to come before the subtraction: past this point each of the three entries exists and holds
  // at least `sets`.
  if (sets < 1) return Answer{NetErrorCode::ParError, std::nullopt};
  for (std::int32_t type : {141, 142, 143}) items[type].lItemCount -= sets;
  WebResponse_RoughComposition_CompositionData reply;
  reply.Count = static_cast<std::int32_t>(sets);
  if (!mRoughMergeNoKeys) {
    // value_or makes a copy before emplace destroys the old pot, so the pot is kept, or created if
    // there was none. Writing to the stored pot lets later key reads see the new keys.
    LobbyRoughPot& pot = mSettings.content.RoughPot.emplace(mSettings.content.RoughPot.value_or(LobbyRoughPot{}));
    std::vector<WebRoughPotRoleNumBase>& keys = pot.Keys[pot.Current.lPhase];
    std::int32_t next = 1;
    // Numbers continue one past the highest in the phase and gaps are not filled: after 1, 2 and
    // 5, two sets get 6 and 7. An empty phase starts at 1.
    for (const WebRoughPotRoleNumBase& k : keys) next = std::max(next, k.iNum + 1);
    for (std::int64_t i = 0; i < sets; ++i) {
      keys.push_back({{}, next, 0});
      reply.KeyNums.push_back(next++);
    }
  }
  return Answer{0, Dump(reply)};
}

}  // namespace testserver
