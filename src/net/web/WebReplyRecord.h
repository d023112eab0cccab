#pragma once
// Reading the reply record out of a web fetch's result list (WebGLOBAL): a fetch counts as
// done only when the transport worked, the error code is 0 and the reply reads as the
// record. A reply without a record (the envelope's Data null or empty) gives the record's
// defaults: an answer with nothing to list.

#include <optional>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"

class WebReplyRecord {
 public:
  template <class T>
  static std::optional<T> Read(const GLOBAL::Params& params) {
    std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
    if (!reply || reply->ErrorCode != 0) return std::nullopt;
    if (reply->Data.empty()) return T{};
    return WebParse<T>(reply->Data);
  }

  // As Read, for callers to whom a reply without a record carries nothing to act on: none
  // for it, as for a failure.
  template <class T>
  static std::optional<T> ReadRecord(const GLOBAL::Params& params) {
    std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
    if (!reply || reply->ErrorCode != 0 || reply->Data.empty()) return std::nullopt;
    return WebParse<T>(reply->Data);
  }

  // As Read, into a record the caller keeps (its lists and texts reuse their room): false
  // and the record as it was on failure; a reply without a record sets it to its defaults.
  template <class T>
  static bool ReadInto(const GLOBAL::Params& params, T& kept) {
    std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
    if (!reply || reply->ErrorCode != 0) return false;
    if (reply->Data.empty()) return WebParseInto(std::string_view("{}"), kept);
    return WebParseInto(reply->Data, kept);
  }

  // As ReadRecord, into a kept record: a reply without a record fails and leaves it as it was.
  template <class T>
  static bool ReadRecordInto(const GLOBAL::Params& params, T& kept) {
    std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
    if (!reply || reply->ErrorCode != 0 || reply->Data.empty()) return false;
    return WebParseInto(reply->Data, kept);
  }

  // The fetch was done: the transport worked and the error code is 0, whatever the record.
  static bool Succeeded(const GLOBAL::Params& params) {
    std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
    return reply && reply->ErrorCode == 0;
  }

  // The reply record of another part of the client, kept as its JSON object; an empty
  // object for a reply without a record.
  static std::optional<WebJson> ReadObject(const GLOBAL::Params& params);
};
