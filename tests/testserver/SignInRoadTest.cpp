// The monthly sign-in end to end against the test server, in-process on ephemeral ports: a
// player registered nine days ago opens sign-in by the lobby's button, signs today's cell, and
// the server's account and the client's copy agree on the signed day and its reward.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "lobby/MainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/EngineTest.h"
#include "tasks/SinInWnd.h"
#include "tasks/SinInWndController.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LocalServerClientTest.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

constexpr const char* kSignInBtn = "MainWnd/CenterLeft/AniMove/MoveObj/SigninBtn";
// In milliseconds, like the server timestamp it is subtracted from.
constexpr std::int64_t kDay = 86400000;

class SignInRoadTest : public LocalServerClientTest {
 protected:
  SignInRoadTest() : LocalServerClientTest("fishsigninroad") {}

  // Brings the client from a cold start to an idle lobby. The order matters: the LobbyShown probe
  // is installed before the client can reach the lobby, so its first showing is counted, and the
  // address of the test server is set before the frames that go on to use it.
  void ToLobby() {
    PrepareClient(mRoot, fs::path(FISH_BINARY_DIR) / "builtin", "999SIGNINROAD");
    mMain = &CreateEntryObjects();
    engine::Engine::Tick(1.0 / 60);
    mLobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
    // Either a confirmation or the quick login may come up first; the confirmation is clicked away
    // only when it is there.
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (Shows(kSure)) {
      ASSERT_TRUE(ClickWhenShown(kSure));
    }
    ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return mLobby->mShown > 0; })) << widgets::DumpTree();
    Settle();
    CloseDayFirstEntryWindows();
  }
  // Runs client frames on this thread until the condition holds. The condition is tested before
  // the first frame, so one that is already true costs no tick. The limit is 20 seconds of real
  // time, however much game time has passed, and the short sleep gives the server and the sockets
  // time to work.
  bool RunUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Sixty frames, one second of game time, for animations and late answers that have no condition
  // to wait on.
  void Settle() {
    for (int i = 0; i < 60; ++i) {
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool ClickWhenShown(const std::string& path) {
    // The click is part of the condition, so a click that fails is tried again on the next frame,
    // and a successful one ends the loop and happens once.
    return RunUntil([&] { return Shows(path) && widgets::Click(path); });
  }

  SceneMain* mMain = nullptr;
  LobbyShown* mLobby = nullptr;
};

TEST_F(SignInRoadTest, TodaysCellIsSignedFromTheLobbysSignInButton) {
  ToLobby();
  ASSERT_TRUE(PlayerDataGLOBAL::mPlayerData);
  // The sign-in rules of the tables the client loaded from the server's bundle.
  mServer.SnapshotSignInRules();
  // An account registered nine days ago, on the server and in the client's copy alike.
  const std::int64_t registered = SceneMain::Instance()->ServerTimeStamp() - 9 * kDay;
  // Client and server hold separate copies of the player. Both get the same time, since each side
  // works from its own copy.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lRegisterTime = registered;
  ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [&](testserver::WebApi::Account& a) {
    a.player.mRoleBaseData.lRegisterTime = registered;
  }));
  // Past the first week the lobby button leads to the monthly window; on day one the same button
  // opens the seven-day one.
  ASSERT_GE(SinInWndController::CurDayNum(), 9);
  const int today = SinInWndController::CurDay();
  const int id = SinInWndController::MonthDaySignID(today);
  // On the 14th, for example, the id must be 114.
  ASSERT_EQ(id, 100 + today) << "the shipped table has a row for every day of the month";
  // Read before the click, because a new account may already own gold.
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);

  ASSERT_TRUE(ClickWhenShown(kSignInBtn)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Shows("SinInWnd"); })) << widgets::DumpTree();
  // The grid's first cell is plain "Item" and later ones carry a number starting at 1, so day 14
  // is "Item13".
  const std::string cell = "SinInWnd/AniMove/Days/ScrollViewObj/ScrollView/Grid/Item" +
                           (today == 1 ? std::string() : std::to_string(today - 1));
  ASSERT_TRUE(ClickWhenShown(cell)) << widgets::DumpTree();
  // Waits for the client's own copy to list the day, which happens some frames after the click.
  ASSERT_TRUE(RunUntil([&] {
    const auto& signedIDs = PlayerDataGLOBAL::mPlayerData->mRoleMonthSignIn.iDaySignedIDs;
    return std::find(signedIDs.begin(), signedIDs.end(), id) != signedIDs.end();
  })) << widgets::DumpTree();
  Settle();
  // The same amount is expected whatever day of the month the test runs on.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 2000);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mTaskData.lDaySignin, 1);
  auto account = mServer.Web().FindAccount(GLOBAL::GetMachineID());
  ASSERT_TRUE(account);
  EXPECT_EQ(account->player.mRoleMonthSignIn.iDaySignedIDs, std::vector<std::int32_t>({id}));
  EXPECT_EQ(account->player.mTaskData.lDaySignin, 1);
  const auto& items = account->player.mRoleItemPackage.drDatas;
  // Checked first, so that a missing gold entry fails the test instead of making at() throw.
  ASSERT_TRUE(items.count(1));
  EXPECT_EQ(items.at(1).lItemCount, gold + 2000);
  // The cell now shows as signed, and the lobby's red point has gone out.
  SinInWnd::DayReward* shown = SinInWnd::Instance().mDayRewards[static_cast<std::size_t>(today - 1)].get();
  // Active in the hierarchy means the flag's parents are active too, not only the flag itself.
  EXPECT_TRUE(shown->mSignedFlag.Get()->GetActiveInHierarchy());
  EXPECT_FALSE(SinInWndController::Instance().CheckRedPoint());
  // Goes through the logged requests of the whole run, login included, so a refusal that the
  // windows did not show still fails the test.
  for (const auto& r : mServer.Web().Log()) EXPECT_EQ(r.errorCode, 0u) << r.actionId << " " << r.data.dump();
}

}  // namespace
}  // namespace testservertest
