#pragma once
// A loopback room server standing in for the table the player sits at: the client's room
// socket connected and playing on the accepted connection, the packets the client sends read
// back whole and unmapped, and common-logic answers (main 200, sub 399) to write back. Every
// wait goes through the caller's bounded runUntil.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/RoomSocketManager.h"
#include "net_tcp/TcpFixture.h"

namespace tcptest {

// Connects the room socket to server, takes its validation block and sets it playing.
template <class RunUntil>
void SeatOnRoom(LoopbackServer& server, std::optional<Connection>& conn, RunUntil runUntil) {
  RoomSocketManager& room = RoomSocketManager::Instance();
  room.Connect("127.0.0.1", server.Port());
  ASSERT_TRUE(runUntil([&] {
    conn = server.Accept(std::chrono::milliseconds(1));
    return conn.has_value();
  }));
  ASSERT_TRUE(conn->ReadExact(136));
  ASSERT_TRUE(runUntil([&] { return room.Status() == RoomSocketManager::EStatus::Connected; }));
  room.SetStatus(RoomSocketManager::EStatus::Playing);
}

// The next whole packet the client sent on conn, unmapped; nothing when none came in time.
template <class RunUntil>
std::optional<Plain> NextClientPacket(Connection& conn, RunUntil runUntil) {
  if (!runUntil([&] { return !conn.Quiet(std::chrono::milliseconds(1)); })) return std::nullopt;
  std::optional<Bytes> head = conn.ReadExact(8);
  if (!head) return std::nullopt;
  const std::size_t size = static_cast<std::size_t>((*head)[2] | ((*head)[3] << 8));
  if (size < 8) return std::nullopt;
  Bytes packet = *head;
  if (size > 8) {
    auto rest = conn.ReadExact(size - 8);
    if (!rest) return std::nullopt;
    packet.insert(packet.end(), rest->begin(), rest->end());
  }
  return UnmapClientPacket(packet);
}

// The room server's common-logic answer to an action, framed as the server sends it.
inline std::optional<Bytes> CommonLogicAnswer(std::int32_t action, std::uint32_t code, const std::string& json) {
  CMD_S_CommonLogic answer;
  answer.iAction = action;
  answer.dwErrorCode = code;
  answer.sCommonLogicJsOut = json;
  auto bytes = answer.ToBytes();
  if (!bytes) return std::nullopt;
  return ServerPacket(200, 399, *bytes);
}

}  // namespace tcptest
