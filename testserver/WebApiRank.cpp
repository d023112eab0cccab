// The web API's control that fails one request of a rank loading chain.

#include "testserver/WebApi.h"

namespace testserver {

void WebApi::FailNextRankRequest(EActionID action, std::int32_t id, bool today) {
  std::lock_guard<std::mutex> lock(mMutex);
  mFailRankAction = static_cast<std::int32_t>(action);
  mFailRankID = id;
  mFailRankToday = today;
}

bool WebApi::TakeRankFailure(EActionID action, std::int32_t id, bool today) {
  // Runs under mMutex, held while a request is handled.
  if (mFailRankAction != static_cast<std::int32_t>(action) || mFailRankID != id || mFailRankToday != today)
    return false;
  mFailRankAction = 0;
  return true;
}

}  // namespace testserver
