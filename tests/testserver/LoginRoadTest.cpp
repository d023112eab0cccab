// The client's whole road against the test server, in-process on ephemeral ports and the real
// clock: start-up, update, the language window, visitor login, Playing and the end of the
// enter-game sync in the lobby; a second run on the same folder downloads nothing. A token
// revoked during the sync ends the session through the kick-out box; a login reply that
// says the player still sits in a room brings KickOutRoom on the hall and the retried login.

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Base_GameSDKProvider.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "popups/SysMessageWnd.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "lobby/MainWndController.h"
#include "player/LoginWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/QX_WebView.h"
#include "support/EngineTest.h"
#include "testserver/TestServer.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LocalServerClientTest.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using ::testing::ElementsAre;
using testserver::TestServer;

constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";

class LoginRoadTest : public LocalServerClientTest {
 protected:
  LoginRoadTest() : LocalServerClientTest("fishloginroad") {}
  void EditServerOptions(TestServer::Options& options) override {
    options.log = [this](const std::string& line) {
      std::lock_guard<std::mutex> lock(mLogMutex);
      mServerLog.push_back(line);
    };
  }

  // The program's start: the toolkit, the data folder, the entry object and its scene
  // objects; after its first frame it is pointed at this server.
  void StartClient() {
    PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999ROADDEVICE");
    mLobby = &MainWndController::Install<LobbyShown>();
    mMain = &CreateEntryObjects();
    Frames(1);
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
  }
  // The program's end: what the preferences hold is kept, everything else goes.
  void StopClient() {
    engine::Engine::SendApplicationQuit();
    engine::PlayerPrefs::Save();
    ResetEverything();
    mMain = nullptr;
    mLobby = nullptr;
  }

  // Frames on the real clock until pred holds, bounded by 20 s.
  bool RunUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool Status(EGameStatus status) {
    return RunUntil([&] { return mMain && mMain->GameStatus() == status; });
  }
  bool ClickWhenShown(const std::string& path) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); });
  }
  // Up to the login screen: the language window's "SureBtn" when it shows.
  void ToLoginScreen(bool languageExpected) {
    ASSERT_TRUE(Status(EGameStatus::Login))
        << "update state " << static_cast<int>(ZR_VersionManager::Instance().mStatus);
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    Frames(30);
    EXPECT_EQ(Shows(kSure), languageExpected) << widgets::DumpTree();
    if (Shows(kSure)) {
      ASSERT_TRUE(widgets::Click(kSure));
    }
  }

  // Bundles served (the list itself not counted).
  int Downloads() {
    std::lock_guard<std::mutex> lock(mLogMutex);
    int n = 0;
    for (const std::string& line : mServerLog)
      n += line.rfind("GET /resources/", 0) == 0 && line.find(" 200 ") != std::string::npos &&
           line.find("Updata.ver") == std::string::npos;
    return n;
  }
  std::vector<int> Actions() {
    std::vector<int> out;
    for (const auto& r : mServer.Web().Log()) out.push_back(r.actionId);
    return out;
  }

  SceneMain* mMain = nullptr;
  LobbyShown* mLobby = nullptr;
  std::mutex mLogMutex;
  std::vector<std::string> mServerLog;
};

