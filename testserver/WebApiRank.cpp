// The web API's controls of the rank requests and the match list: one request made to fail,
// and the day lists and rank-reward configurations set while serving.

#include "testserver/WebApi.h"

#include <algorithm>
#include <iterator>

namespace testserver {

void WebApi::FailNextRankRequest(EActionID action, std::int32_t id, bool today) {
  std::lock_guard<std::mutex> lock(mMutex);
  mFailRankAction = static_cast<std::int32_t>(action);
  mFailRankID = id;
  mFailRankToday = today;
}

void WebApi::FailNextMatchListRequest(std::uint32_t errorCode) {
  std::lock_guard<std::mutex> lock(mMutex);
  mFailMatchListCode = errorCode;
}

bool WebApi::TakeRankFailure(EActionID action, std::int32_t id, bool today) {
  // Runs under mMutex, held while a request is handled.
  if (mFailRankAction != static_cast<std::int32_t>(action) || mFailRankID != id || mFailRankToday != today)
    return false;
  mFailRankAction = 0;
  return true;
}

void WebApi::SetScoreList(std::int32_t rankType, bool today, std::vector<WebFisheryScoreRankBase> records) {
  std::lock_guard<std::mutex> lock(mMutex);
  std::vector<LobbyScoreList>& lists = mSettings.content.ScoreRanks;
  auto it = std::find_if(lists.begin(), lists.end(),
                         [&](const LobbyScoreList& list) { return list.RankType == rankType; });
  if (it == lists.end()) {
    lists.emplace_back();
    it = std::prev(lists.end());
    it->RankType = rankType;
  }
  (today ? it->Today : it->Yesterday) = std::move(records);
}

void WebApi::SetRankReward(std::int32_t configID, WebJson config) {
  std::lock_guard<std::mutex> lock(mMutex);
  mSettings.content.RankRewards[configID] = std::move(config);
}

}  // namespace testserver
