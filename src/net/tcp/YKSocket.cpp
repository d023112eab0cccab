#include "net/tcp/YKSocket.h"

#include <cstring>
#include <utility>

#include "foundation/GLOBAL.h"
#include "net/tcp/BaseStruct.h"
#include "net/tcp/ClientService.h"
#include "net/tcp/ClientServiceEvent.h"

namespace Narvo::Net::TCP {

using Lock = std::lock_guard<std::recursive_mutex>;

YKSocket::YKSocket(ClientService& service, asio::io_context& io, std::uint16_t socketID)
    : m_service(service), m_io(io), m_wSocketID(socketID) {}

YKSocket::~YKSocket() {
  if (m_socket) {
    asio::error_code ec;
    m_socket->close(ec);
  }
}

void YKSocket::PushLink(std::int32_t errorCode) {
  m_service.PushTCPEvent(std::make_unique<LinkEvent>(m_wSocketID, errorCode));
}

void YKSocket::Connect(const std::string& ip, std::uint16_t port,
                       std::shared_ptr<const TCPSettings> settings) {
  Lock lock(m_lock);
  if (m_cbSocketStatus != Common::SOCKET_STATUS_IDLE || m_socket) return;  // never reconnected
  auto fail = [&](const std::string& message) {
    GLOBAL::LogWarning("Connect ip:" + ip + ", port:" + std::to_string(port) + "err:" + message);
    if (m_socket) {
      asio::error_code ignored;
      m_socket->close(ignored);
    }
    PushLink(Common::CONNECT_EXCEPTION);
  };
  if (!settings) return fail("no TCP settings loaded");
  asio::error_code ec;
  asio::ip::address address = asio::ip::make_address(ip, ec);
  if (ec) return fail(ec.message());
  asio::ip::tcp::endpoint endpoint(address, port);
  m_socket = std::make_unique<asio::ip::tcp::socket>(m_io);
  m_socket->open(endpoint.protocol(), ec);
  if (!ec) m_socket->set_option(asio::socket_base::linger(true, 0), ec);
  if (!ec) m_socket->set_option(asio::ip::tcp::no_delay(true), ec);
  if (!ec) m_socket->set_option(asio::socket_base::keep_alive(true), ec);
  if (ec) return fail(ec.message());

  m_settings = std::move(settings);
  m_sendBuffer = std::make_unique<std::uint8_t[]>(Common::SOCKET_TCP_BUFFER);
  m_receiveBuffer = std::make_unique<std::uint8_t[]>(Common::SOCKET_TCP_BUFFER);
  m_sendSize = 0;
  m_receiveSize = 0;
  m_cbSocketStatus = Common::SOCKET_STATUS_WAIT;
  m_connectPending = true;
  m_socket->async_connect(
      endpoint, [self = shared_from_this()](const asio::error_code& e) { self->ProcessConnect(e); });
}

void YKSocket::ProcessConnect(const asio::error_code& ec) {
  Lock lock(m_lock);
  if (!m_connectPending) return;
  m_connectPending = false;
  // A socket closed while connecting still ends with a failed link, so the service can let
  // its id go.
  if (ec || m_cbSocketStatus != Common::SOCKET_STATUS_WAIT) {
    GLOBAL::LogWarning("ProcessConnect failed socketid: " + std::to_string(m_wSocketID) +
                       "SocketError:" + (ec ? ec.message() : std::string("closed")));
    PushLink(Common::CONNECT_FAILURE);
    CloseLocked(Common::SHUT_REASON_INSIDE);
    return;
  }
  SendValidate();
  m_cbSocketStatus = Common::SOCKET_STATUS_CONNECT;
  PushLink(Common::CONNECT_SUCCESS);
  BeginReceive();
}

void YKSocket::SendValidate() {
  BaseStruct::TCP_Validate validate;
  const std::string& key = m_settings->szValidateKey;  // ASCII, checked when loaded
  for (std::size_t i = 0; i < key.size() && i < 64; ++i)
    validate.szValidateKey[i] = static_cast<char16_t>(key[i]);
  std::uint8_t block[BaseStruct::TCP_Validate::SIZE];
  validate.Write(block);
  SendData(Common::MDM_KN_COMMAND, Common::SUB_KN_VALIDATE_SOCKET, block);
}

bool YKSocket::SendData(std::uint16_t mainCmdID, std::uint16_t subCmdID, std::span<const std::uint8_t> data) {
  if (data.size() > Common::SOCKET_TCP_PACKET) {
    GLOBAL::LogWarning("SendData failed: wDataSize > Common.SOCKET_TCP_PACKET");
    return false;
  }
  Lock lock(m_lock);
  if (m_cbSocketStatus == Common::SOCKET_STATUS_IDLE || !m_settings) return false;
  m_sendList.push_back(Common::EncodePacket(*m_settings, mainCmdID, subCmdID, data));
  if (m_sendList.size() == 1) BeginSend();
  return true;
}

void YKSocket::BeginSend() {
  const ByteArray& packet = m_sendList.front();
  m_sendSize = 0;
  std::memcpy(m_sendBuffer.get(), packet.data(), packet.size());
  ContinueSend();
}

void YKSocket::ContinueSend() {
  const std::size_t length = m_sendList.front().size();
  m_socket->async_write_some(
      asio::buffer(m_sendBuffer.get() + m_sendSize, length - m_sendSize),
      [self = shared_from_this()](const asio::error_code& e, std::size_t n) { self->ProcessSend(e, n); });
}

void YKSocket::ProcessSend(const asio::error_code& ec, std::size_t transferred) {
  Lock lock(m_lock);
  if (m_cbSocketStatus == Common::SOCKET_STATUS_IDLE) return;  // closed while the send ran
  if (ec || transferred == 0) {
    GLOBAL::LogWarning("ProcessSend failed socketid: " + std::to_string(m_wSocketID) +
                       " SocketError: " + ec.message() + " BytesTransferred: " + std::to_string(transferred));
    CloseLocked(Common::SHUT_REASON_INSIDE);
    return;
  }
  m_sendSize += transferred;
  const std::size_t length = m_sendList.front().size();
  if (m_sendSize == length) {
    m_sendList.pop_front();
    if (!m_sendList.empty()) BeginSend();
    return;
  }
  if (m_sendSize > length) {
    GLOBAL::LogWarning("m_sendSize > sendBuff.Length");
    CloseLocked(Common::SHUT_REASON_INSIDE);
    return;
  }
  ContinueSend();
}

void YKSocket::BeginReceive() {
  m_socket->async_read_some(
      asio::buffer(m_receiveBuffer.get() + m_receiveSize, Common::SOCKET_TCP_BUFFER - m_receiveSize),
      [self = shared_from_this()](const asio::error_code& e, std::size_t n) { self->ProcessReceive(e, n); });
}

void YKSocket::ProcessReceive(const asio::error_code& ec, std::size_t transferred) {
  Lock lock(m_lock);
  if (m_cbSocketStatus == Common::SOCKET_STATUS_IDLE) return;  // closed while the receive ran
  if (ec || transferred == 0) {
    GLOBAL::LogWarning("ProcessReceive failed socketid: " + std::to_string(m_wSocketID) +
                       " SocketError:" + ec.message() + " BytesTransferred:" + std::to_string(transferred));
    CloseLocked(Common::SHUT_REASON_INSIDE);
    return;
  }
  m_receiveSize += transferred;
  std::string error;
  const bool ok = Common::SplitPackets(
      *m_settings, m_receiveBuffer.get(), m_receiveSize,
      [this](std::uint16_t mainCmdID, std::uint16_t subCmdID, std::span<const std::uint8_t> data) {
        if (mainCmdID == Common::MDM_KN_COMMAND && subCmdID == Common::SUB_KN_DETECT_SOCKET) {
          SendData(Common::MDM_KN_COMMAND, Common::SUB_KN_DETECT_SOCKET, {});
          return;
        }
        std::unique_ptr<ByteArray> payload;
        if (!data.empty()) payload = std::make_unique<ByteArray>(data.begin(), data.end());
        m_service.PushTCPEvent(
            std::make_unique<ReadEvent>(m_wSocketID, mainCmdID, subCmdID, std::move(payload)));
      },
      &error);
  if (!ok) {
    GLOBAL::LogWarning("ProcessReceive failed : " + error);
    CloseLocked(Common::SHUT_REASON_INSIDE);
    return;
  }
  BeginReceive();
}

void YKSocket::Close(std::uint8_t reason) {
  Lock lock(m_lock);
  CloseLocked(reason);
}

void YKSocket::CloseLocked(std::uint8_t reason) {
  const std::uint8_t status = m_cbSocketStatus;
  if (status == Common::SOCKET_STATUS_IDLE) return;
  if (m_socket) {
    asio::error_code ignored;
    if (status == Common::SOCKET_STATUS_CONNECT)
      m_socket->shutdown(asio::socket_base::shutdown_both, ignored);
    m_socket->close(ignored);
  }
  m_sendList.clear();
  m_sendSize = 0;
  m_receiveSize = 0;
  if (status == Common::SOCKET_STATUS_CONNECT)
    m_service.PushTCPEvent(std::make_unique<ShutEvent>(m_wSocketID, reason));
  m_cbSocketStatus = Common::SOCKET_STATUS_IDLE;
}

}  // namespace Narvo::Net::TCP
