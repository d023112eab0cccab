// The room socket manager's connection steps against a loopback room server: each step only in
// the state the previous one reached, the logon replies, the pings, and the socket-id rules.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "net/cmd/CMD_GR_LogonUserID.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/tcp/RoomSocketManager.h"
#include "net_cmd/GoldenBytes.h"
#include "net_tcp/FullListener.h"
#include "net_tcp/SocketManagerFixture.h"

namespace tcptest {
namespace {

using EStatus = RoomSocketManager::EStatus;
using tcp::Common;

// Unlike a fixture that connects in SetUp, this one leaves connecting to each test, because the
// connection steps are themselves under test. RoomStepTimeOutTest builds on it as well.
class RoomSocketConnectionTest : public SocketManagerTest {
 protected:
  RoomSocketManager& Room() { return RoomSocketManager::Instance(); }

  // Connects and returns the server's end. The checks are EXPECT because ASSERT can't be used in a
  // function that returns a value, so the caller must test the result before using it.
  std::optional<Connection> ConnectAccepted() {
    Room().Connect("127.0.0.1", mServer.Port());
    // The state changes inside Connect itself, before any event has been pumped.
    EXPECT_EQ(Room().Status(), EStatus::Connecting);
    auto conn = AcceptClient();
    EXPECT_TRUE(Pump([&] { return Room().Status() == EStatus::Connected; }));
    return conn;
  }
  // Sends a sentinel the manager answers (a ping) and waits for the answer: everything the
  // server wrote before it has been handled by then.
  void Sync(Connection& conn) {
    CMD_S_Ping ping;
    ping.lTime = 0x5E5E;
    ASSERT_TRUE(conn.Write(Packet(200, 600, ping)));
    std::optional<Plain> echo;
    // Quiet with no wait only looks whether something has arrived, so the manager keeps being
    // pumped between looks until its echo is there.
    ASSERT_TRUE(Pump([&] { return conn.Quiet(std::chrono::milliseconds(0)) == false; }));
    echo = NextPacket(conn);
    ASSERT_TRUE(echo);
    // The echo must be the next unread packet. A test has to read its own packets before syncing,
    // and anything the client sent unasked fails here.
    ASSERT_EQ(echo->subID, 600);
    ASSERT_EQ(echo->payload, *ping.ToBytes());
  }
};

// The same four bytes stand three times at the start of the logon payload and twice in the game
// option.
const Golden kVersion = H("01000706");

TEST_F(RoomSocketConnectionTest, LogonSitDownAndReadyStepByStep) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);

  // The state moves on as soon as the request is sent, not when the answer comes. This is what
  // makes a second logon fail while the first is under way.
  ASSERT_TRUE(Room().Request_CMD_GR_LogonUserID(""));
  EXPECT_EQ(Room().Status(), EStatus::Logoning);
  auto logon = NextPacket(*conn);
  ASSERT_TRUE(logon);
  EXPECT_EQ(logon->mainID, 1);
  EXPECT_EQ(logon->subID, 1);
  const Golden expected = kVersion + kVersion + kVersion + H("04030201") + A16("PASS") + Z(2 * 29) + Z(66) +
                          A16("M1") + Z(2 * 31) + H("6500") + H("00");
  // Checks the expectation itself: 12 bytes of kVersion, 4 of id, three text fields of 66 and 3 at
  // the end make 217. Each text field is 33 UTF-16 units, so PASS is followed by 29 zero units and
  // M1 by 31.
  ASSERT_EQ(expected.size(), 217u);
  EXPECT_EQ(logon->payload, expected.b);

