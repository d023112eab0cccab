// The hall socket manager against a loopback dispatcher: connect outcomes reach the callback
// once, the three requests carry the player's id and pass, and the answers are kept by kind.

#include "net/tcp/HallSocketManager.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "net_cmd/GoldenBytes.h"
#include "net_tcp/SocketManagerFixture.h"

namespace tcptest {
namespace {

using EStatus = HallSocketManager::EStatus;
using tcp::Common;

class HallSocketManagerTest : public SocketManagerTest {
 protected:
  HallSocketManager& Hall() { return HallSocketManager::Instance(); }

  // Connects with a callback that records the state it saw and its first parameter.
  void Connect(int tag = 1) {
    Hall().Connect(
        [this](const GLOBAL::Params& p) {
          mSeen.push_back(Hall().Status());
          mTags.push_back(p.empty() ? -1 : std::any_cast<int>(p[0]));
        },
        GLOBAL::Params{std::any(tag)});
  }
  std::optional<Connection> ConnectAccepted(int tag = 1) {
    Connect(tag);
    auto conn = AcceptClient();
    EXPECT_TRUE(Pump([&] { return Hall().Status() == EStatus::Connected; }));
    return conn;
  }

  std::vector<EStatus> mSeen;
  std::vector<int> mTags;
};

// User id 0x01020304 and the pass "PASS" in 33 UTF-16 units.
Golden IdAndPass() { return H("04030201") + A16("PASS") + Z(2 * 29); }

TEST_F(HallSocketManagerTest, ConnectedRequestsCarryIdAndPassAndAnswersAreKeptByKind) {
  auto conn = ConnectAccepted(7);
  ASSERT_TRUE(conn);
  EXPECT_EQ(mSeen, std::vector<EStatus>{EStatus::Connected});
  EXPECT_EQ(mTags, std::vector<int>{7});

  ASSERT_TRUE(Hall().Request_CMD_QueryUserPos());
  auto query = NextPacket(*conn);
  ASSERT_TRUE(query);
  EXPECT_EQ(query->mainID, 300);
  EXPECT_EQ(query->subID, 101);
  EXPECT_EQ(query->payload, IdAndPass().b);

  ASSERT_TRUE(Hall().Request_CMD_DispatchPos(0x0A0B0C));
  auto dispatch = NextPacket(*conn);
  ASSERT_TRUE(dispatch);
  EXPECT_EQ(dispatch->subID, 102);
  EXPECT_EQ(dispatch->payload, (IdAndPass() + H("0C0B0A00")).b);

  ASSERT_TRUE(Hall().Request_CMD_KickOutRoom());
  auto kick = NextPacket(*conn);
  ASSERT_TRUE(kick);
  EXPECT_EQ(kick->subID, 103);
  EXPECT_EQ(kick->payload, IdAndPass().b);

  // Two position answers: the later one stays. A 300/101 from the server and another main id
  // are ignored; a short dispatch answer is dropped.
  CMD_QueryUserPosResult first, second;
  first.wTableID = 1;
  second.wTableID = 2;
  second.szServerAddr = "10.0.0.9";
  CMD_DispatchPosResult result;
  result.wTableID = 4;
  result.wChairID = 3;
  result.wServerPort = 9000;
  result.szServerAddr = "127.0.0.1";
  CMD_DispatchError error;
  error.dwError = 5;
  auto resultBytes = *result.ToBytes();
  resultBytes.pop_back();
  ASSERT_TRUE(conn->Write(Packet(300, 151, first)));
  ASSERT_TRUE(conn->Write(Packet(300, 151, second)));
  ASSERT_TRUE(conn->Write(ServerPacket(300, 101, IdAndPass().b)));
  ASSERT_TRUE(conn->Write(ServerPacket(301, 152, *result.ToBytes())));
  ASSERT_TRUE(conn->Write(ServerPacket(300, 152, resultBytes)));
  ASSERT_TRUE(conn->Write(Packet(300, 150, error)));
  ASSERT_TRUE(Pump([&] { return Hall().mCMD_DispatchError.has_value(); }));
  ASSERT_TRUE(Hall().mCMD_QueryUserPosResult);
  EXPECT_EQ(Hall().mCMD_QueryUserPosResult->wTableID, 2);
  EXPECT_EQ(Hall().mCMD_QueryUserPosResult->szServerAddr, "10.0.0.9");
  EXPECT_FALSE(Hall().mCMD_DispatchPosResult);
  EXPECT_EQ(Hall().mCMD_DispatchError->dwError, 5u);

  ASSERT_TRUE(conn->Write(Packet(300, 152, result)));
  ASSERT_TRUE(Pump([&] { return Hall().mCMD_DispatchPosResult.has_value(); }));
  EXPECT_EQ(Hall().mCMD_DispatchPosResult->wChairID, 3);
  EXPECT_EQ(Hall().mCMD_DispatchPosResult->wServerPort, 9000);

  // The kick-out forgets nothing; the dispatch request forgets the error and its own result,
  // the query request the error and its own result.
  ASSERT_TRUE(Hall().Request_CMD_KickOutRoom());
  EXPECT_TRUE(Hall().mCMD_QueryUserPosResult && Hall().mCMD_DispatchPosResult && Hall().mCMD_DispatchError);
  ASSERT_TRUE(Hall().Request_CMD_DispatchPos(1));
  EXPECT_FALSE(Hall().mCMD_DispatchError);
  EXPECT_FALSE(Hall().mCMD_DispatchPosResult);
  EXPECT_TRUE(Hall().mCMD_QueryUserPosResult);
  ASSERT_TRUE(Hall().Request_CMD_QueryUserPos());
  EXPECT_FALSE(Hall().mCMD_QueryUserPosResult);

  // Close keeps the answers; the requests are refused on the closed connection.
  ASSERT_TRUE(conn->Write(Packet(300, 152, result)));
  ASSERT_TRUE(Pump([&] { return Hall().mCMD_DispatchPosResult.has_value(); }));
  Hall().Close();
  EXPECT_EQ(Hall().Status(), EStatus::None);
  EXPECT_EQ(Hall().SocketID(), Common::INVALID_SOCKET_ID);
  EXPECT_TRUE(Hall().mCMD_DispatchPosResult);
  EXPECT_FALSE(Hall().Request_CMD_KickOutRoom());
  EXPECT_TRUE(conn->WaitClosed());
  EXPECT_EQ(mSeen.size(), 1u);
}

TEST_F(HallSocketManagerTest, FailedLinkCallsBackOnceWithNoneAndReleasesTheSocket) {
  PlayerDataGLOBAL::mLobbyPort = DeadPort();
  Connect();
  EXPECT_EQ(Hall().Status(), EStatus::Connecting);
  ASSERT_TRUE(Pump([&] { return !mSeen.empty(); }));
  EXPECT_EQ(mSeen, std::vector<EStatus>{EStatus::None});
  EXPECT_EQ(Hall().SocketID(), Common::INVALID_SOCKET_ID);
  PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(mSeen.size(), 1u);
  EXPECT_FALSE(Hall().Request_CMD_QueryUserPos());
}

// The room phase reconnects from inside the callback; the new connect must survive it.
TEST_F(HallSocketManagerTest, ReconnectFromTheFailureCallbackKeepsTheNewConnection) {
  const std::uint16_t live = mServer.Port();
  PlayerDataGLOBAL::mLobbyPort = DeadPort();
  int calls = 0;
  std::function<void(const GLOBAL::Params&)> callback = [&](const GLOBAL::Params&) {
    ++calls;
    if (Hall().Status() == EStatus::None && calls < 3) {
      PlayerDataGLOBAL::mLobbyPort = live;
      Hall().Connect(callback, {});
    }
  };
  Hall().Connect(callback, {});
  ASSERT_TRUE(Pump([&] { return calls == 1; }));
  EXPECT_EQ(Hall().Status(), EStatus::Connecting);
  auto conn = AcceptClient();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(Pump([&] { return Hall().Status() == EStatus::Connected; }));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Hall().Request_CMD_KickOutRoom());
  EXPECT_TRUE(NextPacket(*conn));
}

TEST_F(HallSocketManagerTest, ConnectWhileConnectedDropsTheOldConnectionAndItsShut) {
  auto old = ConnectAccepted(1);
  ASSERT_TRUE(old);
  const std::uint16_t oldID = Hall().SocketID();
  mSeen.clear();
  mTags.clear();

  Connect(2);
  EXPECT_NE(Hall().SocketID(), oldID);
  EXPECT_TRUE(old->WaitClosed());
  auto fresh = AcceptClient();
  ASSERT_TRUE(fresh);
  ASSERT_TRUE(Pump([&] { return Hall().Status() == EStatus::Connected; }));
  PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(Hall().Status(), EStatus::Connected);
  EXPECT_EQ(mTags, std::vector<int>{2});
  EXPECT_TRUE(Hall().Request_CMD_QueryUserPos());
  EXPECT_TRUE(NextPacket(*fresh));

  // A connect still pending when the next one starts never calls its callback.
  mTags.clear();
  Connect(3);
  Connect(4);
  // The dropped connect may or may not have reached the server; only the live one validates.
  std::vector<Connection> accepted;
  bool validated = false;
  while (!validated) {
    auto next = mServer.Accept();
    ASSERT_TRUE(next);
    validated = next->ReadExact(136, std::chrono::milliseconds(500)).has_value();
    accepted.push_back(std::move(*next));
  }
  ASSERT_TRUE(Pump([&] { return Hall().Status() == EStatus::Connected; }));
  PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(mTags, std::vector<int>{4});
}

TEST_F(HallSocketManagerTest, PeerCloseWhileConnectedEndsInNoneWithoutCallback) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  mSeen.clear();
  conn->Close();
  ASSERT_TRUE(Pump([&] { return Hall().Status() == EStatus::None; }));
  EXPECT_EQ(Hall().SocketID(), Common::INVALID_SOCKET_ID);
  EXPECT_TRUE(mSeen.empty());
}

