// A new account on a test server that leaves the novice tutorial ahead: after the visitor login
// and the enter-game sync the client plays the offline tutorial table, its shots charged on the
// client and nothing sent to a room server.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/SceneMain.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/NoviceGuideRoom.h"
#include "room/RoomPlayPhase.h"
#include "support/EngineTest.h"
#include "tasks/NoviceGuideManager.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LocalServerClientTest.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

class TutorialRoadTest : public LocalServerClientTest {
 protected:
  TutorialRoadTest() : LocalServerClientTest("fishtutorialroad") {}
  void EditServerOptions(TestServer::Options& options) override {
    options.web.noviceGuide = true;
  }
  bool RunUntil(const std::function<bool()>& pred, int seconds = 20, double dt = 1.0 / 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The visitor login of a new device, up to the running tutorial.
  void LoginToTutorial(SceneMain& main) {
    Frames(1);
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
    ASSERT_TRUE(RunUntil([&] { return main.GameStatus() == EGameStatus::Login; }));
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (Shows(kSure)) {
      ASSERT_TRUE(RunUntil([] { return widgets::Click(kSure); }));
    }
    ASSERT_TRUE(RunUntil([] { return Shows(kQuick) && widgets::Click(kQuick); })) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return NoviceGuideManager::Instance().mStatu == 2; })) << widgets::DumpTree();
  }

};

TEST_F(TutorialRoadTest, ANewAccountLandsInTheTutorialRoomAndShootsOffline) {
  PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999TUTORIALDEVICE");
  LobbyShown& lobby = MainWndController::Install<LobbyShown>();
  SceneMain& main = CreateEntryObjects();
  LoginToTutorial(main);
  if (HasFatalFailure()) return;
  NoviceGuideManager& tutorial = NoviceGuideManager::Instance();
  EXPECT_EQ(main.GameStatus(), EGameStatus::Playing);
  EXPECT_EQ(lobby.mShown, 0);
  ASSERT_TRUE(PlayerDataGLOBAL::mPlayerData);
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag));

  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  NoviceGuideRoom& room = NoviceGuideRoom::Instance();
  EXPECT_EQ(phase.mCurrentRoom, &room);
  EXPECT_EQ(phase.mGroundID, 0);
  RoomPlayer& me = *room.mPlayers[0];
  EXPECT_EQ(me.mChair, 0);
  EXPECT_EQ(me.mCurFishCoin, 1000);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(11), 1);

  // The first wave of fish swims; two shots are charged on the seat.
  ASSERT_TRUE(RunUntil([&] { return tutorial.mFishID > 0; }));
  tutorial.Fire(true);
  tutorial.Fire(true);
  EXPECT_EQ(tutorial.mBulletID, 3u);
  EXPECT_LT(me.mShowingScore, 1000);
  EXPECT_EQ(me.mBulletCacheScore + me.mShowingScore, me.mCurFishCoin);
  for (int i = 0; i < 30; ++i) Frames(1);
  // Nothing reached a room server: no room connection, no seat held, no room account.
  EXPECT_EQ(RoomSocketManager::Instance().Status(), RoomSocketManager::EStatus::None);
  EXPECT_FALSE(mServer.Room().HeldSeat(PlayerDataGLOBAL::UserID()));
  EXPECT_FALSE(mServer.Room().Account(PlayerDataGLOBAL::UserID()));
}

TEST_F(TutorialRoadTest, TheUntouchedGuideWalksToItsEndAndLandsInClassicGroundOne) {
  PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999TUTORIALWALK");
  SceneMain& main = CreateEntryObjects();
  LoginToTutorial(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Shows("NoviceGuideWnd")) << widgets::DumpTree();

  // Nobody touches the screen: the guide reaches its last step on its own and reports once.
  ASSERT_TRUE(RunUntil([] { return Shows("NoviceGuideWnd/Step6"); }, 60, 0.1)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] {
    return PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag);
  }));
  int reports = 0;
  for (const auto& r : mServer.Web().Log()) reports += r.actionId == 1018 && r.errorCode == 0;
  EXPECT_EQ(reports, 1);

  ASSERT_TRUE(RunUntil([] { return widgets::Click("NoviceGuideWnd/Step6/AniMove/NextBtn"); }));
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  ASSERT_TRUE(RunUntil([&] { return phase.mGroundID == 1 && phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; },
                       40))
      << widgets::DumpTree();
  EXPECT_NE(phase.mCurrentRoom, &NoviceGuideRoom::Instance());
  EXPECT_EQ(NoviceGuideManager::Instance().mStatu, 0);
  EXPECT_FALSE(Shows("NoviceGuideWnd"));
  EXPECT_EQ(main.GameStatus(), EGameStatus::Playing);
}

}  // namespace
}  // namespace testservertest
