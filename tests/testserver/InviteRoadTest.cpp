// Invitation codes on the test server: the package-control record's type, the invited check
// per account and the accepted codes; and a new player's whole road through the code window
// into the lobby, in-process on ephemeral ports and the real clock.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "engine/Engine.h"
#include "lobby/MainWndController.h"
#include "support/EngineTest.h"
#include "tasks/InvitCodeInputWnd.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LocalServerClientTest.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;

// Checks invitation codes at two levels against a TestServer whose options name one accepted code.
// The API tests send the check and the code as plain web calls with a login token, and compare the
// replies per account. The road test drives the real client by engine ticks and clicks: the
// package-control record sets the invite type, the login stops at the code window, a refused code
// leaves it there and the good one leads to Playing and the lobby. Server and client share the
// process, so the test can read the server's request log and account directly.
constexpr int kLogin = 4, kCheckIsInvited = 36, kBlindInvitCode = 37;
// The leading zeros matter: a code is text, and "12345" must not pass for it.
constexpr const char* kGoodCode = "00012345";

// Both fixtures build on these options, so the API tests and the client road meet the same invite
// type and the same single code.
TestServer::Options InviteOptions(const fs::path& resources) {
  TestServer::Options options;
  options.port = 0;
  options.resources = resources;
  options.inviteType = 1;
  options.web.inviteCodes = {kGoodCode};
  return options;
}

class InviteApiTest : public ServedTree {
 protected:
  void ServeInvites() {
    mServer = std::make_unique<TestServer>();
    std::string error;
    ASSERT_TRUE(mServer->Start(InviteOptions(Tree()), error)) << error;
    mServer->RunInBackground();
  }
  // Returns an empty string when the reply holds no object or no token, so callers assert on it
  // before use.
  std::string Login(const std::string& device) {
    Reply r = Call(Port(), kLogin, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    return r.data.is_object() ? r.data.value("Token", std::string()) : std::string();
  }
};

TEST_F(InviteApiTest, ThePackageControlRecordCarriesTheConfiguredType) {
  Serve();
  EXPECT_EQ(json::parse(mServer->PackageControlJson())["mPackageControlInfo"]["Default"]["InviteType"], 0);
  // The first server is gone before the second starts, so the second reading can come only from
  // the new options.
  mServer.reset();
  ServeInvites();
  EXPECT_EQ(json::parse(mServer->PackageControlJson())["mPackageControlInfo"]["Default"]["InviteType"], 1);
}

TEST_F(InviteApiTest, OnlyAConfiguredCodeInvitesTheAccountThatSentIt) {
  ServeInvites();
  const std::string token = Login("999DEVICE");
  const std::string other = Login("888OTHER");
  ASSERT_FALSE(token.empty());
  Reply check = Call(Port(), kCheckIsInvited, {{"CodeType", 1}}, token);
  ASSERT_EQ(check.errorCode, 0u);
  EXPECT_EQ(check.data, (json{{"IsInvited", false}, {"CodeType", 1}}));
  // A missing token fails at the HTTP level with 401, while a refused code below keeps status 200
  // and reports through errorCode.
  EXPECT_EQ(Call(Port(), kCheckIsInvited, {{"CodeType", 1}}).status, 401) << "the token is needed";

  // An unlisted code of the right length, the good code without its zeros, an empty one, and the
  // good code short of its last digit.
  for (const char* bad : {"12345678", "12345", "", "0001234"}) {
    SCOPED_TRACE(bad);
    Reply refused = Call(Port(), kBlindInvitCode, {{"CodeType", 1}, {"InviteCode", bad}}, token);
    EXPECT_EQ(refused.status, 200);
    EXPECT_NE(refused.errorCode, 0u);
  }
  // Four refusals must leave the account as it was, or the acceptance below would prove nothing.
  EXPECT_EQ(Call(Port(), kCheckIsInvited, {{"CodeType", 1}}, token).data["IsInvited"], false);

  Reply accepted = Call(Port(), kBlindInvitCode, {{"CodeType", 1}, {"InviteCode", kGoodCode}}, token);
  ASSERT_EQ(accepted.errorCode, 0u);
  EXPECT_EQ(accepted.data, (json{{"InviteCode", kGoodCode}, {"CodeType", 1}}));
  EXPECT_EQ(Call(Port(), kCheckIsInvited, {{"CodeType", 1}}, token).data["IsInvited"], true);
  EXPECT_EQ(Call(Port(), kCheckIsInvited, {{"CodeType", 1}}, other).data["IsInvited"], false);
  // The invitation is the account's: it outlasts the login.
  const std::string again = Login("999DEVICE");
  EXPECT_EQ(Call(Port(), kCheckIsInvited, {{"CodeType", 1}}, again).data["IsInvited"], true);
}

constexpr const char* kCode = "InvitCodeInputWnd/AniObj/CodeInput";
constexpr const char* kNext = "InvitCodeInputWnd/AniObj/NextBtn/NextBtn";

class InviteRoadTest : public LocalServerClientTest {
 protected:
  InviteRoadTest() : LocalServerClientTest("fishinviteroad") {}
  // Replaces the whole options object, so whatever the fixture had set in it before is dropped.
  void EditServerOptions(TestServer::Options& options) override {
    options = InviteOptions(fs::path(FISH_BINARY_DIR) / "resources");
  }
  // Tests the predicate before the first tick, so a condition that already holds costs no frame.
  // Each pass advances the engine by 1/60 s but sleeps about 1 ms, while the 20 second limit is
  // real time. A predicate that clicks is retried every pass until the click succeeds.
  bool RunUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Counts logged requests of one action by outcome. After one refused and one accepted code,
  // Answered(37, false) and Answered(37, true) are both 1.
  int Answered(int action, bool ok) {
    int n = 0;
    for (const auto& r : mServer.Web().Log()) n += r.actionId == action && (r.errorCode == 0) == ok;
    return n;
  }
  // Types the code into the window's input and presses Next.
  void Enter(const std::string& code) {
    // A failed assertion in here leaves Enter alone, not the calling test, which then runs on to
    // its own next check.
    ASSERT_TRUE(RunUntil([] { return Shows(kCode) && widgets::Click(kCode); })) << widgets::DumpTree();
    engine::GameObject* go = widgets::FindUIObject(kCode);
    ASSERT_NE(go, nullptr);
    widgets::UIInput* input = go->GetComponent<widgets::UIInput>();
    ASSERT_NE(input, nullptr);
    input->Insert(code);
    ASSERT_TRUE(RunUntil([] { return widgets::Click(kNext); })) << widgets::DumpTree();
  }

};

TEST_F(InviteRoadTest, ANewPlayerTypesARefusedThenAGoodCodeAndReachesTheLobby) {
  PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999INVITEDEVICE");
  LobbyShown& lobby = MainWndController::Install<LobbyShown>();
  SceneMain& main = CreateEntryObjects();
  Frames(1);
  GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);