TEST_F(LoginRoadTest, AFreshClientReachesTheLobbyAndTheSecondRunDownloadsNothing) {
  StartClient();
  ToLoginScreen(true);
  const int firstDownloads = Downloads();
  EXPECT_GT(firstDownloads, 0);
  ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
  ASSERT_TRUE(Status(EGameStatus::Playing));
  ASSERT_TRUE(RunUntil([&] { return mLobby->mShown > 0; })) << widgets::DumpTree();

  // The player's record is the server's account.
  auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
  ASSERT_TRUE(account);
  ASSERT_TRUE(PlayerDataGLOBAL::mPlayerData);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mUserID, account->player.mUserID);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mFreshDayTime, account->player.mFreshDayTime);
  EXPECT_EQ(PlayerDataGLOBAL::mToken, account->token);
  // The login, then the sync's requests in their order.
  EXPECT_THAT(Actions(), ElementsAre(4, 11, 11, 22, 25, 39, 41, 42, 68, 75, 77));
  const auto log = mServer.Web().Log();
  EXPECT_EQ(log[0].data["Account"], GLOBAL::GetMachineID());
  EXPECT_EQ(log[0].data["Password"], "");
  EXPECT_EQ(log[1].data["EmailType"], 1);
  EXPECT_EQ(log[2].data["EmailType"], 2);
  EXPECT_EQ(log[5].data["ConfigID"], 1);
  for (const auto& r : log) EXPECT_EQ(r.status, 200) << r.actionId;
  StopClient();

  // The same folder again: nothing to download, the language already chosen.
  StartClient();
  ToLoginScreen(false);
  EXPECT_EQ(Downloads(), firstDownloads);
  ASSERT_TRUE(ClickWhenShown(kQuick));
  ASSERT_TRUE(RunUntil([&] { return mLobby->mShown > 0; }));
  EXPECT_EQ(mServer.Web().AccountCount(), 1u);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mUserID, account->player.mUserID);
}

TEST_F(LoginRoadTest, ATokenRevokedDuringTheSyncEndsInTheKickOutBoxThenTheLoginWindow) {
  mServer.Web().RevokeTokensOn(static_cast<int>(EActionID::GetMallGoodsInfo));
  StartClient();
  ToLoginScreen(true);
  ASSERT_TRUE(ClickWhenShown(kQuick));
  ASSERT_TRUE(Status(EGameStatus::Playing));
  ASSERT_TRUE(RunUntil([] { return Shows(kBoxOk); })) << widgets::DumpTree();
  const auto log = mServer.Web().Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().actionId, 25);
  EXPECT_EQ(log.back().status, 401);
  EXPECT_EQ(mLobby->mShown, 0);
  ASSERT_TRUE(widgets::Click(kBoxOk));
  ASSERT_TRUE(Status(EGameStatus::Login));
  EXPECT_TRUE(RunUntil([] { return Shows(kQuick); })) << widgets::DumpTree();
  // Logging in again opens the road.
  ASSERT_TRUE(ClickWhenShown(kQuick));
  EXPECT_TRUE(RunUntil([&] { return mLobby->mShown > 0; }));
}

TEST_F(LoginRoadTest, AnInRoomLoginReplyBringsKickOutRoomOnTheHallAndTheRetriedLogin) {
  mServer.Web().SetInRoomReplies(1);
  StartClient();
  ToLoginScreen(true);
  ASSERT_TRUE(ClickWhenShown(kQuick));
  // The client may ask first whether to end the other seat.
  ASSERT_TRUE(RunUntil([&] {
    if (Shows(kBoxOk)) widgets::Click(kBoxOk);
    return mLobby->mShown > 0;
  })) << widgets::DumpTree();
  const auto packets = mServer.Hall().Packets();
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].mainID, 300);
  EXPECT_EQ(packets[0].subID, 103);
  auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
  ASSERT_TRUE(account);
  ASSERT_GE(packets[0].payload.size(), 4u);
  const std::uint32_t user = packets[0].payload[0] | (packets[0].payload[1] << 8) |
                             (packets[0].payload[2] << 16) |
                             (static_cast<std::uint32_t>(packets[0].payload[3]) << 24);
  EXPECT_EQ(user, account->player.mUserID);
  EXPECT_EQ(mServer.Hall().Validated(), 1);
  const std::vector<int> actions = Actions();
  ASSERT_GE(actions.size(), 2u);
  EXPECT_EQ(actions[0], 4);
  EXPECT_EQ(actions[1], 4);
}

}  // namespace
}  // namespace testservertest
