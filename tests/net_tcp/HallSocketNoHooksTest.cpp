// The hall socket without its player-data hooks: no lobby address to connect to, so the connect
// fails and calls back once with None, and nothing is sent.

#include <chrono>
#include <utility>
#include <vector>

#include "net/tcp/HallSocketManager.h"
#include "net_tcp/SocketManagerFixture.h"

namespace tcptest {
namespace {

using EStatus = HallSocketManager::EStatus;

class HallSocketNoHooksTest : public SocketManagerTest {
 protected:
  void SetUp() override {
    SocketManagerTest::SetUp();
    mSaved = std::exchange(HallSocketManager::GetHooks(), {});
  }
  void TearDown() override {
    HallSocketManager::GetHooks() = std::move(mSaved);
    SocketManagerTest::TearDown();
  }
  HallSocketManager::Hooks mSaved;
};

TEST_F(HallSocketNoHooksTest, WithoutTheLobbyAddressTheConnectFailsOnceAndNothingIsSent) {
  ASSERT_TRUE(mSaved.LobbyIP && mSaved.LobbyPort && mSaved.UserID && mSaved.DynamicPass);
  HallSocketManager& hall = HallSocketManager::Instance();
  std::vector<EStatus> seen;
  hall.Connect([&](const GLOBAL::Params&) { seen.push_back(hall.Status()); }, {});
  ASSERT_TRUE(Pump([&] { return !seen.empty(); }));
  PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(seen, std::vector<EStatus>{EStatus::None});
  EXPECT_FALSE(hall.Request_CMD_QueryUserPos());
  EXPECT_FALSE(mServer.Accept(std::chrono::milliseconds(1)).has_value());
}

}  // namespace
}  // namespace tcptest
