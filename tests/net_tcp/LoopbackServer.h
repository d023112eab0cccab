/*
 * Lets a test play the server side of a TCP exchange, with every read and accept bounded by a
 * wait. The listener is bound and listening once constructed, so a client can be pointed at its
 * port before the test accepts. Accepting hands out a Connection, which owns its descriptor and
 * closes it when destroyed. Reads poll before they receive, and one deadline covers all the
 * partial reads of a call. Failures come back as false or an empty optional, for the test to
 * assert on.
 */
#pragma once
// A plain-socket TCP server on 127.0.0.1 for the client service's tests: one listener on an
// ephemeral port, accepted connections read and written with bounded waits.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tcptest {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
inline constexpr auto kWait = std::chrono::seconds(3);

// Clamped at 0 because poll takes a negative timeout as "wait for ever"; past the deadline it then
// only checks what is ready.
inline int RemainingMs(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

class Connection {
 public:
  explicit Connection(int fd) : mFd(fd) {
    int one = 1;
    // Small packets leave at once instead of being held back to be merged with later ones.
    setsockopt(mFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  }
  // The source gives up its descriptor (-1), so just one of the two destructors closes it.
  Connection(Connection&& o) noexcept : mFd(o.mFd) { o.mFd = -1; }
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Close();
      mFd = o.mFd;
      o.mFd = -1;
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  ~Connection() { Close(); }

  void Close() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
  }
  bool Write(const Bytes& data) {
    std::size_t done = 0;
    while (done < data.size()) {
      // send may take only part of the data, hence the loop; MSG_NOSIGNAL turns a closed peer into
      // an error return instead of a SIGPIPE that would end the test process.
      ssize_t n = ::send(mFd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  // Exactly n bytes, or nullopt when the peer closes or the wait ends first.
  std::optional<Bytes> ReadExact(std::size_t n, Clock::duration wait = kWait) {
    Bytes out(n);
    std::size_t done = 0;
    auto deadline = Clock::now() + wait;
    while (done < n) {
      pollfd p{mFd, POLLIN, 0};
      if (::poll(&p, 1, RemainingMs(deadline)) <= 0) return std::nullopt;
      ssize_t got = ::recv(mFd, out.data() + done, n - done, 0);
      if (got <= 0) return std::nullopt;
      done += static_cast<std::size_t>(got);
    }
    return out;
  }
  // True once the peer has closed (end of stream or reset) within the wait; bytes still
  // arriving before the end are skipped.
  bool WaitClosed(Clock::duration wait = kWait) {
    auto deadline = Clock::now() + wait;
    std::uint8_t buf[4096];
    for (;;) {
      pollfd p{mFd, POLLIN, 0};
      if (::poll(&p, 1, RemainingMs(deadline)) <= 0) return false;
      ssize_t got = ::recv(mFd, buf, sizeof buf, 0);
      // An end of stream also wakes poll; recv then gives 0, or -1 after a reset.
      if (got <= 0) return true;
    }
  }
  // True when nothing arrives within the wait.
  bool Quiet(Clock::duration wait) {
    pollfd p{mFd, POLLIN, 0};
    // Only a timeout gives 0, so a peer that closes counts as not quiet, just like arriving data.
    return ::poll(&p, 1,
                  static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count())) == 0;
  }

 private:
  int mFd;
};

class LoopbackServer {
 public:
  LoopbackServer() {
    mFd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(mFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname reads back below; mPort stays 0
    // if bind or listen fails.
    a.sin_port = 0;
    if (::bind(mFd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(mFd, 16) == 0) {
      socklen_t len = sizeof a;
      ::getsockname(mFd, reinterpret_cast<sockaddr*>(&a), &len);
      mPort = ntohs(a.sin_port);
    }
  }
  ~LoopbackServer() {
    if (mFd >= 0) ::close(mFd);
  }
  LoopbackServer(const LoopbackServer&) = delete;

  std::uint16_t Port() const { return mPort; }

  std::optional<Connection> Accept(Clock::duration wait = kWait) {
    pollfd p{mFd, POLLIN, 0};
    if (::poll(&p, 1, RemainingMs(Clock::now() + wait)) <= 0) return std::nullopt;
    int fd = ::accept(mFd, nullptr, nullptr);
    if (fd < 0) return std::nullopt;
    return Connection(fd);
  }

 private:
  int mFd = -1;
  std::uint16_t mPort = 0;
};

}  // namespace tcptest
