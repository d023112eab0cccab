// Faults of a TCP peer: it drops the connection in the middle of a packet, sends garbage,
// or trickles its bytes one at a time. The connection either completes what it was sent or
// closes cleanly with a shut, and a caller waiting for an answer always gets one.

#include <vector>

#include "net/tcp/RoomSocketManager.h"
#include "net_tcp/SocketManagerFixture.h"

namespace tcptest {
namespace {

using EStatus = RoomSocketManager::EStatus;
using tcp::Common;

// Deterministic bytes of a small linear congruential generator.
Bytes Garbage(std::uint32_t seed, std::size_t n) {
  Bytes out(n);
  for (auto& b : out) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(seed >> 16);
  }
  return out;
}

Bytes First(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

TEST_F(TcpTest, PeerDroppingMidPacketDeliversTheWholePacketsThenShutsOnce) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  Bytes stream = ServerPacket(3, 100, {1, 2, 3});
  const Bytes cut = ServerPacket(3, 101, Bytes(200, 0x11));
  stream.insert(stream.end(), cut.begin(), cut.begin() + 100);  // the head and half the payload
  ASSERT_TRUE(conn->Write(stream));
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Read) == 1; }));
  conn->Close();
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Shut) == 1; }));
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Count(Event::Read), 1u);  // the cut packet never surfaces
  EXPECT_EQ(Count(Event::Shut), 1u);
  EXPECT_EQ(Last(Event::Shut)->code, Common::SHUT_REASON_INSIDE);
  EXPECT_FALSE(Service().SendData(id, 1, 1));
}

TEST_F(TcpTest, PeerDroppingInsideTheHeadShutsWithoutARead) {
  StartRecording();
  std::optional<Connection> conn;
  ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  const Bytes packet = ServerPacket(3, 100, {1, 2, 3});
  ASSERT_TRUE(conn->Write(First(packet, 5)));
  conn->Close();
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Shut) == 1; }));
  EXPECT_EQ(Count(Event::Read), 0u);
}

TEST_F(TcpTest, BytesTrickledOneAtATimeMakeTheSamePacketsAndTheHeartbeatIsAnswered) {
  StartRecording();
  std::optional<Connection> conn;
  ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  Bytes stream = ServerPacket(200, 200, Bytes(46, 0x42));
  const Bytes heartbeat = ServerPacket(0, 1);
  const Bytes last = ServerPacket(1, 100, {7});
  stream.insert(stream.end(), heartbeat.begin(), heartbeat.end());
  stream.insert(stream.end(), last.begin(), last.end());
  for (std::uint8_t b : stream) {
    ASSERT_TRUE(conn->Write(Bytes{b}));
    Service().Run();
  }
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Read) == 2; }));
  // The heartbeat goes back as it came: main 0, sub 1, no payload.
  auto reply = conn->ReadExact(8);
  ASSERT_TRUE(reply);
  auto plain = UnmapClientPacket(*reply);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->mainID, 0);
  EXPECT_EQ(plain->subID, 1);
  PumpFor(std::chrono::milliseconds(20));
  ASSERT_EQ(Count(Event::Read), 2u);
  EXPECT_EQ(mEvents[1].subID, 200);
  EXPECT_EQ(mEvents[1].data, Bytes(46, 0x42));
  EXPECT_EQ(mEvents[2].subID, 100);
  EXPECT_EQ(mEvents[2].data, Bytes{7});
  EXPECT_EQ(Count(Event::Shut), 0u);
}

// Garbage of every shape: the socket reads what happens to frame as a packet and shuts at
// the first bad head or check code; once the peer hangs up, the shut has come in any case.
class TcpGarbageTest : public TcpTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(TcpGarbageTest, EndsInOneShut) {
  StartRecording();
  std::optional<Connection> conn;
  const std::uint16_t id = ConnectAccepted(conn);
  ASSERT_TRUE(conn);
  const Bytes garbage = Garbage(GetParam(), 3000 + GetParam() * 977 % 20000);
  conn->Write(garbage);  // the client may close before it has taken all
  PumpUntil([&] { return Count(Event::Shut) == 1; }, std::chrono::milliseconds(200));
  conn->Close();
  ASSERT_TRUE(PumpUntil([&] { return Count(Event::Shut) == 1; }));
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Count(Event::Shut), 1u);
  EXPECT_EQ(Last(Event::Shut)->id, id);
  EXPECT_LE(Count(Event::Read), garbage.size() / Common::SOCKET_TCP_HEAD);
  for (const Event& e : mEvents)
    if (e.kind == Event::Read) {
      EXPECT_LE(e.data.size(), Common::SOCKET_TCP_PACKET);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TcpGarbageTest, ::testing::Range(1u, 9u));

class RoomSocketFaultTest : public SocketManagerTest {
 protected:
  RoomSocketManager& Room() { return RoomSocketManager::Instance(); }

  void SetUp() override {
    SocketManagerTest::SetUp();
    Room().Connect("127.0.0.1", mServer.Port());
    mConn = AcceptClient();
    ASSERT_TRUE(mConn);
    ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Connected; }));
    Room().SetStatus(EStatus::Playing);
  }

  std::optional<Connection> mConn;
};

struct PeerFault {
  const char* name;
  Bytes bytes;  // what the peer sends before it stays silent or hangs up
  bool hangUp;
};

class RoomSocketPeerFaultTest : public RoomSocketFaultTest,
                                public ::testing::WithParamInterface<PeerFault> {};

// A web action waiting for its answer over the room socket is answered with the
// transport-failure shape, whatever the peer did to the connection.
TEST_P(RoomSocketPeerFaultTest, AWaitingActionGetsItsAnswer) {
  std::vector<Answer> answers;
  Room().Request_CMD_C_CommonLogic(1011, "{}", [&](const GLOBAL::Params& p) { answers.push_back(Read(p)); });
  ASSERT_EQ(Room().HttpCallbacks().size(), 1u);
  if (!GetParam().bytes.empty()) mConn->Write(GetParam().bytes);
  if (GetParam().hangUp) mConn->Close();
  ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
  EXPECT_FALSE(answers[0].ok);
  EXPECT_EQ(Room().Status(), EStatus::None);
  EXPECT_TRUE(Room().HttpCallbacks().empty());
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(answers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RoomSocketPeerFaultTest,
    ::testing::Values(PeerFault{"HangUpMidPacket", First(ServerPacket(200, 399, Bytes(40, 1)), 20), true},
                      PeerFault{"GarbageThenHangUp", Garbage(77, 600), true},
                      PeerFault{"Size7", ServerPacket(200, 399, {}, 1, 7), false},
                      PeerFault{"Size16385", ServerPacket(200, 399, {}, 1, 16385), false},
                      PeerFault{"BadCheckCode", ServerPacket(200, 399, Bytes(12, 0), 1, {}, 3), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tcptest
