#include "testserver/HttpServer.h"

#include <array>
#include <cctype>
#include <exception>

namespace testserver {

namespace {

using asio::ip::tcp;

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, std::shared_ptr<const HttpServer::Handler> handler)
      : mSocket(std::move(socket)),
        mDeadline(mSocket.get_executor()),
        mBuffer(HttpServer::MAX_HEAD),
        mHandler(std::move(handler)) {}

  void Start() {
    mDeadline.expires_after(HttpServer::CONNECTION_DEADLINE);
    mDeadline.async_wait([self = shared_from_this()](const asio::error_code& ec) {
      if (!ec) self->Abort();
    });
    ReadHead();
  }

 private:
  void ReadHead() {
    asio::async_read_until(
        mSocket, mBuffer, "\r\n\r\n",
        [self = shared_from_this()](const asio::error_code& ec, std::size_t n) { self->OnHead(ec, n); });
  }

  void OnHead(const asio::error_code& ec, std::size_t n) {
    if (ec == asio::error::not_found) return Reply(HttpResponse::Text(431, "request head too large\n"));
    if (ec) return Abort();
    std::string head(asio::buffers_begin(mBuffer.data()), asio::buffers_begin(mBuffer.data()) + n - 4);
    mBuffer.consume(n);
    if (int status = ParseRequestHead(head, mRequest))
      return Reply(HttpResponse::Text(status, "bad request\n"));
    if (!mRequest.Header("Transfer-Encoding").empty())
      return Reply(HttpResponse::Text(501, "only bodies with a Content-Length are read\n"));
    const long long length = RequestContentLength(mRequest);
    if (length < 0) return Reply(HttpResponse::Text(400, "bad Content-Length\n"));
    if (length > static_cast<long long>(HttpServer::MAX_BODY))
      return Reply(HttpResponse::Text(413, "request body too large\n"));
    // What arrived with the head already.
    const std::size_t have = std::min<std::size_t>(mBuffer.size(), static_cast<std::size_t>(length));
    mRequest.body.assign(asio::buffers_begin(mBuffer.data()), asio::buffers_begin(mBuffer.data()) + have);
    mBuffer.consume(have);
    const std::size_t missing = static_cast<std::size_t>(length) - have;
    if (missing == 0) return Dispatch();
    mRequest.body.resize(static_cast<std::size_t>(length));
    auto readBody = [self = shared_from_this(), have, missing] {
      asio::async_read(self->mSocket, asio::buffer(self->mRequest.body.data() + have, missing),
                       [self](const asio::error_code& ec, std::size_t) {
                         if (ec) return self->Abort();
                         self->Dispatch();
                       });
    };
    if (SameNoCase(mRequest.Header("Expect"), "100-continue")) {
      static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      asio::async_write(mSocket, asio::buffer(kContinue),
                        [self = shared_from_this(), readBody](const asio::error_code& ec, std::size_t) {
                          if (ec) return self->Abort();
                          readBody();
                        });
      return;
    }
    readBody();
  }

  void Dispatch() {
    HttpResponse response;
    try {
      response = (*mHandler)(mRequest);
    } catch (const std::exception& e) {
      // The handler's fault must not take the server down: the peer learns of it.
      response = HttpResponse::Text(500, std::string("internal error: ") + e.what() + "\n");
    }
    Reply(std::move(response));
  }

  void Reply(HttpResponse response) {
    mResponse = std::move(response);
    mHead = "HTTP/1.1 " + std::to_string(mResponse.status) + " " +
            std::string(StatusReason(mResponse.status)) + "\r\nContent-Type: " + mResponse.contentType +
            "\r\nContent-Length: " + std::to_string(mResponse.body.size()) + "\r\nConnection: close\r\n\r\n";
    std::array<asio::const_buffer, 2> buffers{asio::buffer(mHead), asio::buffer(mResponse.body)};
    asio::async_write(mSocket, buffers, [self = shared_from_this()](const asio::error_code&, std::size_t) {
      asio::error_code ignored;
      self->mSocket.shutdown(tcp::socket::shutdown_both, ignored);
      self->Abort();
    });
  }

  void Abort() {
    asio::error_code ignored;
    mSocket.close(ignored);
    mDeadline.cancel();
  }

  tcp::socket mSocket;
  asio::steady_timer mDeadline;
  asio::streambuf mBuffer;
  std::shared_ptr<const HttpServer::Handler> mHandler;
  HttpRequest mRequest;
  HttpResponse mResponse;
  std::string mHead;
};

}  // namespace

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

int ParseRequestHead(std::string_view head, HttpRequest& req) {
  std::size_t eol = head.find("\r\n");
  std::string_view line = head.substr(0, eol);
  head = eol == std::string_view::npos ? std::string_view() : head.substr(eol + 2);
  const std::size_t s1 = line.find(' ');
  const std::size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
  if (s2 == std::string_view::npos || line.find(' ', s2 + 1) != std::string_view::npos) return 400;
  req.method = std::string(line.substr(0, s1));
  req.target = std::string(line.substr(s1 + 1, s2 - s1 - 1));
  if (line.substr(s2 + 1).rfind("HTTP/1.", 0) != 0) return 400;
  while (!head.empty()) {
    eol = head.find("\r\n");
    line = head.substr(0, eol);
    head = eol == std::string_view::npos ? std::string_view() : head.substr(eol + 2);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return 400;
    req.headers.emplace_back(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
  }
  // Origin form only: a path from the root, then an optional query.
  if (req.target.empty() || req.target.front() != '/') return 400;
  const std::size_t q = req.target.find('?');
  if (q != std::string::npos) req.query = req.target.substr(q + 1);
  if (!PercentDecode(std::string_view(req.target).substr(0, q), req.path)) return 400;
  return 0;
}

long long RequestContentLength(const HttpRequest& req) {
  long long length = 0;
  bool seen = false;
  for (const auto& [name, value] : req.headers) {
    if (!SameNoCase(name, "Content-Length")) continue;
    if (value.empty() || value.size() > 12) return -1;
    long long v = 0;
    for (char c : value) {
      if (c < '0' || c > '9') return -1;
      v = v * 10 + (c - '0');
    }
    if (seen && v != length) return -1;
    seen = true;
    length = v;
  }
  return length;
}

HttpServer::HttpServer(asio::io_context& io, Handler handler)
    : mAcceptor(io), mHandler(std::make_shared<const Handler>(std::move(handler))) {}

HttpServer::~HttpServer() { Close(); }

bool HttpServer::Listen(const std::string& address, std::uint16_t port, std::string& error) {
  asio::error_code ec;
  const asio::ip::address ip = asio::ip::make_address(address, ec);
  if (ec) {
    error = "not a numeric address: " + address;
    return false;
  }
  const tcp::endpoint endpoint(ip, port);
  mAcceptor.open(endpoint.protocol(), ec);
  if (!ec) mAcceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) mAcceptor.bind(endpoint, ec);
  if (!ec) mAcceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message();
    asio::error_code ignored;
    mAcceptor.close(ignored);
    return false;
  }
  mPort = mAcceptor.local_endpoint(ec).port();
  Accept();
  return true;
}

void HttpServer::Close() {
  asio::error_code ignored;
  mAcceptor.close(ignored);
}

void HttpServer::Accept() {
  mAcceptor.async_accept([this, handler = mHandler](const asio::error_code& ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (!ec) std::make_shared<Session>(std::move(socket), handler)->Start();
    if (mAcceptor.is_open()) Accept();
  });
}

}  // namespace testserver
