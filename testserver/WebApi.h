#pragma once
// The web API's side of the exchange: reads the client's request envelope with the
// client's own field list and answers with a reply envelope. Until an action has rules of
// its own, every action succeeds (error code 0) with no reply record.

#include <cstdint>
#include <string>

#include "net/web/EActionID.h"
#include "net/web/IWebRequestBase.h"
#include "testserver/HttpServer.h"

namespace testserver {

// A request envelope as the client writes it, with its Data kept as JSON.
struct WebRequestEnvelope : WebRecord<WebRequestEnvelope> {
  EActionID ActionId = static_cast<EActionID>(0);
  std::string Lang;
  std::string ClientVersion;
  std::string MachineID;
  std::int32_t Channel = 0;
  WebJson Data;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    IWebRequestBase::Fields(a, r);
    a.Field("Data", r.Data);
  }
};

class WebApi {
 public:
  // What an answer was, for the server's log.
  struct Outcome {
    bool envelope = false;  // the body was a request envelope
    std::int32_t actionId = 0;
    std::uint32_t errorCode = 0;
  };

  // Answers one POST of the API path; serverTimeMs is the server clock sent back.
  static HttpResponse Handle(const HttpRequest& request, std::int64_t serverTimeMs,
                             Outcome* outcome = nullptr);
  // The reply envelope of a request, as JSON text.
  static std::string Reply(const WebRequestEnvelope& request, std::int64_t serverTimeMs);
};

}  // namespace testserver
