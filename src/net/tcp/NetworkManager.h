#pragma once
// Runs the TCP client service once per frame and owns the per-socket handlers: the service
// knows one link, shut and read callback for all sockets, and this manager fans each event
// out to the handlers registered for its socket id.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "foundation/ZR_Singleton.h"
#include "net/tcp/ClientService.h"

class NetworkManager : public ManagerBase<NetworkManager> {
 public:
  using TCPSocketLinkDelegate = Narvo::Net::TCP::TCPSocketLinkDelegate;
  using TCPSocketShutDelegate = Narvo::Net::TCP::TCPSocketShutDelegate;
  using TCPSocketReadDelegate = Narvo::Net::TCP::TCPSocketReadDelegate;

  NetworkManager() = default;

  // Loads the TCP settings if none are in force, initialises the hall and room socket
  // managers and starts the service with this manager's callbacks.
  void Initialize() override;
  // Closes the hall and room connections, forgets every handler and concludes the service.
  void Clear() override;
  // Dispatches the socket events of this frame, then updates the hall and room managers.
  void Update() override;

  // The new socket's id (65535 when the service is not running); the handlers are
  // registered under it either way, replacing any registered before.
  std::uint16_t Connect(const std::string& ip, std::uint16_t port, TCPSocketLinkDelegate onLink,
                        TCPSocketShutDelegate onShut, TCPSocketReadDelegate onRead);
  bool Send(std::uint16_t socketID, std::uint16_t mainCmdID, std::uint16_t subCmdID,
            std::span<const std::uint8_t> data = {});
  // No link or read of the id reaches its owner any more; the shut handler stays for the
  // one shut call that follows a connected socket's close.
  void Close(std::uint16_t socketID);

 private:
  bool LinkCallback(std::uint16_t socketID, std::int32_t errorCode);
  bool ShutCallback(std::uint16_t socketID, std::uint8_t shutReason);
  bool ReadCallback(std::uint16_t socketID, std::uint16_t mainCmdID, std::uint16_t subCmdID,
                    const Narvo::Net::TCP::ByteArray* data);

  std::unordered_map<std::uint16_t, TCPSocketLinkDelegate> mLinkCallback;
  std::unordered_map<std::uint16_t, TCPSocketShutDelegate> mShutCallback;
  std::unordered_map<std::uint16_t, TCPSocketReadDelegate> mReadCallback;
};
