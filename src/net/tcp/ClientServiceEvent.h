/*
 * Carries what happened on a connection from the I/O side to the main thread as small objects
 * queued through a base-class pointer. The receiver reads Type() and casts to the matching class,
 * so each constructor fixes the type that belongs to its class. Socket events add the id used to
 * find the connection; the conclude event has none because it concerns the whole service.
 */
#pragma once
// Events the I/O threads hand to the main thread through the service's queue.

#include <cstdint>
#include <memory>
#include <utility>

#include "net/tcp/Common.h"

namespace Narvo::Net::TCP {

enum class EventType { UnKnow = 0, SocketLink = 1, SocketShut = 2, SocketRead = 3, Conclude = 4 };

class ClientServiceEvent {
 public:
  // Virtual because the queue destroys events through std::unique_ptr<ClientServiceEvent>; without
  // it a ReadEvent would not release its payload properly.
  virtual ~ClientServiceEvent() = default;
  EventType Type() const { return m_emType; }

 protected:
  explicit ClientServiceEvent(EventType type) : m_emType(type) {}

 private:
  EventType m_emType;
};

class SocketEvent : public ClientServiceEvent {
 public:
  std::uint16_t SocketID() const { return m_wSocketID; }
  void SetSocketID(std::uint16_t id) { m_wSocketID = id; }

 protected:
  SocketEvent(EventType type, std::uint16_t socketID) : ClientServiceEvent(type), m_wSocketID(socketID) {}

 private:
  std::uint16_t m_wSocketID = Common::INVALID_SOCKET_ID;
};

class LinkEvent : public SocketEvent {
 public:
  LinkEvent(std::uint16_t socketID, std::int32_t errorCode)
      : SocketEvent(EventType::SocketLink, socketID), m_nErrorCode(errorCode) {}
  // Common::CONNECT_SUCCESS (0) means linked; with any other value Dispatch removes the socket
  // after the callback.
  std::int32_t ErrorCode() const { return m_nErrorCode; }

 private:
  std::int32_t m_nErrorCode;
};

class ShutEvent : public SocketEvent {
 public:
  ShutEvent(std::uint16_t socketID, std::uint8_t shutReason)
      : SocketEvent(EventType::SocketShut, socketID), m_cbShutReason(shutReason) {}
  std::uint8_t ShutReason() const { return m_cbShutReason; }

 private:
  std::uint8_t m_cbShutReason;
};

class ReadEvent : public SocketEvent {
 public:
  // data is null when the packet had no payload.
  ReadEvent(std::uint16_t socketID, std::uint16_t mainCmdID, std::uint16_t subCmdID,
            std::unique_ptr<ByteArray> data)
      : SocketEvent(EventType::SocketRead, socketID),
        m_wMainCmdID(mainCmdID),
        m_wSubCmdID(subCmdID),
        m_Data(std::move(data)) {}
  std::uint16_t MainCmdID() const { return m_wMainCmdID; }
  std::uint16_t SubCmdID() const { return m_wSubCmdID; }
  // The event keeps ownership, so the pointer dies with it when Run clears its batch.
  const ByteArray* Data() const { return m_Data.get(); }

 private:
  std::uint16_t m_wMainCmdID;
  std::uint16_t m_wSubCmdID;
  std::unique_ptr<ByteArray> m_Data;
};

class ConcludeEvent : public ClientServiceEvent {
 public:
  ConcludeEvent() : ClientServiceEvent(EventType::Conclude) {}
};

}  // namespace Narvo::Net::TCP
