// The mysterious box and turntable at a table of the test server, in-process on ephemeral
// ports: the room server awards the play to the client's seat, the client's window sends its
// start and hits, and the server's answers and end drive the window to its close.

// Asio first, as in the server's own files.
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "foundation/GLOBAL.h"
#include "lobby/MainWndController.h"
#include "minigames/MysteriousBoxWnd.h"
#include "minigames/MysteriousturntableWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "support/EngineTest.h"
#include "testserver/ClientRoadKit.h"
#include "testserver/LocalServerClientTest.h"
#include "testserver/TestServerSupport.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace testservertest {
namespace {

using testserver::TestServer;

constexpr int kClassicGround = 1;

class AwardPlayRoadTest : public LocalServerClientTest {
 protected:
  AwardPlayRoadTest() : LocalServerClientTest("fishawardplayroad") {}
  void EditServerOptions(TestServer::Options& options) override {
    options.room.table.seed = 7;
    options.room.table.birthEveryMs = 0;
    options.room.tick = std::chrono::milliseconds(0);
    mClock = std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::system_clock::now().time_since_epoch())
                 .count();
    options.room.clock = [this] { return mClock.load(); };
  }

  bool RunUntil(const std::function<bool()>& pred, double dt = 1.0 / 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool ClickWhenShown(const std::string& path) {
    return RunUntil([&] { return Shows(path) && widgets::Click(path); });
  }
  // The server's clock on by ms, its tables advanced on its thread.
  void Advance(std::int64_t ms) {
    mClock += ms;
    std::atomic<bool> done{false};
    asio::post(mServer.Io(), [&] {
      mServer.Room().Advance();
      done = true;
    });
    for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A visitor at a classic table, in the server's first chair.
  void ToTable() {
    PrepareClient(mRoot, std::filesystem::path(FISH_BINARY_DIR) / "builtin", "999AWARDPLAYDEVICE");
    CreateEntryObjects();
    Frames(1);
    mLobby = &MainWndController::Install<LobbyShown>();
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
    ASSERT_TRUE(RunUntil([] { return Shows(kSure) || Shows(kQuick); })) << widgets::DumpTree();
    if (Shows(kSure)) ASSERT_TRUE(ClickWhenShown(kSure));
    ASSERT_TRUE(ClickWhenShown(kQuick)) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return mLobby->mShown > 0; })) << widgets::DumpTree();
    CloseDayFirstEntryWindows();
    mServer.SnapshotClientTables();
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.QueryUserPos(kClassicGround);
    ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
        << widgets::DumpTree();
    mUser = PlayerDataGLOBAL::mPlayerData->mUserID;
    auto seat = mServer.Room().HeldSeat(mUser);
    ASSERT_TRUE(seat && seat->seated);
  }
  std::int64_t ServerCoins() {
    auto seat = mServer.Room().HeldSeat(mUser);
    if (!seat) return -1;
    auto user = mServer.Room().SeatedUser(seat->groundID, seat->tableID, seat->chairID);
    return user ? user->fishCoin : -1;
  }

  std::atomic<std::int64_t> mClock{0};
  LobbyShown* mLobby = nullptr;
  std::uint32_t mUser = 0;
};

TEST_F(AwardPlayRoadTest, TheBoxStartsTakesHitsAndEndsWithTheServersNumber) {
  ToTable();
  const std::int64_t before = ServerCoins();
  ASSERT_TRUE(mServer.Room().AwardPlay(mUser, 6, 5, 500));
  MysteriousBoxWnd& wnd = MysteriousBoxWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isShow(); }));
  EXPECT_EQ(widgets::FindUIObject("MysteriousBoxWnd/AniMove/JinBi/Num")->GetComponent<widgets::UILabel>()->GetText(),
            "500");
  // The intro ends, the start goes out; a hit brings a shake answer above the start.
  ASSERT_TRUE(RunUntil([&] { return wnd.mStatu == 1; }));
  ASSERT_TRUE(ClickWhenShown("MysteriousBoxWnd/AniMove/HitBtn"));
  ASSERT_TRUE(RunUntil([&] { return wnd.mJackpotTargetNum > 500; }));
  const std::int64_t shaken = wnd.mJackpotTargetNum;
  // The server's five seconds pass: its end closes the window half a second after the roll.
  Advance(5000);
  ASSERT_TRUE(RunUntil([&] { return !wnd.isShow(); }));
  EXPECT_EQ(wnd.mJackpotCurNum, shaken);
  EXPECT_EQ(ServerCoins(), before + shaken);
}

TEST_F(AwardPlayRoadTest, TheTurntableSpinsToTheServersSlotAndClosesAtItsEnd) {
  ToTable();
  mServer.Room().HoldPlayEnds(true);
  ASSERT_TRUE(mServer.Room().AwardPlay(mUser, 5, 0, 100));
  MysteriousturntableWnd& wnd = MysteriousturntableWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isShow(); }));
  ASSERT_TRUE(ClickWhenShown("MysteriousturntableWnd/AniObj/CenterPanel/StartBtn"));
  ASSERT_TRUE(RunUntil([&] { return wnd.mStatu == 6; }));
  const int slot = wnd.mCoverIndex;
  EXPECT_EQ(slot, wnd.mResultIndex);
  EXPECT_TRUE(wnd.isShow());  // the end is held back
  mServer.Room().HoldPlayEnds(false);
  ASSERT_TRUE(RunUntil([&] { return !wnd.isShow(); }));
}

}  // namespace
}  // namespace testservertest
