#pragma once
// A client's end of a loopback connection to the test hall or room port: raw records framed
// as the client frames them, answers unmapped, heartbeats passed over.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/tcp/BaseStruct.h"
#include "net/tcp/Common.h"
#include "testserver/HallProtocol.h"

namespace roomtest {

namespace tcp = Narvo::Net::TCP;
using testserver::HallPacket;

// UTF-16LE of an ASCII text, zero-padded to a field of `bytes` bytes.
inline std::vector<std::uint8_t> Wide(const std::string& s, std::size_t bytes) {
  std::vector<std::uint8_t> b(bytes, 0);
  for (std::size_t i = 0; i < s.size(); ++i) b[2 * i] = static_cast<std::uint8_t>(s[i]);
  return b;
}

inline std::vector<std::uint8_t> Cat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A client's end of one loopback connection, sending raw records framed as the client frames
// them; every receive gives up after 3 s.
class Peer {
 public:
  Peer(const tcp::TCPSettings& settings, std::uint16_t port) : mSettings(settings) {
    mFd = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval tv{3, 0};
    ::setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    mOk = ::connect(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    if (mOk) {
      std::vector<std::uint8_t> block(tcp::BaseStruct::TCP_Validate::SIZE, 0);
      for (std::size_t i = 0; i < settings.szValidateKey.size() && i < 64; ++i)
        block[2 * i] = static_cast<std::uint8_t>(settings.szValidateKey[i]);
      mOk = Send(0, 2, block);
    }
  }
  ~Peer() { Close(); }
  void Close() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
  }
  bool Ok() const { return mOk; }

  bool Send(std::uint16_t mainID, std::uint16_t subID, const std::vector<std::uint8_t>& payload = {}) {
    const std::vector<std::uint8_t> packet = tcp::Common::EncodePacket(mSettings, mainID, subID, payload);
    return ::send(mFd, packet.data(), packet.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(packet.size());
  }
  // The next packet but heartbeats, unmapped; nothing on a close or a time-out.
  std::optional<HallPacket> Next() {
    for (;;) {
      std::vector<std::uint8_t> packet(8);
      if (!Read(packet.data(), 8)) return std::nullopt;
      const std::size_t size = static_cast<std::size_t>(packet[2] | (packet[3] << 8));
      if (size < 8) return std::nullopt;
      packet.resize(size);
      if (size > 8 && !Read(packet.data() + 8, size - 8)) return std::nullopt;
      if (!tcp::Common::DecodeMapped(mSettings, packet.data(), packet.size())) return std::nullopt;
      HallPacket p;
      p.mainID = static_cast<std::uint16_t>(packet[4] | (packet[5] << 8));
      p.subID = static_cast<std::uint16_t>(packet[6] | (packet[7] << 8));
      p.payload.assign(packet.begin() + 8, packet.end());
      if (p.mainID == 0 && p.subID == 1) continue;
      return p;
    }
  }
  // The next n packets' ids as "main/sub".
  std::vector<std::string> NextIds(std::size_t n, std::vector<HallPacket>* keep = nullptr) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < n; ++i) {
      auto p = Next();
      if (!p) break;
      ids.push_back(std::to_string(p->mainID) + "/" + std::to_string(p->subID));
      if (keep) keep->push_back(*p);
    }
    return ids;
  }
  // True when the server closes the connection within the bound.
  bool Closed() {
    std::uint8_t buf[256];
    for (;;) {
      const ssize_t n = ::recv(mFd, buf, sizeof buf, 0);
      if (n == 0) return true;
      if (n < 0) return errno == ECONNRESET;
    }
  }

 private:
  bool Read(std::uint8_t* to, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
      const ssize_t r = ::recv(mFd, to + got, n - got, 0);
      if (r <= 0) return false;
      got += static_cast<std::size_t>(r);
    }
    return true;
  }

  const tcp::TCPSettings& mSettings;
  int mFd = -1;
  bool mOk = false;
};

}  // namespace roomtest
