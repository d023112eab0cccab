#include "shop/ExchangeWndController.h"

#include <utility>

#include "core/SceneMain.h"
#include "core/WebReplyRecord.h"
#include "net/web/WebGLOBAL.h"

namespace {
void Finish(const GLOBAL::Callback& callback, bool ok) {
  if (callback) callback(GLOBAL::Params{ok});
}
}  // namespace

ExchangeWndController* ExchangeWndController::Of(std::uint64_t session) {
  return SceneMain::IsSessionOf(session) && HasInstance() ? &Instance() : nullptr;
}

void ExchangeWndController::GetMallGoodsInfo(GLOBAL::Callback callback) {
  mExchangeConfigs.reset();
  const std::uint64_t session = SceneMain::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetMallGoodsInfo(),
      [session, callback](const GLOBAL::Params& Params) {
        ExchangeWndController* self = Of(session);
        if (!self) return;
        auto goods = WebReplyRecord::Read<WebResponse_GetMallGoodsInfoData>(Params);
        if (!goods) return Finish(callback, false);
        self->mMallGoodsInfo = std::move(*goods);
        GetExchangeConfig(session, callback);
      },
      true);
}

void ExchangeWndController::GetExchangeConfig(std::uint64_t session, GLOBAL::Callback callback) {
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetConfig(EConfigID::S_ExchangeConfigs),
      [session, callback](const GLOBAL::Params& Params) {
        ExchangeWndController* self = Of(session);
        if (!self) return;
        // The configuration is JSON text inside the reply record: read twice.
        auto reply = WebReplyRecord::Read<WebResponse_GetConfigData>(Params);
        std::optional<Http_ExchangeConfigs> configs;
        if (reply)
          configs = reply->ConfigJson.empty() ? Http_ExchangeConfigs{}
                                              : WebParse<Http_ExchangeConfigs>(reply->ConfigJson);
        if (!configs) return Finish(callback, false);
        self->mExchangeConfigs = std::move(*configs);
        Finish(callback, true);
      },
      true);
}
