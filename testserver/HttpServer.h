#pragma once
// A small HTTP/1.1 server over Asio for the test server: one request per connection
// ("Connection: close"), GET and POST with a Content-Length body, answers made by one
// handler on the I/O thread. Every connection has a deadline, and the head and the body
// have size limits, so a peer that stalls or floods cannot hold the server.

#include <asio.hpp>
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

  static HttpResponse Bytes(int status, std::string body, std::string contentType);
  // A short text answer (errors and refusals).
  static HttpResponse Text(int status, std::string text);
};

// The standard phrase of a status code.
std::string_view StatusReason(int status);

// Percent-decodes a path; false for a malformed escape or an encoded NUL.
bool PercentDecode(std::string_view in, std::string& out);

// Reads a request head (the request line and the header lines, without the empty line that
// ends the head) into req. The status to answer with when it is not acceptable, else 0.
int ParseRequestHead(std::string_view head, HttpRequest& req);
// The body length a head announces (0 when none); -1 for a malformed or conflicting length.
long long RequestContentLength(const HttpRequest& req);

class HttpServer {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  static constexpr std::size_t MAX_HEAD = 16 * 1024;
  static constexpr std::size_t MAX_BODY = 1024 * 1024;
  // Longest a connection may take from accept to the last byte of the answer.
  static constexpr std::chrono::seconds CONNECTION_DEADLINE{30};

  // The server is destroyed only while its io_context is not running (the pending accept
  // is then dropped with the io_context, never called).
  HttpServer(asio::io_context& io, Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the address and port (0: a free port) and starts accepting; false with the reason.
  bool Listen(const std::string& address, std::uint16_t port, std::string& error);
  std::uint16_t Port() const { return mPort; }
  // Stops accepting; connections in progress end with their deadline or the io_context.
  void Close();

 private:
  void Accept();

  asio::ip::tcp::acceptor mAcceptor;
  std::shared_ptr<const Handler> mHandler;
  std::uint16_t mPort = 0;
};

}  // namespace testserver
