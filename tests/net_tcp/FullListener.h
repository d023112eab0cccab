#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace tcptest {

// A loopback listener whose accept queue is full: a further connect is never completed (the
// kernel drops its handshake), so no link event comes.
class FullListener {
 public:
  FullListener() {
    mFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(mFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(mFd, 0) != 0 ||
        ::getsockname(mFd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    mPort = ntohs(a.sin_port);
    // The one connection the queue holds, never accepted.
    mFiller = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(mFiller, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) mPort = 0;
  }
  ~FullListener() {
    if (mFiller >= 0) ::close(mFiller);
    if (mFd >= 0) ::close(mFd);
  }
  FullListener(const FullListener&) = delete;
  std::uint16_t Port() const { return mPort; }

 private:
  int mFd = -1;
  int mFiller = -1;
  std::uint16_t mPort = 0;
};

}  // namespace tcptest
