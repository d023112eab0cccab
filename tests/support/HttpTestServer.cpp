/*
 * Runs a small HTTP/1.1 server for tests, with one accepting thread and one thread per connection.
 * Serve carries a connection through: ReadRequest parses the request, it is recorded for the test
 * to see, Answer picks a route or the handler, and the reply goes out part by part through
 * SendAll. mMutex guards the routes, the records and the release flag, and mChanged wakes waiting
 * tests and held parts. Longer socket waits are cut into short slices that look at mStop, so Stop
 * need not sit out a full timeout.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <set>

namespace engine::testing {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t MAX_HEAD = 64 * 1024;
constexpr std::size_t MAX_BODY = 16 * 1024 * 1024;

bool EqualsNoCase(const std::string& a, const std::string& b) {
  // The size test comes first because std::equal reads as many characters from b as a has. The
  // casts keep negative char values away from tolower, which is undefined for them.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const char* StandardReason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    // An unlisted status still gets a phrase: 418 without a reason of its own goes out as
    // "HTTP/1.1 418 Status".
    default:
      return "Status";
  }
}

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A readable socket with nothing to read means the client hung up.
bool PeerGone(int fd) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  char c;
  // MSG_PEEK leaves the byte in the socket, so asking does not consume request data. A result of 0
  // is an orderly close by the client.
  return ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0 || (p.revents & (POLLHUP | POLLERR));
}

// Every server that exists, for StopAll.
std::mutex& LiveMutex() {
  static std::mutex m;
  return m;
}
std::set<HttpTestServer*>& LiveServers() {
  static std::set<HttpTestServer*> s;
  return s;
}

}  // namespace

bool HttpTestRequest::HasHeader(const std::string& name) const {
  return std::any_of(headers.begin(), headers.end(), [&](auto& h) { return EqualsNoCase(h.first, name); });
}

std::string HttpTestRequest::Header(const std::string& name) const {
  for (auto& h : headers)
    if (EqualsNoCase(h.first, name)) return h.second;
  return {};
}

HttpTestResponse HttpTestResponse::Text(int status, std::string body, std::string contentType) {
  HttpTestResponse r;
  r.status = status;
  r.body = std::move(body);
  r.headers.emplace_back("Content-Type", std::move(contentType));
  return r;
}

HttpTestServer::HttpTestServer() {
  {
    std::lock_guard<std::mutex> lock(LiveMutex());
    // Registration comes before the socket is made, so a server that fails to bind is in the set
    // too. Its Stop then finds no thread to join and no socket to close.
    LiveServers().insert(this);
  }
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname then writes the chosen number back into
  // addr, from which mPort is taken.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return;
  }
  // The descriptor is set before the thread starts because AcceptLoop reads it without a lock. The
  // failure returns above leave it at -1, which is what Started() tests.
  mListenFd = fd;
  mPort = ntohs(addr.sin_port);
  mAcceptThread = std::thread([this] { AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
  {
    std::lock_guard<std::mutex> lock(LiveMutex());
    // Leaving the set first means a later StopAll cannot reach a server that is being destroyed. A
    // StopAll already running holds LiveMutex, so the destructor waits for it here.
    LiveServers().erase(this);
  }
  Stop();
}

void HttpTestServer::Stop() {
  if (mStopped) return;
  mStopped = true;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    // The flag changes under mMutex so that a held part cannot test it, miss the notification and
    // then go to sleep.
    mStop = true;
  }
  mChanged.notify_all();
  // The accepting thread is joined first: it is the one that adds to mConnThreads, so the list is
  // final when it is taken below.
  if (mAcceptThread.joinable()) mAcceptThread.join();
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    // The threads are moved out and joined without the lock. A connection thread may need mMutex
    // to finish, so joining while holding it would deadlock.
    threads = std::move(mConnThreads);
  }
  for (auto& t : threads) t.join();
  if (mListenFd >= 0) ::close(mListenFd);
  mListenFd = -1;
}

void HttpTestServer::StopAll() {
  std::lock_guard<std::mutex> lock(LiveMutex());
  for (HttpTestServer* server : LiveServers()) server->Stop();
}

std::string HttpTestServer::Url(const std::string& target) const {
  return "http://127.0.0.1:" + std::to_string(mPort) + target;
}

void HttpTestServer::Route(const std::string& path, HttpTestResponse response) {
  std::lock_guard<std::mutex> lock(mMutex);
  mRoutes[path] = std::move(response);
}

void HttpTestServer::SetHandler(Handler handler) {
  std::lock_guard<std::mutex> lock(mMutex);
  mHandler = std::move(handler);
}

void HttpTestServer::Release() {
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mReleased = true;
  }
  mChanged.notify_all();
}

CheckedList<HttpTestRequest> HttpTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mMutex);
  return mRequests;
}

std::size_t HttpTestServer::RequestCount() const {
  std::lock_guard<std::mutex> lock(mMutex);
  return mRequests.size();
}

bool HttpTestServer::WaitForRequests(std::size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(mMutex);
  // The timeout is capped at MAX_WAIT: a test asking for 10 s gets its answer after 5 s at the
  // latest. The result is the condition's value at that moment, so false means too few requests.
  return mChanged.wait_for(lock, std::min(timeout, MAX_WAIT), [&] { return mRequests.size() >= n; });
}

std::size_t HttpTestServer::PeerHangUps() const {
  std::lock_guard<std::mutex> lock(mMutex);
  return mPeerHangUps;
}

bool HttpTestServer::WaitForPeerHangUps(std::size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(mMutex);
  return mChanged.wait_for(lock, std::min(timeout, MAX_WAIT), [&] { return mPeerHangUps >= n; });
}

void HttpTestServer::AcceptLoop() {
  while (!mStop) {
    pollfd p{mListenFd, POLLIN, 0};
    // The 20 ms limit lets the loop look at mStop again even when no client connects.
    int r = ::poll(&p, 1, 20);
    if (r <= 0 || !(p.revents & POLLIN)) continue;
    int fd = ::accept4(mListenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> lock(mMutex);
    // The new thread owns fd and closes it after Serve, whichever way Serve returns.
    mConnThreads.emplace_back([this, fd] {
      Serve(fd);
      ::close(fd);
    });
  }
}

bool HttpTestServer::ReadRequest(int fd, HttpTestRequest& out) {
  std::string data;
  const auto deadline = Clock::now() + MAX_WAIT;
  std::size_t headEnd = std::string::npos;
  std::size_t want = std::string::npos;
  char buf[8192];
  while (true) {
    if (headEnd == std::string::npos) {
      headEnd = data.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        // Parse the head once it is complete.
        std::size_t lineEnd = data.find("\r\n");
        std::string requestLine = data.substr(0, lineEnd);
        std::size_t s1 = requestLine.find(' ');
        std::size_t s2 = requestLine.find(' ', s1 == std::string::npos ? 0 : s1 + 1);
        if (s1 == std::string::npos || s2 == std::string::npos) return false;
        out.method = requestLine.substr(0, s1);
        // For "GET /a?x=1 HTTP/1.1" the method is "GET", the target "/a?x=1" and the path "/a".
        // Without a '?' find gives npos and the path is the whole target.
        out.target = requestLine.substr(s1 + 1, s2 - s1 - 1);
        out.path = out.target.substr(0, out.target.find('?'));
        std::size_t pos = lineEnd + 2;
        while (pos < headEnd) {
          // The last header line ends at headEnd itself, so this search finds a line end for each
          // line. A request without headers starts with pos past headEnd and skips the loop.
          std::size_t e = data.find("\r\n", pos);
          std::string line = data.substr(pos, e - pos);
          pos = e + 2;
          std::size_t colon = line.find(':');
          if (colon == std::string::npos) continue;
          out.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        std::string length = out.Header("Content-Length");
        std::size_t n = 0;
        for (char c : length) {
          // Testing n before it is multiplied keeps the sum from overflowing however many digits
          // arrive. An absent or empty Content-Length runs no turn and means an empty body.
          if (c < '0' || c > '9' || n > MAX_BODY) return false;
          n = n * 10 + static_cast<std::size_t>(c - '0');
        }
        if (n > MAX_BODY) return false;
        // The 4 is the blank-line mark "\r\n\r\n". With headEnd at 40 and a length of 5, the
        // request is complete at 49 bytes and its body starts at 44.
        want = headEnd + 4 + n;
      } else if (data.size() > MAX_HEAD) {
        return false;
      }
    }
    if (want != std::string::npos && data.size() >= want) {
      out.body = data.substr(headEnd + 4, want - headEnd - 4);
      return true;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (mStop || left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 20)));
    if (r <= 0) continue;
    ssize_t got = ::recv(fd, buf, sizeof buf, 0);
    // The client closed or the read failed before the request was complete; Serve then returns
    // without recording it.
    if (got <= 0) return false;
    data.append(buf, static_cast<std::size_t>(got));
  }
}

bool HttpTestServer::SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  const auto deadline = Clock::now() + MAX_WAIT;
  while (sent < bytes.size()) {
    if (mStop || Clock::now() > deadline) return false;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
    // could end the test program.
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

bool HttpTestServer::Pause(int fd, std::chrono::milliseconds d) {
  const auto deadline = Clock::now() + std::min(d, MAX_WAIT);
  while (!mStop) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return true;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(std::min<long long>(left, 20))) > 0) {
      if (PeerGone(fd)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));  // unread bytes: do not spin
    }
  }
  return false;
}

bool HttpTestServer::WaitRelease(int fd) {
  const auto deadline = Clock::now() + MAX_WAIT;
  while (Clock::now() < deadline) {
    {
      std::unique_lock<std::mutex> lock(mMutex);
      // Waiting in 20 ms slices lets the loop check for a hang-up between them, with the lock
      // given back. A wake-up by Stop alone returns false, since mReleased is still unset.
      if (mChanged.wait_for(lock, std::chrono::milliseconds(20), [&] { return mReleased || mStop.load(); }))
        return mReleased;
    }
    if (PeerGone(fd)) return false;
  }
  return false;
}

HttpTestResponse HttpTestServer::Answer(const HttpTestRequest& req) {
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mRoutes.find(req.path);
    // A route wins over the handler. The response is copied while the lock is held, so a later
    // Route call cannot change it during sending.
    if (it != mRoutes.end()) return it->second;
    handler = mHandler;
  }
  // Outside the lock: a handler may look at the server.
  if (handler) return handler(req);
  return HttpTestResponse::Text(404, "no route for " + req.path);
}

void HttpTestServer::Serve(int fd) {
  HttpTestRequest req;
  if (!ReadRequest(fd, req)) return;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    // The request is recorded before it is answered, so a test can wait for it even when the
    // answer is held back or never comes.
    mRequests.push_back(req);
  }
  mChanged.notify_all();
  HttpTestResponse res = Answer(req);

  auto hungUp = [&] {
    {
      std::lock_guard<std::mutex> lock(mMutex);
      ++mPeerHangUps;
    }
    mChanged.notify_all();
  };

  if (res.neverAnswer) {
    while (!mStop)
      if (!Pause(fd, std::chrono::milliseconds(100))) {
        // Pause gives false both for a hang-up and for a stop; mStop tells them apart, so that
        // stopping the server is not counted as a client leaving.
        if (!mStop) hungUp();
        return;
      }
    return;
  }

  std::vector<HttpTestResponse::Part> parts = res.parts;
  // A plain body becomes a single part without delay, so the loop below serves both forms.
  if (parts.empty()) parts.push_back({res.body, {}, false});
  std::size_t total = 0;
  for (auto& p : parts) total += p.bytes.size();

  std::string head = "HTTP/1.1 " + std::to_string(res.status) + " " +
                     (res.reason.empty() ? StandardReason(res.status) : res.reason) + "\r\n";
  for (auto& [n, v] : res.headers) head += n + ": " + v + "\r\n";
  head += "Content-Length: " + std::to_string(total) + "\r\nConnection: close\r\n\r\n";
  if (!SendAll(fd, head)) return hungUp();
  // The budget limits what is sent, while Content-Length above still announces the total. With
  // parts of 6 and 4 bytes and cutAfter 8, the head says 10, the first part goes out whole and the
  // second gives 2 bytes.
  std::size_t budget = res.cutAfter.value_or(total);
  for (auto& p : parts) {
    if (p.delay.count() > 0 && !Pause(fd, p.delay)) return mStop ? void() : hungUp();
    if (p.waitForRelease && !WaitRelease(fd)) return mStop ? void() : hungUp();
    const std::string bytes = p.bytes.substr(0, budget);
    // substr returned at most budget bytes, so this cannot wrap below zero. Once it reaches 0,
    // later parts send nothing but still take their delay or wait.
    budget -= bytes.size();
    if (!bytes.empty() && !SendAll(fd, bytes)) return hungUp();
  }
  ::shutdown(fd, SHUT_WR);
  // Let the client read everything before the socket is closed.
  Pause(fd, std::chrono::milliseconds(200));
}

}  // namespace engine::testing