// Without a running service no socket is given (id 65535) and no link would ever come: the
// connect fails on the next frame, through the callback, like any failed link.
TEST_F(HallSocketManagerTest, ConnectWithoutSocketFailsOnTheNextFrame) {
  NetworkManager::Instance().Clear();
  Connect();
  EXPECT_EQ(Hall().SocketID(), Common::INVALID_SOCKET_ID);
  EXPECT_TRUE(mSeen.empty());
  NetworkManager::Instance().Update();
  EXPECT_EQ(mSeen, std::vector<EStatus>{EStatus::None});
  NetworkManager::Instance().Update();
  EXPECT_EQ(mSeen.size(), 1u);
}

// Events under 65535 or another socket's id never reach the held connection's state.
TEST_F(HallSocketManagerTest, EventsOfOtherIdsAreIgnored) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  const std::uint16_t held = Hall().SocketID();
  for (std::uint16_t id : {static_cast<std::uint16_t>(held + 1), Common::INVALID_SOCKET_ID}) {
    Service().PushTCPEvent(std::make_unique<tcp::LinkEvent>(id, 1));
    Service().PushTCPEvent(std::make_unique<tcp::ShutEvent>(id, 2));
  }
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Hall().Status(), EStatus::Connected);
  EXPECT_EQ(Hall().SocketID(), held);
}

