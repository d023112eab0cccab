// The client service against a real loopback server: bytes on the wire, reassembly,
// refused packets, heartbeat, link failures, the event pump and socket ids.

#include <algorithm>
#include <numeric>

#include "net/tcp/ClientServiceEvent.h"
#include "net_tcp/TcpFixture.h"

namespace tcptest {
namespace {

using tcp::Common;

// --- bytes the client sends -------------------------------------------------------------

TEST_F(TcpTest, ValidationBlockComesFirstThenCommandsInGoldenBytes) {
  StartRecording();
  // Commands sent from the link callback follow the validation block.
  mOnLink = [this](std::uint16_t id, int code) {
    ASSERT_EQ(code, Common::CONNECT_SUCCESS);
    EXPECT_TRUE(Service().SendData(id, 5, 6));
    const Bytes payload = {0x10, 0x20, 0x30};
    EXPECT_TRUE(Service().SendData(id, 0x0102, 0x0304, payload));
  };
  const std::uint16_t id = Service().Connect("127.0.0.1", mServer.Port());
  auto conn = mServer.Accept();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Link) == 1; }));
  EXPECT_EQ(mEvents[0].id, id);

  auto block = conn->ReadExact(136);
  ASSERT_TRUE(block);
  const Bytes head = {0x01, 0x05, 0x88, 0x00, 0x03, 0x03, 0x11, 0x03};
  const Bytes key = {
      0x7D, 0x03, 0xED, 0x03, 0x5A, 0x03, 0xD8, 0x03, 0x61, 0x03, 0xCA, 0x03,  // "6F1C2A"
      0x68, 0x03, 0xD1, 0x03, 0x3E, 0x03, 0x6F, 0x03, 0xDF, 0x03, 0x76, 0x03,  // "3B-4D5"
      0xE6, 0x03, 0x3E, 0x03, 0x6F, 0x03, 0xED, 0x03, 0x7D, 0x03, 0x53, 0x03,  // "E-4F60"
      0x3E, 0x03, 0x8B, 0x03, 0x5A, 0x03, 0x84, 0x03, 0x61, 0x03, 0x3E, 0x03,  // "-8172-"
      0x92, 0x03, 0x68, 0x03, 0xCA, 0x03, 0x6F, 0x03, 0xD1, 0x03, 0x76, 0x03,  // "93A4B5"
      0xD8, 0x03, 0x7D, 0x03, 0xDF, 0x03, 0x84, 0x03, 0xE6, 0x03, 0x8B, 0x03,  // "C6D7E8"
  };
  Bytes expected = head;
  expected.insert(expected.end(), key.begin(), key.end());
  expected.resize(136, 0x03);  // the zero padding, mapped
  EXPECT_EQ(*block, expected);

  EXPECT_EQ(conn->ReadExact(8), (Bytes{0x01, 0xF5, 0x08, 0x00, 0x26, 0x03, 0x2D, 0x03}));
  EXPECT_EQ(conn->ReadExact(11), (Bytes{0x01, 0x96, 0x0B, 0x00, 0x11, 0x0A, 0x1F, 0x18, 0x73, 0xE3, 0x53}));
}

TEST_F(TcpTest, LargestPayloadGoesThroughAndOneByteMoreIsRefused) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);

  Bytes payload(Common::SOCKET_TCP_PACKET);
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 31 + 7);
  Bytes tooLong(Common::SOCKET_TCP_PACKET + 1, 0xAB);
  EXPECT_FALSE(Service().SendData(id, 9, 9, tooLong));
  EXPECT_TRUE(Service().SendData(id, 7, 8, payload));

  auto wire = conn->ReadExact(Common::SOCKET_TCP_BUFFER);
  ASSERT_TRUE(wire);
  EXPECT_EQ((*wire)[2], 0x00);
  EXPECT_EQ((*wire)[3], 0x40);  // 16384
  auto plain = UnmapClientPacket(*wire);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->mainID, 7);
  EXPECT_EQ(plain->subID, 8);
  EXPECT_EQ(plain->payload, payload);
  EXPECT_TRUE(conn->Quiet(std::chrono::milliseconds(50)));  // the refused packet never left
}

