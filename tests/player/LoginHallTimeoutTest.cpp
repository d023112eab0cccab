// The login's forced kick-out against a lobby address that never completes the connect: the
// hall connect's clock ends the wait, and the login ends with tip 2303 and its buttons alive.

#include <gtest/gtest.h>

#include "popups/WaitingWndController.h"
#include "net/tcp/HallSocketManager.h"
#include "net_tcp/FullListener.h"
#include "player/LoginFlowKit.h"

namespace loginflow {
namespace {

constexpr const char* QUICK = "BasePanel/QuickLoginBtn/QuickLoginBtn";

class LoginHallTimeoutTest : public LoginFlowTest {
 protected:
  ELoginStatus Status() const { return LoginWndController::mLoginStatu; }
};

TEST_F(LoginHallTimeoutTest, AKickOutWhoseHallConnectNeverLinksEndsWithTip2303) {
  tcptest::FullListener full;
  ASSERT_NE(full.Port(), 0);
  HallSocketManager::SetConnectTimeout(2);
  json data = json::parse(LoginData(true));
  data["LobbyPort"] = full.Port();
  mWeb.Reply(kLogin, 0, data.dump());
  OpenLogin();
  ASSERT_TRUE(Click(QUICK));
  ASSERT_TRUE(RunUntil(
      [] { return HallSocketManager::Instance().Status() == HallSocketManager::EStatus::Connecting; }));
  RunFrames(60);  // one second: still connecting, behind the cover
  EXPECT_EQ(HallSocketManager::Instance().Status(), HallSocketManager::EStatus::Connecting);
  EXPECT_EQ(Status(), ELoginStatus::Logining);

  ASSERT_TRUE(RunUntil([&] { return Status() == ELoginStatus::None; }));
  EXPECT_EQ(Tip(), "T2303");
  EXPECT_EQ(HallSocketManager::Instance().Status(), HallSocketManager::EStatus::None);
  EXPECT_EQ(Requests(kLogin).size(), 1u);
  // The cover goes (it fades out).
  EXPECT_TRUE(RunUntil([] { return !WaitingWndController::Instance().IsShow(); }));
}

}  // namespace
}  // namespace loginflow