  // Logon success changes nothing; logon finish makes it Logoned.
  CMD_GR_LogonSuccess success;
  ASSERT_TRUE(conn->Write(Packet(1, 100, success)));
  // Without the sync the state would be read before the success message was handled, and the check
  // would pass for the wrong reason.
  Sync(*conn);
  EXPECT_EQ(Room().Status(), EStatus::Logoning);
  CMD_GR_LogonFinish finish;
  ASSERT_TRUE(conn->Write(Packet(1, 102, finish)));
  ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Logoned; }));

  EXPECT_FALSE(Room().Request_CMD_GR_UserStandUp(2, 1, 1));  // not seated yet
  ASSERT_TRUE(Room().Request_CMD_GR_UserSitDown(2, 1, ""));
  EXPECT_EQ(Room().Status(), EStatus::Sitting);
  auto sit = NextPacket(*conn);
  ASSERT_TRUE(sit);
  EXPECT_EQ(sit->mainID, 3);
  EXPECT_EQ(sit->subID, 3);
  // Table and chair take 16 bits each, and the 66-byte text field is sent in full even when there
  // is no text.
  EXPECT_EQ(sit->payload, (H("0200 0100") + Z(66)).b);
  EXPECT_FALSE(Room().Request_CMD_GR_UserStandUp(2, 1, 1));
  EXPECT_FALSE(Room().Request_CMD_GF_GameOption(1));

  // The test sets the seated state by hand; no server message in this test leads to it.
  Room().SetStatus(EStatus::Sitted);
  ASSERT_TRUE(Room().Request_CMD_GF_GameOption(1));
  EXPECT_EQ(Room().Status(), EStatus::Readying);
  auto option = NextPacket(*conn);
  ASSERT_TRUE(option);
  EXPECT_EQ(option->mainID, 100);
  EXPECT_EQ(option->subID, 1);
  EXPECT_EQ(option->payload, (H("01") + kVersion + kVersion).b);

  // Stand-up is sent once seated, in Readying and Playing, and changes no state.
  ASSERT_TRUE(Room().Request_CMD_GR_UserStandUp(2, 1, 1));
  auto stand = NextPacket(*conn);
  ASSERT_TRUE(stand);
  EXPECT_EQ(stand->subID, 4);
  EXPECT_EQ(stand->payload, H("0200 0100 01").b);
  EXPECT_EQ(Room().Status(), EStatus::Readying);
  Room().SetStatus(EStatus::Playing);
  EXPECT_TRUE(Room().Request_CMD_GR_UserStandUp(2, 1, 0));
  // Reads the second stand-up packet: in Playing the request must really go out, not only return
  // true.
  EXPECT_TRUE(NextPacket(*conn));
  EXPECT_EQ(Room().Status(), EStatus::Playing);
}

// A step asked for in the wrong state is refused and nothing goes out.
TEST_F(RoomSocketConnectionTest, StepsInTheWrongStateAreRefusedWithoutSending) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  struct Case {
    EStatus state;
    std::function<bool()> request;
  };
  const std::vector<Case> cases = {
      {EStatus::Connecting, [&] { return Room().Request_CMD_GR_LogonUserID(""); }},
      {EStatus::Logoning, [&] { return Room().Request_CMD_GR_LogonUserID(""); }},
      {EStatus::Playing, [&] { return Room().Request_CMD_GR_LogonUserID(""); }},
      {EStatus::Connected, [&] { return Room().Request_CMD_GR_UserSitDown(0, 0, ""); }},
      {EStatus::Sitted, [&] { return Room().Request_CMD_GR_UserSitDown(0, 0, ""); }},
      {EStatus::Sitting, [&] { return Room().Request_CMD_GR_UserStandUp(0, 0, 1); }},
      {EStatus::Logoned, [&] { return Room().Request_CMD_GR_UserStandUp(0, 0, 1); }},
      {EStatus::Readying, [&] { return Room().Request_CMD_GF_GameOption(1); }},
      {EStatus::Playing, [&] { return Room().Request_CMD_GF_GameOption(1); }},
  };
  for (const auto& c : cases) {
    // The connection stays up throughout and only the state is changed, so each refusal comes from
    // the state alone.
    Room().SetStatus(c.state);
    EXPECT_FALSE(c.request()) << static_cast<int>(c.state);
    // A refused step must leave the state alone, or the step really under way would lose its
    // place.
    EXPECT_EQ(Room().Status(), c.state);
  }
  EXPECT_TRUE(conn->Quiet(std::chrono::milliseconds(50)));
}

