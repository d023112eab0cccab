// The hall connect's clock: a connect that never gets its link event ends as a failed link
// once its time-out has passed on the real clock, with the callback run once; a connect that
// links, or one closed before, runs no clock.

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "net/tcp/HallSocketManager.h"
#include "net_tcp/FullListener.h"
#include "net_tcp/SocketManagerFixture.h"

namespace tcptest {
namespace {

using EStatus = HallSocketManager::EStatus;
using tcp::Common;

class HallConnectTimeoutTest : public SocketManagerTest {
 protected:
  HallSocketManager& Hall() { return HallSocketManager::Instance(); }
  void Connect() {
    Hall().Connect(
        [this](const GLOBAL::Params& p) {
          mSeen.push_back(Hall().Status());
          mTags.push_back(p.empty() ? -1 : std::any_cast<int>(p[0]));
        },
        GLOBAL::Params{std::any(5)});
  }
  // Game time stands still: only the unscaled clock moves.
  void Wait(double seconds) {
    engine::Engine::Tick(seconds);
    NetworkManager::Instance().Update();
  }

  std::vector<EStatus> mSeen;
  std::vector<int> mTags;
};

TEST_F(HallConnectTimeoutTest, AConnectWithoutALinkEventEndsInNoneAfterItsTimeOut) {
  FullListener full;
  ASSERT_NE(full.Port(), 0);
  PlayerDataGLOBAL::mLobbyPort = full.Port();
  engine::Time::SetTimeScale(0);
  Connect();
  Wait(HallSocketManager::DEFAULT_CONNECT_TIMEOUT - 0.1);
  EXPECT_EQ(Hall().Status(), EStatus::Connecting);
  EXPECT_TRUE(mSeen.empty());

  Wait(0.2);
  EXPECT_EQ(Hall().Status(), EStatus::None);
  EXPECT_EQ(Hall().SocketID(), Common::INVALID_SOCKET_ID);
  EXPECT_EQ(mSeen, std::vector<EStatus>{EStatus::None});
  EXPECT_EQ(mTags, std::vector<int>{5});
  Wait(HallSocketManager::DEFAULT_CONNECT_TIMEOUT * 2);
  PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(mSeen.size(), 1u);
}

TEST_F(HallConnectTimeoutTest, ALinkedOrClosedConnectRunsNoClock) {
  Connect();
  auto conn = AcceptClient();
  ASSERT_TRUE(conn);
  ASSERT_TRUE(Pump([&] { return Hall().Status() == EStatus::Connected; }));
  Wait(HallSocketManager::DEFAULT_CONNECT_TIMEOUT * 2);
  EXPECT_EQ(Hall().Status(), EStatus::Connected);
  EXPECT_EQ(mSeen, std::vector<EStatus>{EStatus::Connected});

  // Closed while connecting, then connected anew: the first connect's clock is gone.
  FullListener full;
  ASSERT_NE(full.Port(), 0);
  PlayerDataGLOBAL::mLobbyPort = full.Port();
  mSeen.clear();
  Connect();
  Wait(HallSocketManager::DEFAULT_CONNECT_TIMEOUT - 1);
  Hall().Close();
  Wait(HallSocketManager::DEFAULT_CONNECT_TIMEOUT * 2);
  EXPECT_EQ(Hall().Status(), EStatus::None);
  EXPECT_TRUE(mSeen.empty());  // a closed connect's callback is forgotten
}

TEST_F(HallConnectTimeoutTest, TheConnectTimeOutIsASetting) {
  EXPECT_DOUBLE_EQ(HallSocketManager::ConnectTimeout(), 15.0);
  for (double bad : {0.0, -1.0, std::nan("")}) {
    HallSocketManager::SetConnectTimeout(bad);
    EXPECT_DOUBLE_EQ(HallSocketManager::ConnectTimeout(), 15.0) << bad;
  }
  HallSocketManager::SetConnectTimeout(2);
  FullListener full;
  ASSERT_NE(full.Port(), 0);
  PlayerDataGLOBAL::mLobbyPort = full.Port();
  Connect();
  Wait(1.9);
  EXPECT_EQ(Hall().Status(), EStatus::Connecting);
  Wait(0.2);
  EXPECT_EQ(Hall().Status(), EStatus::None);
  EXPECT_EQ(mSeen, std::vector<EStatus>{EStatus::None});
}

}  // namespace
}  // namespace tcptest
