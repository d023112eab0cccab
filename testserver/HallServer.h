#pragma once
// The hall server over Asio on loopback: the client's framing in the other direction. A
// connection first sends the validation block (0/2) with the key of the shared TCP
// settings; then the server sends a heartbeat (0/1) at a fixed interval, which the client
// answers. Every other packet is recorded and handed to the answer hook, whose replies go
// back in order (KickOutRoom, 300/103, gets none, as the real hall does). A peer
// that sends anything but a mapped packet with a right check code and a size in range, a
// wrong key, or nothing within its idle deadline is closed; the others go on.

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/tcp/Common.h"
#include "testserver/HallProtocol.h"

namespace testserver {

class HallServer {
 public:
  static constexpr std::uint16_t MDM_GP_LOBBY = 300;
  static constexpr std::uint16_t SUB_KICK_OUT_ROOM = 103;

  struct Options {
    std::chrono::milliseconds heartbeat{5000};
    // A connection that sends nothing for this long is closed.
    std::chrono::milliseconds idle{30000};
    std::function<void(const std::string&)> log;
    // The answers to a validated peer's packet, sent back in order; unset: none.
    std::function<std::vector<HallPacket>(const HallPacket&)> answer;
  };

  // One packet a validated peer sent, unmapped.
  using Packet = HallPacket;

  HallServer(asio::io_context& io, std::shared_ptr<const Narvo::Net::TCP::TCPSettings> settings,
             Options options);
  ~HallServer();
  HallServer(const HallServer&) = delete;
  HallServer& operator=(const HallServer&) = delete;

  bool Listen(const std::string& address, std::uint16_t port, std::string& error);
  std::uint16_t Port() const { return mPort; }
  void Close();

  // Thread-safe views for tests and the log.
  std::vector<Packet> Packets() const;
  int Validated() const;
  int Refused() const;

  struct Shared;

 private:
  void Accept();

  asio::io_context& mIo;
  asio::ip::tcp::acceptor mAcceptor;
  std::shared_ptr<Shared> mShared;
  std::uint16_t mPort = 0;
};

}  // namespace testserver