TEST_F(RoomSocketConnectionTest, LogonFailureClosesAndTheOldShutIsIgnored) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(Room().Request_CMD_GR_LogonUserID("room"));
  ASSERT_TRUE(NextPacket(*conn));

  // Logon messages with an empty payload are dropped.
  ASSERT_TRUE(conn->Write(ServerPacket(1, 102)));
  ASSERT_TRUE(conn->Write(ServerPacket(1, 101)));
  // The two empty messages were written before the sentinel, so both have been handled and dropped
  // once its echo is back.
  Sync(*conn);
  EXPECT_EQ(Room().Status(), EStatus::Logoning);

  CMD_GR_LogonFailure failure;
  failure.lErrorCode = 3;
  failure.szDescribeString = "refused";
  ASSERT_TRUE(conn->Write(Packet(1, 101, failure)));
  ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::None; }));
  EXPECT_EQ(Room().SocketID(), Common::INVALID_SOCKET_ID);
  EXPECT_TRUE(conn->WaitClosed());
  // The log is cleared after the close, so that a Robot.Clear seen below could only come from the
  // old socket's shut arriving late.
  Calls().clear();
  PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(Room().Status(), EStatus::None);
  EXPECT_FALSE(Saw("Robot.Clear"));  // the shut of the closed socket is not ours any more
}

TEST_F(RoomSocketConnectionTest, PeerCloseGoesBackToNoneAndClearsTheRobots) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  // The robots are cleared once when the link comes up, so the count and not mere presence shows
  // the second clearing at the peer's close.
  EXPECT_EQ(CountOf("Robot.Clear"), 1u);  // the link
  Room().SetStatus(EStatus::Playing);
  conn->Close();
  ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::None; }));
  EXPECT_EQ(CountOf("Robot.Clear"), 2u);
  EXPECT_EQ(Room().SocketID(), Common::INVALID_SOCKET_ID);
}

TEST_F(RoomSocketConnectionTest, FailedLinkKeepsTheIdUntilTheNextConnect) {
  Room().Connect("127.0.0.1", DeadPort());
  const std::uint16_t id = Room().SocketID();
  ASSERT_NE(id, Common::INVALID_SOCKET_ID);
  ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::None; }));
  // A failed link resets the state but not the id, in contrast to a close by the peer or by the
  // manager, after which the id is invalid.
  EXPECT_EQ(Room().SocketID(), id);
  EXPECT_TRUE(Saw("Robot.Clear"));

  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  // The next connect takes a different id, so late events of the failed socket can't be taken for
  // the new one's.
  EXPECT_NE(Room().SocketID(), id);
}

// A reconnect drops the old socket: its shut, one frame later, finds the new state untouched.
TEST_F(RoomSocketConnectionTest, ReconnectIgnoresTheOldSocketsEvents) {
  auto old = ConnectAccepted();
  ASSERT_TRUE(old);
  const std::uint16_t oldID = Room().SocketID();
  // Connects again without a Close in between; the first socket must be dropped by Connect itself.
  auto fresh = ConnectAccepted();
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(old->WaitClosed());
  Room().SetStatus(EStatus::Logoned);
  // A link of the old id, and one of the held id outside Connecting, change nothing.
  Service().PushTCPEvent(std::make_unique<tcp::LinkEvent>(oldID, 0));
  // The id matches here, so only the state check can stop this event. Without it a logged-on room
  // would fall back to Connected.
  Service().PushTCPEvent(std::make_unique<tcp::LinkEvent>(Room().SocketID(), 0));
  // The invalid id is also the value held when there is no socket, so a shut that carries it must
  // not count as the held one while a real socket is open.
  Service().PushTCPEvent(std::make_unique<tcp::ShutEvent>(Common::INVALID_SOCKET_ID, 2));
  PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(Room().Status(), EStatus::Logoned);
  Sync(*fresh);
}

TEST_F(RoomSocketConnectionTest, ConnectWithoutSocketIsNoneAtOnce) {
  // With the network manager cleared, Connect gets no socket and must settle on None at once,
  // since no event would ever arrive to end Connecting.
  NetworkManager::Instance().Clear();
  Room().Connect("127.0.0.1", mServer.Port());
  EXPECT_EQ(Room().SocketID(), Common::INVALID_SOCKET_ID);
  EXPECT_EQ(Room().Status(), EStatus::None);
  EXPECT_FALSE(Room().Request_CMD_C_Fire(CMD_C_Fire{}));
}

TEST_F(RoomSocketConnectionTest, ServerPingIsEchoedByteForByteInAnyState) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  // Echoing the decoded record instead of the received bytes would lose A0B0C0, the part beyond
  // it.
  const Bytes payload = H("0102030405060708 A0B0C0").b;  // trailing bytes go back too
  ASSERT_TRUE(conn->Write(ServerPacket(200, 600, payload)));
  std::optional<Plain> echo;
  ASSERT_TRUE(Pump([&] { return !conn->Quiet(std::chrono::milliseconds(0)); }));
  echo = NextPacket(*conn);
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->mainID, 200);
  EXPECT_EQ(echo->subID, 600);
  EXPECT_EQ(echo->payload, payload);
  EXPECT_EQ(Room().Status(), EStatus::Connected);

  // A ping too short for its record is dropped.
  ASSERT_TRUE(conn->Write(ServerPacket(200, 600, H("0102").b)));
  PumpFor(std::chrono::milliseconds(30));
  EXPECT_TRUE(conn->Quiet(std::chrono::milliseconds(20)));
}

