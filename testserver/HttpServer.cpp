#include "testserver/HttpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cctype>
#include <cerrno>
#include <thread>

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>

// The Debian library is built with its default limits: a request line or header line of
// 8 KiB at most (longer ones are refused with 414 or 400 before routing).
#include <httplib.h>

namespace testserver {

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The checks the library leaves to its user, made before a body is read: one well-formed
// Content-Length at most, no chunked bodies, an origin-form target whose path decodes.
// 0 when the request may go on, else the status to refuse it with.
int CheckHead(const httplib::Request& req) {
  if (req.has_header("Transfer-Encoding")) return 501;
  std::string length;
  bool seen = false;
  for (const auto& [name, value] : req.headers) {
    if (!SameNoCase(name, "Content-Length")) continue;
    if (value.empty() || value.size() > 12 || value.find_first_not_of("0123456789") != std::string::npos)
      return 400;
    if (seen && value != length) return 400;
    seen = true;
    length = value;
  }
  if (seen && std::stoull(length) > HttpServer::MAX_BODY) return 413;
  if (req.target.empty() || req.target.front() != '/') return 400;
  std::string path;
  if (!PercentDecode(std::string_view(req.target).substr(0, req.target.find('?')), path)) return 400;
  return 0;
}

HttpRequest ToRequest(const httplib::Request& req) {
  HttpRequest out;
  out.method = req.method;
  out.target = req.target;
  const std::size_t q = req.target.find('?');
  if (q != std::string::npos) out.query = req.target.substr(q + 1);
  PercentDecode(std::string_view(req.target).substr(0, q), out.path);  // checked before routing
  for (const auto& [name, value] : req.headers) out.headers.emplace_back(name, value);
  out.body = req.body;
  return out;
}

// Set by the handler of the connection this thread serves when its answer is to be lost:
// every write of the connection then fails, so nothing of the answer leaves.
thread_local bool tDropAnswer = false;

void Fill(const HttpResponse& answer, httplib::Response& res) {
  if (answer.drop) tDropAnswer = true;
  res.status = answer.status;
  res.set_content(answer.body, answer.contentType.c_str());
}

// One accepted connection as the library's stream: every read and write waits at most the
// per-operation time-out, and never past the deadline of the whole connection, so a peer
// that dribbles a byte inside each time-out is still cut off.
class DeadlineStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  DeadlineStream(int sock, std::chrono::milliseconds each, Clock::time_point deadline)
      : mSock(sock), mEach(each), mDeadline(deadline) {}

  bool is_readable() const override { return Wait(POLLIN); }
  bool is_writable() const override { return Wait(POLLOUT); }

  ssize_t read(char* ptr, size_t size) override {
    if (!Wait(POLLIN)) return -1;
    ssize_t n;
    do {
      n = ::recv(mSock, ptr, size, 0);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (tDropAnswer || !Wait(POLLOUT)) return -1;
    ssize_t n;
    do {
      n = ::send(mSock, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Name(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Name(::getsockname, ip, port);
  }
  socket_t socket() const override { return mSock; }

 private:
  // True when the socket is ready for `events` before the operation's time-out and the
  // connection's deadline, whichever comes first.
  bool Wait(short events) const {
    for (;;) {
      const auto now = Clock::now();
      if (now >= mDeadline) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(mDeadline - now);
      const auto wait = std::min(left, mEach);
      pollfd p{mSock, events, 0};
      const int r = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(wait.count(), 1)));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      return (p.revents & (events | POLLHUP)) != 0 && (p.revents & (POLLERR | POLLNVAL)) == 0;
    }
  }

  template <typename GetName>
  void Name(GetName get, std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    ip.clear();
    port = 0;
    if (get(mSock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
      const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
      ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
      port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
      const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
      ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
      port = ntohs(a->sin6_port);
    }
    ip = text;
  }

  int mSock;
  std::chrono::milliseconds mEach;
  Clock::time_point mDeadline;
};

// The library's server with its connection handling replaced: one request per connection,
// served through a DeadlineStream, then the socket is shut down and closed.
class DeadlineServer final : public httplib::Server {
 public:
  std::chrono::milliseconds each{HttpServer::READ_TIMEOUT};
  std::chrono::milliseconds whole{HttpServer::CONNECTION_DEADLINE};

 private:
  bool process_and_close_socket(socket_t sock) override {
    DeadlineStream stream(sock, each, DeadlineStream::Clock::now() + whole);
    bool closed = false;
    tDropAnswer = false;
    const bool ok = process_request(stream, true, closed, nullptr);
    tDropAnswer = false;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
  }
};

}  // namespace

struct HttpServer::Impl {
  DeadlineServer server;
  std::thread thread;
};

std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (SameNoCase(n, name)) return v;
  return {};
}

HttpResponse HttpResponse::Bytes(int status, std::string body, std::string contentType) {
  HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  r.contentType = std::move(contentType);
  return r;
}

HttpResponse HttpResponse::Text(int status, std::string text) {
  return Bytes(status, std::move(text), "text/plain; charset=utf-8");
}

std::string_view StatusReason(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 413:
      return "Payload Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    default:
      return "Unknown";
  }
}

