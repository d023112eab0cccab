#pragma once
// The TCP client service: owns every connection, runs their completions on one I/O thread,
// and hands their events to three callbacks on the main thread once per frame (Run).

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "net/tcp/ClientServiceEvent.h"
#include "net/tcp/Common.h"

namespace Narvo::Net::TCP {

class YKSocket;

using TCPSocketLinkDelegate = std::function<bool(std::uint16_t socketID, std::int32_t errorCode)>;
using TCPSocketShutDelegate = std::function<bool(std::uint16_t socketID, std::uint8_t shutReason)>;
// data is null when the packet had no payload; it is valid for the call only.
using TCPSocketReadDelegate = std::function<bool(std::uint16_t socketID, std::uint16_t mainCmdID,
                                                 std::uint16_t subCmdID, const ByteArray* data)>;

enum class ServiceStatus { Stop = 0, Stoping = 1, Service = 2 };

class ClientService : public ZR_Singleton<ClientService> {
 public:
  ServiceStatus Status() const { return m_emStatus.load(); }

  bool StartService(TCPSocketLinkDelegate onLink, TCPSocketShutDelegate onShut, TCPSocketReadDelegate onRead);
  void ConcludeService();
  // The new socket's id, or INVALID_SOCKET_ID when the service is not running or every id is
  // held by a live socket. The link event comes later, through Run.
  std::uint16_t Connect(const std::string& ip, std::uint16_t port);
  // True when the packet was queued on a connected socket; a payload over SOCKET_TCP_PACKET
  // bytes is refused.
  bool SendData(std::uint16_t socketID, std::uint16_t mainCmdID, std::uint16_t subCmdID,
                std::span<const std::uint8_t> data = {});
  void Close(std::uint16_t socketID);
  // Dispatches, on the calling (main) thread, every event queued since the last Run.
  void Run();
  // Any thread; dropped while the service is stopped.
  void PushTCPEvent(std::unique_ptr<ClientServiceEvent> event);

 private:
  friend class ZR_Singleton<ClientService>;
  ClientService();
  ~ClientService() override;
  void StartIOThread();
  void Dispatch(const ClientServiceEvent& event);

  // Declared first so that it outlives every socket.
  asio::io_context m_ioContext;
  std::unique_ptr<asio::executor_work_guard<asio::io_context::executor_type>> m_work;
  std::thread m_ioThread;

  std::atomic<ServiceStatus> m_emStatus{ServiceStatus::Stop};
  TCPSocketLinkDelegate m_OnLinkCall;
  TCPSocketShutDelegate m_OnShutCall;
  TCPSocketReadDelegate m_OnReadCall;

  std::mutex m_EventQueueLock;
  std::vector<std::unique_ptr<ClientServiceEvent>> m_EventQueue;
  std::vector<std::unique_ptr<ClientServiceEvent>> m_RuningQueue;

  std::uint16_t m_wNextSocketID = 0;
  std::map<std::uint16_t, std::shared_ptr<YKSocket>> m_dicSockets;
};

}  // namespace Narvo::Net::TCP
