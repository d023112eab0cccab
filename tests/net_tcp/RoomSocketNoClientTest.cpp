// The room socket without the room's client installed: every message is still read in order
// and dropped, the requests built from the room answer false, and the waiting indicator stays
// away; once the client is back, the next message reaches the room again.

#include <chrono>
#include <string>
#include <vector>

#include "net/cmd/CMD_GR_LogonUserID.h"
#include "net/tcp/RoomSocketManager.h"
#include "net_tcp/RoomDispatchRows.h"
#include "net_tcp/SocketManagerFixture.h"

namespace tcptest {
namespace {

using EStatus = RoomSocketManager::EStatus;

class RoomSocketNoClientTest : public SocketManagerTest {
 protected:
  RoomSocketManager& Room() { return RoomSocketManager::Instance(); }

  void SetUp() override {
    SocketManagerTest::SetUp();
    mClient = RoomSocketManager::GetClient();
    Room().Connect("127.0.0.1", mServer.Port());
    mConn = AcceptClient();
    ASSERT_TRUE(mConn);
    ASSERT_TRUE(Pump([&] { return Room().Status() == EStatus::Connected; }));
    Calls().clear();
    RoomSocketManager::SetClient(nullptr);
  }
  void TearDown() override {
    RoomSocketManager::SetClient(mClient);
    SocketManagerTest::TearDown();
  }
  void Write(const Row& r) { EXPECT_TRUE(mConn->Write(ServerPacket(r.mainID, r.subID, r.payload))); }

  IRoomSocketClient* mClient = nullptr;
  std::optional<Connection> mConn;
};

TEST_F(RoomSocketNoClientTest, MessagesAreReadAndDroppedUntilTheClientIsBack) {
  ASSERT_NE(mClient, nullptr);  // the wiring installed one when the program loaded
  CMD_SCostExchangeCountChange count;
  count.iCostExchangeCount = 4;
  for (const Row& r : {R<tagUserInfoHead>(3, 100, {}), R<CMD_S_GameScene>(100, 101, {}), Empty(100, 503, {}, {0xFF}),
                       R<CMD_S_Fire>(200, 200, {}), Empty(200, 206, {}), R<CMD_S_LotteryInfoChange>(200, 216, {}),
                       R<CMD_SCostExchangeCountChange>(200, 235, {}, count), R<CMD_S_CommonLogic>(200, 399, {})})
    Write(r);
  PumpFor(std::chrono::milliseconds(60));
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Room().Status(), EStatus::Connected);

  RoomSocketManager::SetClient(mClient);
  Write(R<CMD_S_Fire>(200, 200, {}));
  ASSERT_TRUE(Pump([] { return !Calls().empty(); }));
  EXPECT_EQ(Calls(), std::vector<std::string>{"S_Fire"});
}

TEST_F(RoomSocketNoClientTest, RequestsBuiltFromTheRoomAnswerFalseAndNoWaitingShows) {
  EXPECT_FALSE(Room().Request_CMD_C_LaserGun_HitBomb(0, 5u));
  EXPECT_FALSE(Room().Request_CMD_C_Robot_LaserGun_HitBomb(1, 5u));
  Room().SetStatus(EStatus::Playing);
  bool answered = false;
  Room().Request_CMD_C_CommonLogic(1011, "{}", [&](const GLOBAL::Params&) { answered = true; });
  EXPECT_FALSE(answered);  // sent, and waiting for the room server's answer
  EXPECT_EQ(Room().HttpCallbacks().size(), 1u);
  EXPECT_TRUE(Calls().empty());  // no waiting indicator without the client
}

}  // namespace
}  // namespace tcptest
