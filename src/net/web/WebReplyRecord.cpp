/*
 * Turns a fetch result into a raw JSON object, or none on failure.
 */
#include "net/web/WebReplyRecord.h"

std::optional<WebJson> WebReplyRecord::ReadObject(const GLOBAL::Params& params) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  if (!reply || reply->ErrorCode != 0) return std::nullopt;
  if (reply->Data.empty()) return WebJson::object();
  std::optional<WebJson> json = WebParseJson(reply->Data);
  // Valid JSON of another kind fails too.
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}
