// The test server's HTTP request handling as a connection feeds it: the head up to the
// first empty line (refused when longer than the head limit), the announced body, then
// the server's answer to the request. The server hosts the built-in resource tree.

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  const std::size_t end = stream.find("\r\n\r\n");
  if (end == std::string_view::npos || end + 4 > HttpServer::MAX_HEAD) return 0;  // 431 or waiting
  HttpRequest request;
  if (testserver::ParseRequestHead(stream.substr(0, end), request) != 0) return 0;
  if (!request.Header("Transfer-Encoding").empty()) return 0;
  const long long length = testserver::RequestContentLength(request);
  if (length < 0 || length > static_cast<long long>(HttpServer::MAX_BODY)) return 0;
  const std::string_view rest = stream.substr(end + 4);
  if (rest.size() < static_cast<std::size_t>(length)) return 0;  // the body is still coming
  request.body = std::string(rest.substr(0, static_cast<std::size_t>(length)));
  FUZZ_CHECK(!request.target.empty() && request.target.front() == '/');
  const testserver::HttpResponse response = Server().Handle(request);
  FUZZ_CHECK(response.status >= 200 && response.status < 600);
  return 0;
}
