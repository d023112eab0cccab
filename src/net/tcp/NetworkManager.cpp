/*
 * Connects the one TCP client service to the hall and room managers, which open their sockets
 * through Connect and leave their handlers in three maps keyed by socket id. Update drives
 * everything: the service's Run raises the events, the private callbacks look up the handler by
 * id, and then the two managers check their time-outs. What a handler returns is not used.
 */
#include "net/tcp/NetworkManager.h"

#include <utility>

#include "net/tcp/Common.h"
#include "net/tcp/HallSocketManager.h"
#include "net/tcp/RoomSocketManager.h"

using Narvo::Net::TCP::ClientService;
using Narvo::Net::TCP::Common;

void NetworkManager::Initialize() {
  // Without settings every connect ends in a link event with error 2.
  if (!Common::Settings()) Common::LoadSettings(Common::DefaultSettingsPath());
  // Both managers are put back to having no socket before the service can raise its first event.
  HallSocketManager::Instance().Initialize();
  RoomSocketManager::Instance().Initialize();
  ClientService::Instance().StartService(
      [this](std::uint16_t id, std::int32_t error) { return LinkCallback(id, error); },
      [this](std::uint16_t id, std::uint8_t reason) { return ShutCallback(id, reason); },
      [this](std::uint16_t id, std::uint16_t mainCmdID, std::uint16_t subCmdID,
             const Narvo::Net::TCP::ByteArray* data) { return ReadCallback(id, mainCmdID, subCmdID, data); });
}

void NetworkManager::Update() {
  // Events come before the time-out checks, so an answer already waiting this frame stops its
  // clock before that clock is tested.
  ClientService::Instance().Run();
  HallSocketManager::Instance().Update();
  RoomSocketManager::Instance().Update();
}

void NetworkManager::Clear() {
  // The managers close their sockets while the service is still up. The maps are emptied before
  // the service concludes, so a shut event raised by that finds no handler.
  HallSocketManager::Instance().Clear();
  RoomSocketManager::Instance().Clear();
  mLinkCallback.clear();
  mShutCallback.clear();
  mReadCallback.clear();
  ClientService::Instance().ConcludeService();
}

std::uint16_t NetworkManager::Connect(const std::string& ip, std::uint16_t port, TCPSocketLinkDelegate onLink,
                                      TCPSocketShutDelegate onShut, TCPSocketReadDelegate onRead) {
  const std::uint16_t id = ClientService::Instance().Connect(ip, port);
  // Assignment replaces what is stored under the id, such as a shut handler left from an earlier
  // socket with the same number.
  mLinkCallback[id] = std::move(onLink);
  mShutCallback[id] = std::move(onShut);
  mReadCallback[id] = std::move(onRead);
  return id;
}

bool NetworkManager::Send(std::uint16_t socketID, std::uint16_t mainCmdID, std::uint16_t subCmdID,
                          std::span<const std::uint8_t> data) {
  return ClientService::Instance().SendData(socketID, mainCmdID, subCmdID, data);
}

void NetworkManager::Close(std::uint16_t socketID) {
  mLinkCallback.erase(socketID);
  mReadCallback.erase(socketID);
  ClientService::Instance().Close(socketID);
}

// Each handler is copied before the call: it may close its own socket, which erases the
// registered one while it runs.
bool NetworkManager::LinkCallback(std::uint16_t socketID, std::int32_t errorCode) {
  auto it = mLinkCallback.find(socketID);
  // An unknown id or an empty delegate is passed over, and the service still gets true.
  if (it != mLinkCallback.end() && it->second) {
    TCPSocketLinkDelegate handler = it->second;
    handler(socketID, errorCode);
  }
  return true;
}

bool NetworkManager::ShutCallback(std::uint16_t socketID, std::uint8_t shutReason) {
  auto it = mShutCallback.find(socketID);
  if (it != mShutCallback.end() && it->second) {
    TCPSocketShutDelegate handler = it->second;
    handler(socketID, shutReason);
  }
  // Erased by key and not through the iterator, because the handler may have opened or closed
  // sockets and so invalidated it.
  mShutCallback.erase(socketID);
  return true;
}

bool NetworkManager::ReadCallback(std::uint16_t socketID, std::uint16_t mainCmdID, std::uint16_t subCmdID,
                                  const Narvo::Net::TCP::ByteArray* data) {
  auto it = mReadCallback.find(socketID);
  if (it != mReadCallback.end() && it->second) {
    TCPSocketReadDelegate handler = it->second;
    handler(socketID, mainCmdID, subCmdID, data);
  }
  return true;
}