// Many large packets fill the socket's send buffer, so sends complete in parts; every
// packet still arrives whole and in order.
TEST_F(TcpTest, PacketsLeaveInOrderAcrossPartialSends) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  constexpr int kPackets = 120;
  for (int n = 0; n < kPackets; ++n) {
    Bytes payload(Common::SOCKET_TCP_PACKET - static_cast<std::size_t>(n));
    std::fill(payload.begin(), payload.end(), static_cast<std::uint8_t>(n));
    ASSERT_TRUE(Service().SendData(id, 1, static_cast<std::uint16_t>(n), payload));
  }
  for (int n = 0; n < kPackets; ++n) {
    auto wire = conn->ReadExact(Common::SOCKET_TCP_BUFFER - static_cast<std::size_t>(n));
    ASSERT_TRUE(wire) << n;
    auto plain = UnmapClientPacket(*wire);
    ASSERT_TRUE(plain) << n;
    EXPECT_EQ(plain->subID, n);
    EXPECT_TRUE(std::all_of(plain->payload.begin(), plain->payload.end(), [n](auto b) { return b == n; }));
  }
}

// --- bytes the client receives ------------------------------------------------------------

TEST_F(TcpTest, TwoPacketsInOneWriteArriveOnceEachInOrder) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  Bytes both = ServerPacket(3, 100, {1, 2, 3});
  Bytes second = ServerPacket(3, 101, {4, 5});
  both.insert(both.end(), second.begin(), second.end());
  ASSERT_TRUE(conn->Write(both));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Read) == 2; }));
  PumpFor(std::chrono::milliseconds(20));
  ASSERT_EQ(Count(Event::Read), 2u);
  EXPECT_EQ(mEvents[1].id, id);
  EXPECT_EQ(mEvents[1].subID, 100);
  EXPECT_EQ(mEvents[1].data, (Bytes{1, 2, 3}));
  EXPECT_EQ(mEvents[2].subID, 101);
  EXPECT_EQ(mEvents[2].data, (Bytes{4, 5}));
}

TEST_F(TcpTest, PacketSplitOverThreeWritesArrivesOnceComplete) {
  StartRecording();
  std::optional<Connection> conn;
  ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  const Bytes packet = ServerPacket(2, 7, Bytes(40, 0x5A));
  // The head is split after 5 bytes, the payload once more.
  ASSERT_TRUE(conn->Write(Bytes(packet.begin(), packet.begin() + 5)));
  PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(Count(Event::Read), 0u);
  ASSERT_TRUE(conn->Write(Bytes(packet.begin() + 5, packet.begin() + 20)));
  PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(Count(Event::Read), 0u);
  ASSERT_TRUE(conn->Write(Bytes(packet.begin() + 20, packet.end())));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Read) == 1; }));
  PumpFor(std::chrono::milliseconds(20));
  ASSERT_EQ(Count(Event::Read), 1u);
  EXPECT_EQ(Last(Event::Read)->mainID, 2);
  EXPECT_EQ(Last(Event::Read)->data, Bytes(40, 0x5A));
  EXPECT_EQ(Count(Event::Shut), 0u);
}

TEST_F(TcpTest, FullSizePacketFromServerIsDelivered) {
  StartRecording();
  std::optional<Connection> conn;
  ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  Bytes payload(Common::SOCKET_TCP_PACKET);
  std::iota(payload.begin(), payload.end(), 0);
  Bytes two = ServerPacket(4, 4, payload);
  const Bytes after = ServerPacket(4, 5, {9});
  two.insert(two.end(), after.begin(), after.end());
  ASSERT_TRUE(conn->Write(two));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Read) == 2; }));
  EXPECT_EQ(mEvents[1].data, payload);
  EXPECT_EQ(mEvents[2].data, Bytes{9});
}

TEST_F(TcpTest, PacketWithoutPayloadHasNullData) {
  StartRecording();
  std::optional<Connection> conn;
  ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  Bytes both = ServerPacket(6, 1);
  const Bytes withData = ServerPacket(6, 2, {0});
  both.insert(both.end(), withData.begin(), withData.end());
  ASSERT_TRUE(conn->Write(both));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Read) == 2; }));
  EXPECT_FALSE(mEvents[1].hasData);
  EXPECT_TRUE(mEvents[2].hasData);
  EXPECT_EQ(mEvents[2].data, Bytes{0});
}

TEST_F(TcpTest, UnmappedPacketIsDeliveredWithoutCheck) {
  StartRecording();
  std::optional<Connection> conn;
  ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  // Data kind 0 and a check code that would not cancel the sum.
  ASSERT_TRUE(conn->Write(ServerPacket(0x0201, 0x0403, {0xFF, 0xEE}, 0, {}, 0x55)));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Read) == 1; }));
  EXPECT_EQ(Last(Event::Read)->mainID, 0x0201);
  EXPECT_EQ(Last(Event::Read)->subID, 0x0403);
  EXPECT_EQ(Last(Event::Read)->data, (Bytes{0xFF, 0xEE}));
  EXPECT_EQ(Count(Event::Shut), 0u);
}

