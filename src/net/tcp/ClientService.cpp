/*
 * Runs TCP connections with their network work on one I/O thread and delivers the results on the
 * main thread. StartService stores the callbacks and starts the thread, and Connect creates a
 * socket under an unused id. Events enter through PushTCPEvent and wait in a locked queue until
 * Run passes each one to Dispatch. The callbacks and m_dicSockets have no lock, so the methods
 * that touch them belong on the main thread. ConcludeService only begins the stop; a later Run
 * must dispatch the Conclude event before the service can start again.
 */
#include "net/tcp/ClientService.h"

#include <exception>
#include <utility>

#include "foundation/GLOBAL.h"
#include "net/tcp/YKSocket.h"

namespace Narvo::Net::TCP {

ClientService::ClientService() {
  // Run swaps the two queues and clear() keeps capacity, so both buffers are reused from frame to
  // frame.
  m_EventQueue.reserve(100);
  m_RuningQueue.reserve(100);
}

ClientService::~ClientService() {
  m_emStatus = ServiceStatus::Stop;  // nothing more is queued
  for (auto& [id, socket] : m_dicSockets) socket->Close(Common::SHUT_REASON_NORMAL);
  if (m_ioThread.joinable()) {
    // Every socket is closed, so the thread ends once their cancelled operations are done.
    m_work.reset();
    m_ioThread.join();
  }
  // Comes after the join, so no handler is running on the I/O thread while the sockets are
  // released.
  m_dicSockets.clear();
}

void ClientService::StartIOThread() {
  // The thread outlives a conclude and ends only in the destructor, so a later StartService reuses
  // it.
  if (m_ioThread.joinable()) return;
  // The guard keeps run() from returning while no operation is pending, as is the case before the
  // first Connect.
  m_work = std::make_unique<asio::executor_work_guard<asio::io_context::executor_type>>(
      m_ioContext.get_executor());
  m_ioThread = std::thread([this] {
    // An exception from a handler leaves run(), and asio allows calling it again without
    // restart(), so one failed completion does not end the I/O of the other sockets. A normal
    // return means the work has run out.
    for (;;) {
      try {
        m_ioContext.run();
        return;
      } catch (const std::exception& e) {
        GLOBAL::LogError(std::string("tcp I/O thread: ") + e.what());
      } catch (...) {
        GLOBAL::LogError("tcp I/O thread: unknown failure");
      }
    }
  });
}

bool ClientService::StartService(TCPSocketLinkDelegate onLink, TCPSocketShutDelegate onShut,
                                 TCPSocketReadDelegate onRead) {
  // Stoping is refused too: the previous callbacks stay installed until the Conclude event is
  // dispatched.
  if (m_emStatus != ServiceStatus::Stop) {
    GLOBAL::LogWarning("StartService Failed, m_emStatus != ServiceStatus.Stop");
    return false;
  }
  m_OnLinkCall = std::move(onLink);
  m_OnShutCall = std::move(onShut);
  m_OnReadCall = std::move(onRead);
  StartIOThread();
  m_emStatus = ServiceStatus::Service;
  return true;
}

void ClientService::ConcludeService() {
  if (m_emStatus != ServiceStatus::Service) {
    GLOBAL::LogWarning("ConcludeService Failed, m_emStatus != ServiceStatus.Service");
    return;
  }
  for (auto& [id, socket] : m_dicSockets) socket->Close(Common::SHUT_REASON_NORMAL);
  // Goes behind the events already queued, so those are dispatched while the callbacks are still
  // set. Dispatch will find Stoping although it is assigned after the push, because Run belongs to
  // this same thread.
  PushTCPEvent(std::make_unique<ConcludeEvent>());
  m_emStatus = ServiceStatus::Stoping;
}

std::uint16_t ClientService::Connect(const std::string& ip, std::uint16_t port) {
  if (m_emStatus != ServiceStatus::Service) {
    GLOBAL::LogWarning("Connect Failed, m_emStatus != ServiceStatus.Service");
    return Common::INVALID_SOCKET_ID;
  }
  // 65535 is never given out, and an id still held by a live socket is skipped.
  std::uint16_t id = Common::INVALID_SOCKET_ID;
  // 65535 tries cover each id from 0 to 65534 once. With m_wNextSocketID at 65534, that is the
  // candidate and the following value, 65535, wraps to 0.
  for (int tries = 0; tries < Common::INVALID_SOCKET_ID; ++tries) {
    const std::uint16_t candidate = m_wNextSocketID;
    m_wNextSocketID = static_cast<std::uint16_t>(candidate + 1);
    if (m_wNextSocketID == Common::INVALID_SOCKET_ID) m_wNextSocketID = 0;
    if (!m_dicSockets.contains(candidate)) {
      id = candidate;
      break;
    }
  }
  if (id == Common::INVALID_SOCKET_ID) {
    GLOBAL::LogWarning("Connect Failed, every socket id is in use");
    return Common::INVALID_SOCKET_ID;
  }
  auto socket = std::make_shared<YKSocket>(*this, m_ioContext, id);
  m_dicSockets[id] = socket;
  socket->Connect(ip, port, Common::Settings());
  return id;
}

bool ClientService::SendData(std::uint16_t socketID, std::uint16_t mainCmdID, std::uint16_t subCmdID,
                             std::span<const std::uint8_t> data) {
  if (m_emStatus != ServiceStatus::Service) {
    GLOBAL::LogWarning("SendData Failed, m_emStatus != ServiceStatus.Service");
    return false;
  }
  auto it = m_dicSockets.find(socketID);
  if (it == m_dicSockets.end()) {
    GLOBAL::LogWarning("SendData Failed, socket: " + std::to_string(socketID) + " inexistence");
    return false;
  }
  if (it->second->SocketStatus() != Common::SOCKET_STATUS_CONNECT) {
    GLOBAL::LogWarning("SendData Failed, socket: " + std::to_string(socketID) + " unlink");
    return false;
  }
  return it->second->SendData(mainCmdID, subCmdID, data);
}

void ClientService::Close(std::uint16_t socketID) {
  if (m_emStatus != ServiceStatus::Service) {
    GLOBAL::LogWarning("Close Failed, m_emStatus != ServiceStatus.Service");
    return;
  }
  auto it = m_dicSockets.find(socketID);
  if (it == m_dicSockets.end()) {
    GLOBAL::LogWarning("Close Failed, socket: " + std::to_string(socketID) + " inexistence");
    return;
  }
  it->second->Close(Common::SHUT_REASON_NORMAL);
}

void ClientService::PushTCPEvent(std::unique_ptr<ClientServiceEvent> event) {
  if (!event || m_emStatus == ServiceStatus::Stop) return;
  std::lock_guard<std::mutex> lock(m_EventQueueLock);
  m_EventQueue.push_back(std::move(event));
}

void ClientService::Run() {
  if (m_emStatus == ServiceStatus::Stop) return;
  {
    // Only the swap holds the lock. A callback can therefore push events without deadlocking on
    // the mutex or disturbing the loop below; they wait for the next Run.
    std::lock_guard<std::mutex> lock(m_EventQueueLock);
    m_RuningQueue.swap(m_EventQueue);
  }
  for (auto& event : m_RuningQueue) {
    try {
      Dispatch(*event);
    } catch (const std::exception& e) {
      GLOBAL::LogWarning(e.what());
    } catch (...) {
      GLOBAL::LogWarning("tcp event abandoned");
    }
  }
  m_RuningQueue.clear();
}

void ClientService::Dispatch(const ClientServiceEvent& event) {
  switch (event.Type()) {
    case EventType::SocketLink: {
      const auto& link = static_cast<const LinkEvent&>(event);
      // A missing id means the socket was already removed, so its late events are dropped. The
      // casts in this switch rely on each event class passing its own type to the base
      // constructor.
      if (!m_dicSockets.contains(link.SocketID())) return;
      if (m_OnLinkCall) m_OnLinkCall(link.SocketID(), link.ErrorCode());
      if (link.ErrorCode() != Common::CONNECT_SUCCESS) m_dicSockets.erase(link.SocketID());
      return;
    }
    case EventType::SocketShut: {
      const auto& shut = static_cast<const ShutEvent&>(event);
      if (!m_dicSockets.contains(shut.SocketID())) return;
      if (m_OnShutCall) m_OnShutCall(shut.SocketID(), shut.ShutReason());
      m_dicSockets.erase(shut.SocketID());
      return;
    }
    case EventType::SocketRead: {
      const auto& read = static_cast<const ReadEvent&>(event);
      if (!m_dicSockets.contains(read.SocketID())) return;
      if (m_OnReadCall) m_OnReadCall(read.SocketID(), read.MainCmdID(), read.SubCmdID(), read.Data());
      return;
    }
    case EventType::Conclude:
      if (m_emStatus != ServiceStatus::Stoping) {
        GLOBAL::LogWarning("Service Status must Stoping: " +
                           std::to_string(static_cast<int>(m_emStatus.load())));
        return;
      }
      // Sockets still here were connecting when the service concluded: all are closed, and
      // their trailing events are dropped from now on.
      if (!m_dicSockets.empty()) {
        GLOBAL::LogWarning("m_dicSockets.Count > 0");
        m_dicSockets.clear();
      }
      m_emStatus = ServiceStatus::Stop;
      m_OnLinkCall = nullptr;
      m_OnShutCall = nullptr;
      m_OnReadCall = nullptr;
      return;
    default:
      GLOBAL::LogWarning("unknow tcp event.");
      return;
  }
}

}  // namespace Narvo::Net::TCP
