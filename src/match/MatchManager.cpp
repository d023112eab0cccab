#include "match/MatchManager.h"

#include <utility>

#include "foundation/GameEntry.h"
#include "net/web/WebReplyRecord.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"

void MatchManager::GetMatchAllData(GLOBAL::Callback callback) {
  mAllMatchsData.reset();
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetAllMatchs(),
      [session, callback](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
        std::optional<WebJson> data = WebReplyRecord::ReadObject(Params);
        const bool ok = data.has_value();
        if (ok) Instance().mAllMatchsData = std::move(*data);
        if (callback) callback(GLOBAL::Params{ok});
      },
      true);
}