bool PercentDecode(std::string_view in, std::string& out) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out.push_back(in[i]);
      continue;
    }
    if (i + 2 >= in.size()) return false;
    const int hi = hex(in[i + 1]);
    const int lo = hex(in[i + 2]);
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

HttpServer::HttpServer(Handler handler)
    : mImpl(std::make_unique<Impl>()), mHandler(std::make_shared<const Handler>(std::move(handler))) {}

HttpServer::~HttpServer() { Close(); }

void HttpServer::SetTimeouts(std::chrono::milliseconds each, std::chrono::milliseconds whole) {
  mReadTimeout = each;
  mConnectionDeadline = whole;
}

bool HttpServer::Listen(const std::string& address, std::uint16_t port, std::string& error) {
  asio::error_code ec;
  const asio::ip::address ip = asio::ip::make_address(address, ec);
  if (ec) {
    error = "not a numeric address: " + address;
    return false;
  }
  if (!ip.is_loopback()) {
    error = "the test server listens on a loopback address only";
    return false;
  }
  if (mImpl->thread.joinable()) {
    error = "already listening";
    return false;
  }
  DeadlineServer& server = mImpl->server;
  // One request per connection, every read and write bounded, and the whole connection too.
  server.each = mReadTimeout;
  server.whole = mConnectionDeadline;
  server.set_keep_alive_max_count(1);
  const auto eachSec = mReadTimeout.count() / 1000;
  const auto eachUsec = (mReadTimeout.count() % 1000) * 1000;
  server.set_read_timeout(eachSec, eachUsec);
  server.set_write_timeout(eachSec, eachUsec);
  server.set_payload_max_length(MAX_BODY);
  server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    if (const int status = CheckHead(req)) {
      Fill(HttpResponse::Text(status, std::string(StatusReason(status)) + "\n"), res);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  auto route = [handler = mHandler](const httplib::Request& req, httplib::Response& res) {
    Fill((*handler)(ToRequest(req)), res);
  };
  server.Get(".*", route);
  server.Post(".*", route);
  server.Put(".*", route);
  server.Delete(".*", route);
  server.Patch(".*", route);
  server.Options(".*", route);
  // A failure of the library's own (an exception in a handler) is an answer too.
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Fill(HttpResponse::Text(500, "internal error\n"), res);
  });
  int bound = -1;
  if (port == 0) {
    bound = server.bind_to_any_port(address);
  } else if (server.bind_to_port(address, port)) {
    bound = port;
  }
  if (bound <= 0) {
    error = "cannot listen on " + address + ":" + std::to_string(port);
    return false;
  }
  mPort = static_cast<std::uint16_t>(bound);
  mImpl->thread = std::thread([&server] { server.listen_after_bind(); });
  // The library's stop() does nothing until its loop runs: wait for it, bounded, so that a
  // Close() right after Listen() ends the thread.
  for (int i = 0; i < 5000 && !server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!server.is_running()) {
    error = "the HTTP server did not start";
    Close();
    return false;
  }
  return true;
}

void HttpServer::Close() {
  if (!mImpl) return;
  mImpl->server.stop();
  if (mImpl->thread.joinable()) mImpl->thread.join();
}

}  // namespace testserver
