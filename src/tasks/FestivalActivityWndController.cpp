#include "tasks/FestivalActivityWndController.h"

#include <utility>

#include "foundation/GameEntry.h"
#include "net/web/WebReplyRecord.h"
#include "engine/Registry.h"
#include "net/web/WebGLOBAL.h"

std::shared_ptr<WebResponse_GetFestivalActivityData> FestivalActivityWndController::mFestivalActivityData;

namespace {
[[maybe_unused]] const bool kFestivalReset =
    (engine::Registry::AddReset("FestivalActivityWndController",
                                [] { FestivalActivityWndController::mFestivalActivityData.reset(); }),
     true);

// One fetch whose reply record goes into the controller's member `slot`.
template <class Reply>
void Fetch(const IWebRequest& request, std::optional<Reply> FestivalActivityWndController::*slot,
           GLOBAL::Callback callback) {
  (FestivalActivityWndController::Instance().*slot).reset();
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      request,
      [session, slot, callback](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session) || !FestivalActivityWndController::HasInstance()) return;
        std::optional<Reply> data = WebReplyRecord::Read<Reply>(Params);
        const bool ok = data.has_value();
        if (ok) FestivalActivityWndController::Instance().*slot = std::move(*data);
        if (callback) callback(GLOBAL::Params{ok});
      },
      true);
}
}  // namespace

void FestivalActivityWndController::GetRewardVideoActivityData(GLOBAL::Callback callback) {
  Fetch(WebRequest_GetRewardVideoActivityData(), &FestivalActivityWndController::mRewardVideoActivityData,
        std::move(callback));
}

void FestivalActivityWndController::GetHeroGameOpenActivityData(GLOBAL::Callback callback) {
  Fetch(WebRequest_GetHeroGameOpenActivityData(), &FestivalActivityWndController::mHeroGameOpenActivityData,
        std::move(callback));
}
