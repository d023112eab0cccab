#pragma once
// The test server's HTTP/1.1 side on cpp-httplib: one request per connection, bodies with a
// Content-Length only, answers made by one handler on the library's worker threads (the
// handler must be thread-safe). Loopback addresses only. Every read and write has a
// time-out and the whole connection a deadline, and the head and the body have size
// limits, so a peer that stalls, dribbles or floods cannot hold the server; malformed heads
// get a 4xx answer.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testserver {

struct HttpRequest {
  std::string method;
  std::string target;  // as sent: path and query
  std::string path;    // the path, percent-decoded, without the query
  std::string query;   // after "?", as sent
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The first header of that name (case-insensitive); empty when absent.
  std::string Header(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  // Not sent at all: the connection closes without a byte of the answer.
  bool drop = false;

  static HttpResponse Bytes(int status, std::string body, std::string contentType);
  // A short text answer (errors and refusals).
  static HttpResponse Text(int status, std::string text);
};

// The standard phrase of a status code.
std::string_view StatusReason(int status);

// Percent-decodes a path; false for a malformed escape or an encoded NUL.
bool PercentDecode(std::string_view in, std::string& out);

class HttpServer {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  static constexpr std::size_t MAX_HEAD = 8 * 1024;  // per line, the library's own limit
  static constexpr std::size_t MAX_BODY = 1024 * 1024;
  // Longest a read or a write of a connection may wait.
  static constexpr std::chrono::seconds READ_TIMEOUT{5};
  // Longest a connection may last from its accept to its close, however it trickles.
  static constexpr std::chrono::seconds CONNECTION_DEADLINE{30};

  explicit HttpServer(Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Replaces the two limits above; takes effect at the next Listen().
  void SetTimeouts(std::chrono::milliseconds each, std::chrono::milliseconds whole);
  // Binds the address and port (0: a free port) and starts accepting; false with the reason.
  bool Listen(const std::string& address, std::uint16_t port, std::string& error);
  std::uint16_t Port() const { return mPort; }
  // Stops accepting and waits for the serving thread; safe to call again.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  std::shared_ptr<const Handler> mHandler;
  std::uint16_t mPort = 0;
  std::chrono::milliseconds mReadTimeout{READ_TIMEOUT};
  std::chrono::milliseconds mConnectionDeadline{CONNECTION_DEADLINE};
};

}  // namespace testserver