TEST_F(TcpTest, HeartbeatIsAnsweredAndKernelSubTwoIsDelivered) {
  StartRecording();
  std::optional<Connection> conn;
  ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  Bytes both = ServerPacket(0, 1);
  const Bytes sub2 = ServerPacket(0, 2, {7});
  both.insert(both.end(), sub2.begin(), sub2.end());
  ASSERT_TRUE(conn->Write(both));
  // The answer comes from the I/O thread without any Run.
  EXPECT_EQ(conn->ReadExact(8), (Bytes{0x01, 0xFF, 0x08, 0x00, 0x03, 0x03, 0x0A, 0x03}));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Read) == 1; }));
  PumpFor(std::chrono::milliseconds(20));
  ASSERT_EQ(Count(Event::Read), 1u);
  EXPECT_EQ(Last(Event::Read)->mainID, 0);
  EXPECT_EQ(Last(Event::Read)->subID, 2);
}

struct BadPacket {
  const char* name;
  Bytes bytes;
};

class TcpBadPacketTest : public TcpTest, public ::testing::WithParamInterface<BadPacket> {};

TEST_P(TcpBadPacketTest, ClosesWithReasonInside) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  // A good packet first: it is still delivered, ahead of the shut.
  Bytes bytes = ServerPacket(1, 1, {1});
  bytes.insert(bytes.end(), GetParam().bytes.begin(), GetParam().bytes.end());
  ASSERT_TRUE(conn->Write(bytes));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Shut) == 1; }));
  ASSERT_EQ(mEvents.size(), 3u);
  EXPECT_EQ(mEvents[1].kind, Event::Read);
  EXPECT_EQ(mEvents[2].id, id);
  EXPECT_EQ(mEvents[2].code, Common::SHUT_REASON_INSIDE);
  EXPECT_TRUE(conn->WaitClosed());
  EXPECT_FALSE(Service().SendData(id, 1, 1));  // the id has left the service
}

INSTANTIATE_TEST_SUITE_P(Refused, TcpBadPacketTest,
                         ::testing::Values(BadPacket{"Size7", ServerPacket(1, 2, {}, 1, 7)},
                                           BadPacket{"Size16385", ServerPacket(1, 2, {}, 1, 16385)},
                                           BadPacket{"BadCheckCode", ServerPacket(1, 2, {1, 2, 3}, 1, {}, 1)},
                                           BadPacket{"Compressed", ServerPacket(1, 2, {1, 2, 3}, 1 | 4)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TcpTest, PeerCloseGivesReasonInside) {
  StartRecording();
  std::optional<Connection> conn;
  ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  conn->Close();
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Shut) == 1; }));
  EXPECT_EQ(Last(Event::Shut)->code, Common::SHUT_REASON_INSIDE);
}

// --- connecting ---------------------------------------------------------------------------

TEST_F(TcpTest, HostNameGivesLinkErrorTwoInTheNextRun) {
  StartRecording();
  const std::uint16_t id = Service().Connect("localhost", mServer.Port());
  EXPECT_NE(id, Common::INVALID_SOCKET_ID);
  EXPECT_TRUE(mEvents.empty());  // never during Connect
  Service().Run();
  ASSERT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(mEvents[0].kind, Event::Link);
  EXPECT_EQ(mEvents[0].id, id);
  EXPECT_EQ(mEvents[0].code, Common::CONNECT_EXCEPTION);
  EXPECT_FALSE(mServer.Accept(std::chrono::milliseconds(50)));
}

TEST_F(TcpTest, RefusedConnectGivesLinkErrorOneAndNoShut) {
  StartRecording();
  std::uint16_t closedPort;
  {
    LoopbackServer gone;
    closedPort = gone.Port();
  }
  const std::uint16_t id = Service().Connect("127.0.0.1", closedPort);
  ASSERT_TRUE(PumpUntil([&] { return !mEvents.empty(); }));
  PumpFor(std::chrono::milliseconds(20));
  ASSERT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(mEvents[0].id, id);
  EXPECT_EQ(mEvents[0].code, Common::CONNECT_FAILURE);
}

TEST_F(TcpTest, WithoutSettingsConnectGivesLinkErrorTwo) {
  tcp::Common::SetSettings(nullptr);
  StartRecording();
  Service().Connect("127.0.0.1", mServer.Port());
  Service().Run();
  ASSERT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(mEvents[0].code, Common::CONNECT_EXCEPTION);
}

