// The test server's handling of a request: the target's checks and decoding, the routing,
// the resource tree and the web API. The server hosts the built-in resource tree.

#include <memory>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "testserver/HttpServer.h"
#include "testserver/TestServer.h"

using testserver::HttpRequest;
using testserver::HttpServer;

namespace {

testserver::TestServer& Server() {
  static testserver::TestServer* server = [] {
    auto* s = new testserver::TestServer();
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = FUZZ_SOURCE_DIR "/assets/builtin";
    std::string error;
    s->Start(options, error);  // without the tree the server still answers, with refusals
    return s;
  }();
  return *server;
}

}  // namespace

// The head is split here the simple way (the HTTP library reads the real ones); what is
// fuzzed is what the server does with a request: the target's checks and decoding, the
// routing, the resource tree and the web API.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  const std::size_t end = stream.find("\r\n\r\n");
  const std::string_view head = stream.substr(0, end);
  HttpRequest request;
  std::size_t eol = head.find("\r\n");
  const std::string_view line = head.substr(0, eol);
  const std::size_t s1 = line.find(' ');
  if (s1 == std::string_view::npos) return 0;
  const std::size_t s2 = line.find(' ', s1 + 1);
  request.method = std::string(line.substr(0, s1));
  request.target = std::string(line.substr(s1 + 1, s2 == std::string_view::npos ? s2 : s2 - s1 - 1));
  // The server refuses any other target before routing.
  if (request.target.empty() || request.target.front() != '/') return 0;
  const std::size_t q = request.target.find('?');
  if (q != std::string::npos) request.query = request.target.substr(q + 1);
  if (!testserver::PercentDecode(std::string_view(request.target).substr(0, q), request.path)) return 0;
  std::string_view rest = eol == std::string_view::npos ? std::string_view() : head.substr(eol + 2);
  while (!rest.empty()) {
    eol = rest.find("\r\n");
    const std::string_view header = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 2);
    const std::size_t colon = header.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view value = header.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    request.headers.emplace_back(std::string(header.substr(0, colon)), std::string(value));
  }
  if (end != std::string_view::npos) {
    const std::string_view body = stream.substr(end + 4);
    if (body.size() > HttpServer::MAX_BODY) return 0;  // refused with 413 before routing
    request.body = std::string(body);
  }
  // The server (its resource tree and ports) is made once; its web API starts afresh for every
  // input. Kept across inputs, the accounts, orders and mails of every input piled up (the memory
  // doubled in a minute, each request slower than the one before) and a finding depended on the
  // inputs before it.
  testserver::TestServer& server = Server();
  server.ResetWeb();
  const testserver::HttpResponse response = server.Handle(request);
  FUZZ_CHECK(response.status >= 200 && response.status < 600);
  return 0;
}
