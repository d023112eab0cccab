#include "rewards/LuckyTreasureWndController.h"

#include <utility>

#include "foundation/GameEntry.h"
#include "net/web/WebReplyRecord.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/WebGLOBAL.h"

namespace {
// The raffle's own request: the action id and nothing else.
class WebRequest_GetLuckyTreasureData : public IWebRequestBase {
 public:
  WebRequest_GetLuckyTreasureData() : IWebRequestBase(EActionID::GetLuckyTreasureData) {}
};
}  // namespace

void LuckyTreasureWndController::GetLuckyTreasureData(GLOBAL::Callback callback) {
  mLuckyTreasureData.reset();
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetLuckyTreasureData(),
      [session, callback](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
        std::optional<WebJson> data = WebReplyRecord::ReadObject(Params);
        const bool ok = data.has_value();
        if (ok) Instance().mLuckyTreasureData = std::move(*data);
        if (callback) callback(GLOBAL::Params{ok});
      },
      true);
}
