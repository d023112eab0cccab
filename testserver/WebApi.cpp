#include "testserver/WebApi.h"

#include <optional>

namespace testserver {

std::string WebApi::Reply(const WebRequestEnvelope& request, std::int64_t serverTimeMs) {
  IWebResponse reply;
  reply.ErrorCode = 0;
  reply.Action = std::to_string(static_cast<std::int32_t>(request.ActionId));
  reply.ServerTime = serverTimeMs;
  reply.Data = std::nullopt;  // no reply record is known for the action yet
  return WebDumpJson(reply.ToJson()).value_or("{}");
}

HttpResponse WebApi::Handle(const HttpRequest& request, std::int64_t serverTimeMs, Outcome* outcome) {
  if (request.method != "POST") return HttpResponse::Text(405, "the web API takes POST\n");
  std::optional<WebRequestEnvelope> envelope = WebParse<WebRequestEnvelope>(request.body);
  if (!envelope) return HttpResponse::Text(400, "not a request envelope\n");
  if (outcome) {
    outcome->envelope = true;
    outcome->actionId = static_cast<std::int32_t>(envelope->ActionId);
    outcome->errorCode = 0;
  }
  return HttpResponse::Bytes(200, Reply(*envelope, serverTimeMs), "application/json; charset=utf-8");
}

}  // namespace testserver
