// The gem maze end to end against the test server: from the lobby's small-game window a
// round is bet and replayed by clicks, and the client's balance ends where the server's is.

#include <gtest/gtest.h>

#include "minigames/GemMazeTurnCardWnd.h"
#include "minigames/GemMazeWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "testserver/PaidRoadFixture.h"

namespace testservertest {
namespace {

class GemMazeRoadTest : public PaidRoadFixture {
 protected:
  GemMazeRoadTest() : PaidRoadFixture("fishgemmazeroad", "999GEMMAZEDEVICE") {}
  int Bets() {
    int n = 0;
    for (const auto& r : mServer.Web().Log()) n += r.actionId == 49 ? 1 : 0;
    return n;
  }
};

TEST_F(GemMazeRoadTest, ARoundIsBetAndReplayedByClicksFromTheSmallGameWindow) {
  ToLobby();
  // Enough gold and cannon level for the gem maze, on the server and in the client alike.
  auto rich = [](PlayerData& p) {
    p.mRoleItemPackage.drDatas[1] = RoleItemBase(1, 200000, 0);
    p.mRoleClassicCannonLevel.iLevel = 10;
  };
  ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [&](testserver::WebApi::Account& a) { rich(a.player); }));
  rich(*PlayerDataGLOBAL::mPlayerData);

  ASSERT_TRUE(ClickWhenShown("MainWnd/CenterCenter/AniMove/SmallGame")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("SmallGameRoomWnd/Item1/Button")) << widgets::DumpTree();
  const std::string start = "GemMazeWnd/AniMove/RightInfo/StartBtn";
  ASSERT_TRUE(RunUntil([&] { return Shows(start); })) << widgets::DumpTree();
  EXPECT_EQ(Label("GemMazeWnd/AniMove/Gold/Value"), "200,000");
  EXPECT_EQ(Label("GemMazeWnd/AniMove/RightInfo/BetNum/Num"), "[b]X100[/b]");
  ASSERT_TRUE(ClickWhenShown(start));
  ASSERT_TRUE(RunUntil([&] { return Bets() == 1; }));
  GemMazeWndController& ctrl = GemMazeWndController::Instance();
  ASSERT_TRUE(RunUntil([&] { return !ctrl.mStartFlag && Shows(start); })) << widgets::DumpTree();
  EXPECT_EQ(Bets(), 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), ServerGold());
  EXPECT_EQ(Label("GemMazeWnd/AniMove/Gold/Value"), GLOBAL::NumToShowString(ServerGold()));
  EXPECT_FALSE(Shows("SysMessageWnd/MessageBox"));
  for (const auto& r : mServer.Web().Log()) EXPECT_EQ(r.errorCode, 0u) << r.actionId;
}

// One bomb short of the pass: the round that places a bomb passes the maze, the pass banner's
// button opens the card turn over the server's five options, and its close ends the turn.
TEST_F(GemMazeRoadTest, TheRoundThatPassesTheMazeOpensTheCardTurn) {
  ToLobby();
  auto rich = [](PlayerData& p) {
    p.mRoleItemPackage.drDatas[1] = RoleItemBase(1, 500000, 0);
    p.mRoleClassicCannonLevel.iLevel = 10;
  };
  ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [&](testserver::WebApi::Account& a) {
    rich(a.player);
    a.gemMaze[1].cumulateBoom = 44;
  }));
  rich(*PlayerDataGLOBAL::mPlayerData);
  ASSERT_TRUE(ClickWhenShown("MainWnd/CenterCenter/AniMove/SmallGame")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("SmallGameRoomWnd/Item1/Button")) << widgets::DumpTree();
  const std::string start = "GemMazeWnd/AniMove/RightInfo/StartBtn";
  const std::string open = "GemMazeWnd/PassEffect/jinglin/anniu/OpenBtn";
  ASSERT_TRUE(RunUntil([&] { return Shows(start); })) << widgets::DumpTree();
  EXPECT_EQ(Label("GemMazeWnd/AniMove/CenterInfo/Level"), "3");
  GemMazeWndController& ctrl = GemMazeWndController::Instance();
  bool passed = false;
  for (int round = 0; round < 15 && !passed; ++round) {
    ASSERT_TRUE(ClickWhenShown(start)) << round;
    ASSERT_TRUE(RunUntil([&] { return Shows(open) || (!ctrl.mStartFlag && Shows(start)); })) << widgets::DumpTree();
    passed = Shows(open);
  }
  ASSERT_TRUE(passed);
  ASSERT_TRUE(ClickWhenShown(open));
  ASSERT_TRUE(RunUntil([] { return Shows("GemMazeTurnCardWnd/DrawPanel"); })) << widgets::DumpTree();
  GemMazeTurnCardWnd::DrawPanel& turn = GemMazeTurnCardWnd::Instance().mDrawPanel;
  ASSERT_TRUE(ClickWhenShown("GemMazeTurnCardWnd/DrawPanel/Background/StartBtn"));
  ASSERT_TRUE(RunUntil([&] { return turn.mStatu == 2; }));
  ASSERT_TRUE(ClickWhenShown("GemMazeTurnCardWnd/DrawPanel/Background/Item3")) << widgets::DumpTree();
  EXPECT_EQ(turn.mChooseIndex, 2);
  ASSERT_TRUE(RunUntil([&] { return turn.mStatu == 4; }));
  ASSERT_TRUE(ClickWhenShown("GemMazeTurnCardWnd/DrawPanel/ResultShow/CloseBtn")) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return !Shows("GemMazeTurnCardWnd"); }));
  ASSERT_TRUE(RunUntil([&] { return !ctrl.mStartFlag && Shows(start); })) << widgets::DumpTree();
  EXPECT_EQ(ctrl.mRoundCacheGoldNum, 0);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), ServerGold());
  EXPECT_EQ(Label("GemMazeWnd/AniMove/Gold/Value"), GLOBAL::NumToShowString(ServerGold()));
  EXPECT_EQ(Label("GemMazeWnd/AniMove/CenterInfo/Level"), "1");
  for (const auto& r : mServer.Web().Log()) EXPECT_EQ(r.errorCode, 0u) << r.actionId;
}

}  // namespace
}  // namespace testservertest