TEST_F(TcpTest, ServiceRefusesEverythingUnlessRunning) {
  EXPECT_EQ(Service().Connect("127.0.0.1", mServer.Port()), Common::INVALID_SOCKET_ID);
  EXPECT_FALSE(Service().SendData(0, 1, 1));
  EXPECT_FALSE(mServer.Accept(std::chrono::milliseconds(20)));
  StartRecording();
  EXPECT_FALSE(Service().StartService(nullptr, nullptr, nullptr));
  EXPECT_EQ(Service().Connect("127.0.0.1", mServer.Port()), 0);  // the refused call took no id
}

// Ids count up from 0, skip 65535 when they wrap, and skip an id still held by a socket.
TEST_F(TcpTest, SocketIdsWrapPastInvalidAndSkipLiveSockets) {
  StartRecording();
  std::optional<Connection> conn;
  ASSERT_EQ(ConnectAccepted(conn), 0);  // stays connected
  EXPECT_EQ(Service().Connect("not-an-address", 1), 1);
  for (int id = 2; id < Common::INVALID_SOCKET_ID; ++id) {
    Service().Run();  // the failed link lets the previous id go
    ASSERT_EQ(Service().Connect("not-an-address", 1), id);
  }
  Service().Run();
  // 65535 is never given; 0 is still held by the live socket.
  EXPECT_EQ(Service().Connect("not-an-address", 1), 1);
  Service().Run();
  EXPECT_EQ(Count(Event::Shut), 0u);
  EXPECT_TRUE(Service().SendData(0, 1, 1));
}

// --- the event pump -------------------------------------------------------------------------

TEST_F(TcpTest, CloseFromReadCallbackKeepsItsBatchAndDropsWhatFollowsTheShut) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  mOnRead = [&](const Event& e) {
    if (e.subID == 1) Service().Close(id);
  };
  // One batch with two reads of the socket: the first closes it.
  Service().PushTCPEvent(std::make_unique<tcp::ReadEvent>(id, 9, 1, nullptr));
  Service().PushTCPEvent(std::make_unique<tcp::ReadEvent>(id, 9, 2, nullptr));
  Service().Run();
  ASSERT_EQ(Count(Event::Read), 2u);
  EXPECT_EQ(Count(Event::Shut), 0u);
  // The shut is queued by Close; a read queued after it is dropped.
  Service().PushTCPEvent(std::make_unique<tcp::ReadEvent>(id, 9, 3, nullptr));
  Service().Run();
  ASSERT_EQ(Count(Event::Shut), 1u);
  EXPECT_EQ(Last(Event::Shut)->code, Common::SHUT_REASON_NORMAL);
  EXPECT_EQ(Count(Event::Read), 2u);
  EXPECT_TRUE(conn->WaitClosed());
}

TEST_F(TcpTest, CloseOfRealReadGivesReasonNormalOnce) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  mOnRead = [&](const Event&) { Service().Close(id); };
  ASSERT_TRUE(conn->Write(ServerPacket(3, 3, {1})));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Shut) == 1; }));
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Count(Event::Shut), 1u);
  EXPECT_EQ(Last(Event::Shut)->code, Common::SHUT_REASON_NORMAL);
  EXPECT_EQ(mEvents.back().kind, Event::Shut);
}

TEST_F(TcpTest, CallbackFailureAbandonsOnlyItsEvent) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  mOnRead = [](const Event& e) {
    if (e.subID == 1) throw std::runtime_error("handler failed");
  };
  Service().PushTCPEvent(std::make_unique<tcp::ReadEvent>(id, 9, 1, nullptr));
  Service().PushTCPEvent(std::make_unique<tcp::ReadEvent>(id, 9, 2, nullptr));
  Service().Run();
  EXPECT_EQ(Count(Event::Read), 2u);
}

TEST_F(TcpTest, ConcludeClosesSocketsThenStops) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  Service().ConcludeService();
  EXPECT_EQ(Service().Status(), tcp::ServiceStatus::Stoping);
  EXPECT_FALSE(Service().SendData(id, 1, 1));
  EXPECT_EQ(Service().Connect("127.0.0.1", mServer.Port()), Common::INVALID_SOCKET_ID);
  Service().Run();
  EXPECT_EQ(Service().Status(), tcp::ServiceStatus::Stop);
  ASSERT_EQ(Count(Event::Shut), 1u);
  EXPECT_EQ(Last(Event::Shut)->code, Common::SHUT_REASON_NORMAL);
  EXPECT_TRUE(conn->WaitClosed());
  // Stopped: it can start again and connect anew.
  mEvents.clear();
  StartRecording();
  Service().Connect("127.0.0.1", mServer.Port());
  auto again = mServer.Accept();
  ASSERT_TRUE(again);
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Link) == 1; }));
  EXPECT_EQ(Last(Event::Link)->code, Common::CONNECT_SUCCESS);
}

}  // namespace
}  // namespace tcptest
