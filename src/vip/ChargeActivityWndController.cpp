#include "vip/ChargeActivityWndController.h"

#include <utility>

#include "foundation/GameEntry.h"
#include "net/web/WebReplyRecord.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebShopActions.h"

void ChargeActivityWndController::GetActivitysData(GLOBAL::Callback callback) {
  mActivitysData.reset();
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetActivitysData(),
      [session, callback](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
        std::optional<WebJson> data = WebReplyRecord::ReadObject(Params);
        const bool ok = data.has_value();
        if (ok) Instance().mActivitysData = std::move(*data);
        if (callback) callback(GLOBAL::Params{ok});
      },
      true);
}
