#pragma once
// One peer's connection in the client's TCP framing, server side, as the hall and the room
// port both speak it: the head, then the rest of the packet; first the validation block (0/2)
// with the key of the shared settings, then a heartbeat (0/1) at a fixed interval, which the
// peer answers. A peer that sends anything but a mapped packet with a right check code and a
// size in range, a wrong key, or nothing within its idle deadline is closed. Every other
// packet goes to OnPacket; what is queued meanwhile leaves in one write.
//
// Everything runs on the socket's executor; a subclass owns its object through shared_ptr
// (Start keeps it alive while reads, writes and timers are pending).

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/tcp/Common.h"
#include "testserver/HallProtocol.h"

namespace testserver {

class FramedSession : public std::enable_shared_from_this<FramedSession> {
 public:
  FramedSession(asio::ip::tcp::socket socket, std::shared_ptr<const Narvo::Net::TCP::TCPSettings> settings,
                std::chrono::milliseconds heartbeat, std::chrono::milliseconds idle);
  virtual ~FramedSession() = default;
  FramedSession(const FramedSession&) = delete;
  FramedSession& operator=(const FramedSession&) = delete;

  // Arms the idle deadline and reads the first packet.
  void Start();

  // Adds a packet to the next write.
  void Queue(std::uint16_t mainID, std::uint16_t subID, const std::vector<std::uint8_t>& payload);
  // Sends the queued packets as one write.
  void Flush();
  // Queue and Flush: one packet, one write.
  void Send(std::uint16_t mainID, std::uint16_t subID, const std::vector<std::uint8_t>& payload) {
    Queue(mainID, subID, payload);
    Flush();
  }
  // Ends the connection once what is queued has gone out.
  void CloseAfterWrites();
  bool Closed() const { return mClosed; }

 protected:
  // The peer's validation block was right; heartbeats start.
  virtual void OnValidated() {}
  // A validated peer's packet, unmapped; the next read follows unless the session closed.
  virtual void OnPacket(HallPacket& packet) = 0;
  // The peer is being closed for the reason (before OnEnd).
  virtual void OnRefused(const std::string& why) { (void)why; }
  // The connection ends (once, before the socket closes), for whatever reason.
  virtual void OnEnd() {}

  // Closes the peer for the reason.
  void Refuse(const std::string& why);
  // Closes the connection now.
  void End();

 private:
  void ArmIdle();
  void ArmHeartbeat();
  void ReadHead();
  void OnHead();
  void OnWhole();
  void WriteNext();

  asio::ip::tcp::socket mSocket;
  asio::steady_timer mHeartbeatTimer;
  asio::steady_timer mIdleTimer;
  std::shared_ptr<const Narvo::Net::TCP::TCPSettings> mSettings;
  std::chrono::milliseconds mHeartbeat;
  std::chrono::milliseconds mIdle;
  std::array<std::uint8_t, Narvo::Net::TCP::Common::SOCKET_TCP_HEAD> mHead{};
  std::vector<std::uint8_t> mPacket;
  std::vector<std::uint8_t> mPending;
  std::deque<std::vector<std::uint8_t>> mOut;
  bool mValidated = false;
  bool mClosed = false;
  bool mCloseWhenSent = false;
};

// Opens, binds and listens on a loopback address only; `who` names the server in the error.
bool ListenOnLoopback(asio::ip::tcp::acceptor& acceptor, const std::string& address, std::uint16_t port,
                      const char* who, std::string& error);

}  // namespace testserver