// Also after ten days of uptime, where a single-precision clock would step by about 60 ms.
TEST_F(RoomSocketConnectionTest, ClientPingReportsTheRealTimeItTook) {
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  // Near 864000 seconds, neighbouring float values are 0.0625 apart. 864000.525 would round back
  // to 864000.5 and the 25 ms would be measured as 0, so the send time has to stay a double.
  for (double uptime : {0.5, 10 * 86400.0 + 0.5}) {
    SCOPED_TRACE(uptime);
    Calls().clear();
    // Ticks by the difference, which puts the clock on the wanted uptime whatever the connecting
    // or the previous round has used up.
    engine::Engine::Tick(uptime - engine::Time::realtimeSinceStartup());
    ASSERT_TRUE(Room().Request_SUB_C_PING_CLIENT());
    EXPECT_DOUBLE_EQ(RoomSocketManager::mPingClientSendTime, uptime);
    auto sent = NextPacket(*conn);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mainID, 200);
    EXPECT_EQ(sent->subID, 604);
    EXPECT_TRUE(sent->payload.empty());

    engine::Engine::Tick(0.025);
    ASSERT_TRUE(conn->Write(ServerPacket(200, 604)));
    ASSERT_TRUE(Pump([&] { return Saw("OnPingClientCallback"); }));
    EXPECT_NEAR(mFunctionWnd->mSeconds, 0.025, 1e-6);
  }
}

// --- the step clocks --------------------------------------------------------------------

struct StepCase {
  const char* name;
  EStatus waiting;  // the state the step waits in
};
// GoogleTest finds this by argument-dependent lookup and prints the step's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class RoomStepTimeOutTest : public RoomSocketConnectionTest, public ::testing::WithParamInterface<StepCase> {};

// Each step whose answer never comes ends in None once its own time-out has passed (real time
// only), and the server sees the connection closed.
TEST_P(RoomStepTimeOutTest, AnUnansweredStepEndsInNone) {
  const StepCase& c = GetParam();
  // Used only by the Connecting case, which needs a connect that stays unanswered. It is declared
  // outside the branch so that it lives until the end of the test.
  FullListener full;
  std::optional<Connection> conn;
  if (c.waiting == EStatus::Connecting) {
    ASSERT_NE(full.Port(), 0);
    Room().Connect("127.0.0.1", full.Port());
  } else {
    conn = ConnectAccepted();
    ASSERT_TRUE(conn);
    ASSERT_TRUE(Room().Request_CMD_GR_LogonUserID(""));
    // The steps build on each other: every case but Connecting logs on, the later two also get the
    // logon finish and sit down, and only Readying goes on to the game option. Each stops with its
    // last request unanswered.
    if (c.waiting != EStatus::Logoning) {
      ASSERT_TRUE(conn->Write(Packet(1, 102, CMD_GR_LogonFinish{})));
      ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Logoned; }));
      ASSERT_TRUE(Room().Request_CMD_GR_UserSitDown(1, 2, ""));
      if (c.waiting == EStatus::Readying) {
        Room().SetStatus(EStatus::Sitted);
        ASSERT_TRUE(Room().Request_CMD_GF_GameOption(1));
      }
    }
  }
  ASSERT_EQ(Room().Status(), c.waiting);
  // With the time scale at 0 scaled time stands still, so the time-out can fire only if the step
  // clock runs on real time.
  engine::Time::SetTimeScale(0);
  engine::Engine::Tick(RoomSocketManager::DEFAULT_STEP_TIMEOUT - 0.1);
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Room().Status(), c.waiting);

  // Crosses the limit: the clock now stands 0.1 s past it, after having been 0.1 s short. A single
  // Update must then end the step.
  engine::Engine::Tick(0.2);
  NetworkManager::Instance().Update();
  EXPECT_EQ(Room().Status(), EStatus::None);
  EXPECT_EQ(Room().SocketID(), Common::INVALID_SOCKET_ID);
  // In the Connecting case no server end was ever accepted, so there is nothing to check for
  // closing.
  if (conn) {
    EXPECT_TRUE(conn->WaitClosed());
  }
  // The closed socket's own events may still arrive; they must not move the state away from None.
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(Room().Status(), EStatus::None);
}