  ASSERT_TRUE(RunUntil([&] { return main.GameStatus() == EGameStatus::Login; }))
      << "update state " << static_cast<int>(ZR_VersionManager::Instance().mStatus);
  // The value travelled from the server's options through the package-control record into the
  // client.
  EXPECT_EQ(GLOBAL::InviteCodeType, 1);
  // Either window may come first. The kSure one is clicked away if present, and the login then
  // goes on through kQuick.
  ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
  if (Shows(kSure)) {
    ASSERT_TRUE(RunUntil([] { return widgets::Click(kSure); }));
  }
  ASSERT_TRUE(RunUntil([] { return Shows(kQuick) && widgets::Click(kQuick); })) << widgets::DumpTree();

  // A new account is not invited: the code window opens, and the login stays short of Playing.
  ASSERT_TRUE(RunUntil([] { return Shows("InvitCodeInputWnd"); })) << widgets::DumpTree();
  EXPECT_EQ(Answered(kCheckIsInvited, true), 1);
  EXPECT_EQ(main.GameStatus(), EGameStatus::Login);

  Enter("87654321");
  // Waits for the server's refusal before looking for the tip, so a request that was never sent
  // fails apart from a tip that was never shown.
  ASSERT_TRUE(RunUntil([&] { return Answered(kBlindInvitCode, false) == 1; }));
  ASSERT_TRUE(RunUntil([] { return Shows("SystemTipsWnd"); })) << widgets::DumpTree();
  EXPECT_TRUE(Shows("InvitCodeInputWnd"));
  EXPECT_EQ(main.GameStatus(), EGameStatus::Login);

  Enter(kGoodCode);
  ASSERT_TRUE(RunUntil([&] { return main.GameStatus() == EGameStatus::Playing; })) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return lobby.mShown > 0; })) << widgets::DumpTree();
  EXPECT_FALSE(Shows("InvitCodeInputWnd")) << "the enter-game sync hides it";
  // Exactly one accepted request: the good code was not sent twice.
  EXPECT_EQ(Answered(kBlindInvitCode, true), 1);
  EXPECT_TRUE(mServer.Web().FindAccount("999INVITEDEVICE")->invited);
}

}  // namespace
}  // namespace testservertest