// --- the dispatch clock -------------------------------------------------------------------

// A dispatcher that never answers: the connection is closed once the time-out has passed, so
// the caller's poll reads None. Only real (unscaled) time counts.
TEST_F(HallSocketManagerTest, AnUnansweredDispatchEndsInNoneAfterItsTimeOut) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(Hall().Request_CMD_DispatchPos(3));
  ASSERT_TRUE(NextPacket(*conn));
  engine::Time::SetTimeScale(0);
  engine::Engine::Tick(HallSocketManager::DEFAULT_DISPATCH_TIMEOUT - 0.1);
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Hall().Status(), EStatus::Connected);

  engine::Engine::Tick(0.2);
  NetworkManager::Instance().Update();
  EXPECT_EQ(Hall().Status(), EStatus::None);
  EXPECT_EQ(Hall().SocketID(), Common::INVALID_SOCKET_ID);
  EXPECT_FALSE(Hall().mCMD_DispatchPosResult);
  EXPECT_TRUE(conn->WaitClosed());
  EXPECT_EQ(mSeen.size(), 1u);  // the connect callback was answered long before
}

// Either answer stops the clock; a clock of a closed connection never reaches the next one.
TEST_F(HallSocketManagerTest, AnAnswerOrACloseStopsTheDispatchClock) {
  for (std::uint16_t sub : {std::uint16_t{150}, std::uint16_t{152}}) {
    SCOPED_TRACE(sub);
    auto conn = ConnectAccepted();
    ASSERT_TRUE(conn);
    ASSERT_TRUE(Hall().Request_CMD_DispatchPos(3));
    ASSERT_TRUE(NextPacket(*conn));
    if (sub == 150) {
      ASSERT_TRUE(conn->Write(Packet(300, 150, CMD_DispatchError{})));
      ASSERT_TRUE(Pump([&] { return Hall().mCMD_DispatchError.has_value(); }));
    } else {
      ASSERT_TRUE(conn->Write(Packet(300, 152, CMD_DispatchPosResult{})));
      ASSERT_TRUE(Pump([&] { return Hall().mCMD_DispatchPosResult.has_value(); }));
    }
    engine::Engine::Tick(HallSocketManager::DEFAULT_DISPATCH_TIMEOUT * 2);
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(Hall().Status(), EStatus::Connected);
    Hall().Close();
  }

  auto old = ConnectAccepted();
  ASSERT_TRUE(old);
  ASSERT_TRUE(Hall().Request_CMD_DispatchPos(3));
  Hall().Close();
  auto fresh = ConnectAccepted();
  ASSERT_TRUE(fresh);
  engine::Engine::Tick(HallSocketManager::DEFAULT_DISPATCH_TIMEOUT * 2);
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Hall().Status(), EStatus::Connected);
  // The position query has no clock of its own: its callers bound their polls.
  ASSERT_TRUE(Hall().Request_CMD_QueryUserPos());
  engine::Engine::Tick(HallSocketManager::DEFAULT_DISPATCH_TIMEOUT * 2);
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Hall().Status(), EStatus::Connected);
}

TEST_F(HallSocketManagerTest, TheDispatchTimeOutIsASetting) {
  EXPECT_DOUBLE_EQ(HallSocketManager::DispatchTimeout(), 15.0);
  for (double bad : {0.0, -1.0, std::nan("")}) {
    HallSocketManager::SetDispatchTimeout(bad);
    EXPECT_DOUBLE_EQ(HallSocketManager::DispatchTimeout(), 15.0) << bad;
  }
  HallSocketManager::SetDispatchTimeout(2);
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(Hall().Request_CMD_DispatchPos(3));
  engine::Engine::Tick(1.9);
  NetworkManager::Instance().Update();
  EXPECT_EQ(Hall().Status(), EStatus::Connected);
  engine::Engine::Tick(0.2);
  NetworkManager::Instance().Update();
  EXPECT_EQ(Hall().Status(), EStatus::None);
}

}  // namespace
}  // namespace tcptest
