// TestServer::ResetWeb: the web API made again from the settings the server started with, as
// the HTTP harness does before every request.

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/web/WebAccountActions.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using testserver::TestServer;

class ResetWebTest : public ServedTree {
 protected:
  // A visitor login, answered on this thread (nothing serves).
  testserver::HttpResponse Login(const std::string& device) {
    testserver::HttpRequest request;
    request.method = "POST";
    request.path = request.target = TestServer::WEB_API_PATH;
    request.body = nlohmann::json{{"ActionId", 4},
                                  {"Data", {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}}}}
                       .dump();
    return mServer->Handle(request);
  }
};

TEST_F(ResetWebTest, ForgetsTheAccountsAndKeepsTheSettingsItStartedWith) {
  mServer = std::make_unique<TestServer>();
  EXPECT_FALSE(mServer->ResetWeb());  // nothing to reset before Start
  TestServer::Options options;
  options.port = 0;
  options.resources = Tree();
  std::string error;
  ASSERT_TRUE(mServer->Start(options, error)) << error;

  ASSERT_EQ(Login("999RESET").status, 200);
  ASSERT_TRUE(mServer->Web().FindAccount("999RESET"));
  ASSERT_TRUE(mServer->ResetWeb());
  EXPECT_FALSE(mServer->Web().FindAccount("999RESET"));

  // The fresh web API makes the account again and still leads to this server's hall.
  const testserver::HttpResponse again = Login("999RESET");
  ASSERT_EQ(again.status, 200);
  std::optional<IWebResponse> envelope = WebParse<IWebResponse>(again.body);
  ASSERT_TRUE(envelope && envelope->Data) << again.body;
  EXPECT_EQ(envelope->ErrorCode, 0u);
  std::optional<WebResponse_LoginData> login = WebParse<WebResponse_LoginData>(*envelope->Data);
  ASSERT_TRUE(login) << again.body;
  EXPECT_EQ(login->LobbyPort, mServer->HallPort());
  EXPECT_TRUE(mServer->Web().FindAccount("999RESET"));
}

}  // namespace
}  // namespace testservertest
