#pragma once
// One TCP connection of the client service. Its completions run on the service's I/O
// thread under the socket's own re-entrant lock; they frame, map, check and queue bytes,
// answer the heartbeat and send the validation block themselves.

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "net/tcp/Common.h"

namespace Narvo::Net::TCP {

class ClientService;

class YKSocket : public std::enable_shared_from_this<YKSocket> {
 public:
  YKSocket(ClientService& service, asio::io_context& io, std::uint16_t socketID);
  ~YKSocket();
  YKSocket(const YKSocket&) = delete;
  YKSocket& operator=(const YKSocket&) = delete;

  std::uint16_t SocketID() const { return m_wSocketID; }
  std::uint8_t SocketStatus() const { return m_cbSocketStatus.load(); }

  // Starts connecting to a numeric IPv4 or IPv6 address; the outcome comes as a link event.
  // The socket keeps the settings it is given for the whole connection.
  void Connect(const std::string& ip, std::uint16_t port, std::shared_ptr<const TCPSettings> settings);
  // Frames and queues one packet; false when the payload is too long or the socket is gone.
  bool SendData(std::uint16_t mainCmdID, std::uint16_t subCmdID, std::span<const std::uint8_t> data);
  // Tears the connection down; a connected socket queues a shut event with the reason.
  void Close(std::uint8_t reason);

 private:
  void CloseLocked(std::uint8_t reason);
  void BeginSend();
  void ContinueSend();
  void BeginReceive();
  void ProcessConnect(const asio::error_code& ec);
  void ProcessSend(const asio::error_code& ec, std::size_t transferred);
  void ProcessReceive(const asio::error_code& ec, std::size_t transferred);
  void SendValidate();
  void PushLink(std::int32_t errorCode);

  ClientService& m_service;
  asio::io_context& m_io;
  const std::uint16_t m_wSocketID;
  std::atomic<std::uint8_t> m_cbSocketStatus{Common::SOCKET_STATUS_IDLE};

  std::recursive_mutex m_lock;
  std::shared_ptr<const TCPSettings> m_settings;
  std::unique_ptr<asio::ip::tcp::socket> m_socket;
  bool m_connectPending = false;
  // The buffers live as long as the socket object, so an operation cancelled by Close never
  // touches freed memory.
  std::unique_ptr<std::uint8_t[]> m_sendBuffer;
  std::size_t m_sendSize = 0;
  std::deque<ByteArray> m_sendList;
  std::unique_ptr<std::uint8_t[]> m_receiveBuffer;
  std::size_t m_receiveSize = 0;
};

}  // namespace Narvo::Net::TCP