INSTANTIATE_TEST_SUITE_P(Steps, RoomStepTimeOutTest,
                         ::testing::Values(StepCase{"Connect", EStatus::Connecting},
                                           StepCase{"Logon", EStatus::Logoning},
                                           StepCase{"SitDown", EStatus::Sitting},
                                           StepCase{"GameOption", EStatus::Readying}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Every answer stops its step's clock; none runs in Sitted, after the game scene or in Playing.
TEST_F(RoomSocketConnectionTest, AnsweredStepsRunNoClock) {
  // Four times the limit, so a clock left running by any of the answers below would surely have
  // fired.
  const double longWait = RoomSocketManager::DEFAULT_STEP_TIMEOUT * 4;
  auto waitLong = [&] {
    engine::Engine::Tick(longWait);
    PumpFor(std::chrono::milliseconds(20));
  };
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  waitLong();
  EXPECT_EQ(Room().Status(), EStatus::Connected);

  ASSERT_TRUE(Room().Request_CMD_GR_LogonUserID(""));
  ASSERT_TRUE(NextPacket(*conn));
  ASSERT_TRUE(conn->Write(Packet(1, 102, CMD_GR_LogonFinish{})));
  ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Logoned; }));
  waitLong();
  EXPECT_EQ(Room().Status(), EStatus::Logoned);

  ASSERT_TRUE(Room().Request_CMD_GR_UserSitDown(1, 2, ""));
  ASSERT_TRUE(NextPacket(*conn));
  // Lets the sit-down clock run to its last second before the answer, so the long wait that
  // follows fails if Sitted doesn't stop it.
  engine::Engine::Tick(RoomSocketManager::DEFAULT_STEP_TIMEOUT - 1);
  Room().SetStatus(EStatus::Sitted);
  waitLong();
  EXPECT_EQ(Room().Status(), EStatus::Sitted);

  ASSERT_TRUE(Room().Request_CMD_GF_GameOption(1));
  ASSERT_TRUE(NextPacket(*conn));
  ASSERT_TRUE(conn->Write(Packet(100, 101, CMD_S_GameScene{})));
  // The game scene stops the clock although the state stays Readying. The clock therefore can't be
  // derived from the state alone.
  ASSERT_TRUE(Pump([&] { return Saw("S_GameScene"); }));
  waitLong();  // the room loads its paths for as long as it needs
  EXPECT_EQ(Room().Status(), EStatus::Readying);
  Room().SetStatus(EStatus::Playing);
  waitLong();
  EXPECT_EQ(Room().Status(), EStatus::Playing);
  Sync(*conn);  // still connected
}

TEST_F(RoomSocketConnectionTest, TheStepTimeOutIsASetting) {
  EXPECT_DOUBLE_EQ(RoomSocketManager::StepTimeout(), 15.0);
  // Values that are not above zero are ignored and the old setting stays. NaN is listed because
  // every ordered comparison with it is false, so a check for zero or less would let it through.
  for (double bad : {0.0, -2.0, std::nan("")}) {
    RoomSocketManager::SetStepTimeout(bad);
    EXPECT_DOUBLE_EQ(RoomSocketManager::StepTimeout(), 15.0) << bad;
  }
  RoomSocketManager::SetStepTimeout(2);
  // A failed link comes first, to show that the setting outlasts a connection that ended and still
  // holds for the logon on the next one.
  Room().Connect("127.0.0.1", DeadPort());
  ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::None; }));
  auto conn = ConnectAccepted();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(Room().Request_CMD_GR_LogonUserID(""));
  // 1.9 s is inside the new limit of 2; the further 0.2 s brings the step to 2.1 s, far below the
  // default of 15, so the end can only come from the setting.
  engine::Engine::Tick(1.9);
  NetworkManager::Instance().Update();
  EXPECT_EQ(Room().Status(), EStatus::Logoning);
  engine::Engine::Tick(0.2);
  NetworkManager::Instance().Update();
  EXPECT_EQ(Room().Status(), EStatus::None);
}

}  // namespace
}  // namespace tcptest
