// The test server behind its fault proxies: the ports a client is given are the proxies',
// the servers behind them still answer, and a dropped answer leaves the server's action done.

#include <gtest/gtest.h>

#include "testserver/TestServerSupport.h"

namespace {

using namespace testservertest;

class TestServerFaultsTest : public ::testing::Test {
 protected:
  void Serve(const std::string& spec) {
    std::string error;
    auto faults = testserver::FaultSpec::Parse(spec, error);
    ASSERT_TRUE(faults) << error;
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = FISH_SOURCE_DIR "/assets/builtin";
    options.faults = faults;
    options.faultLog = [](const std::string&) {};
    ASSERT_TRUE(mServer.Start(options, error)) << error;
    mServer.RunInBackground();
  }
  Reply VisitorLogin(const std::string& device) {
    return Call(mServer.Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  }
  testserver::TestServer mServer;
};

TEST_F(TestServerFaultsTest, TheClientIsGivenTheProxiesPortsAndIsAnsweredThroughThem) {
  Serve("seed=1");
  EXPECT_NE(mServer.HallPort(), mServer.Hall().Port());
  EXPECT_NE(mServer.RoomPort(), mServer.Room().Port());
  const RawReply control = Get(mServer.Port(), testserver::TestServer::PACKAGE_CONTROL_PATH);
  EXPECT_EQ(control.status, 200);
  // The package-control record sends the client back through the web proxy.
  EXPECT_NE(mServer.PackageControlJson().find(mServer.Url(testserver::TestServer::WEB_API_PATH)), std::string::npos);
  const Reply login = VisitorLogin("SOAKDEVICE");
  ASSERT_EQ(login.status, 200);
  ASSERT_EQ(login.errorCode, 0u);
  // The login sends the client to the hall's proxy.
  EXPECT_EQ(login.data["LobbyPort"], mServer.HallPort());
  mServer.Stop();
}

TEST_F(TestServerFaultsTest, ADroppedAnswerLeavesTheServersActionDone) {
  Serve("seed=1,drop=1");
  const RawReply raw = Action(mServer.Port(), 4, {{"Account", "SOAKDROP"}, {"Password", ""}, {"PlatformID", 2},
                                                   {"Origin", 1}});
  EXPECT_FALSE(raw.ok);
  EXPECT_EQ(raw.status, 0);
  // The account was made though its login answer never came back.
  EXPECT_TRUE(mServer.Web().FindAccount("SOAKDROP").has_value());
  mServer.Stop();
}

}  // namespace
