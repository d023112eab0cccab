// The new-ground notice's "go" from a room, through the real go-to-ground entry: a ground
// the entry refuses keeps the HUD shown under the entry's box, without a cover; an open one
// leaves the room behind the cover.

#include <algorithm>
#include <string>
#include <vector>

#include "tables/ZR_GroundCfg.h"
#include "popups/WaitingWnd.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/GroundNotOpenTipsWnd.h"
#include "lobby/NewGroundOpenWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/FunctionWndKit.h"
#include "tasks/TaskWndController.h"
#include "widgets/UIPointer.h"

namespace functionwndtest {
namespace {

class RecPhase : public RoomPlayPhase {
 public:
  void QueryUserPos(int groundID) override {
    Calls().push_back("query user pos " + std::to_string(groundID));
  }
  void ExitRoom() override { Calls().push_back("exit room"); }
};

class NewGroundGoInRoomTest : public FunctionWndTest {
 protected:
  void SetUp() override {
    FunctionWndTest::SetUp();
    TaskWndController::Install<TaskWndController>();
    RoomPlayPhase::Install<RecPhase>();
    RoomPlayPhase::Instance().mCurrentRoom = mRoom.get();
    RoomPlayPhase::Instance().mMyChairID = 2;
    ZR_GroundCfg ground1;
    ground1.GroundID = 1;
    ground1.GroundType = 1;
    // As shipped: ground 3 shows its notice at classic cannon level 7 and needs VIP 1.
    ZR_GroundCfg ground3;
    ground3.GroundID = 3;
    ground3.GroundType = 3;
    ground3.MinCannonLevel = 7;
    ground3.NeedCannonLV = 7;
    ground3.NeedVIPLV = 1;
    Put<ZR_GroundCfgManager>(std::vector<ZR_GroundCfg>{ground1, ground3});
    PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 7;
    Enter(1);
    ASSERT_TRUE(Wnd().isShow());
    // The notice after the cannon level-up reward.
    NewGroundOpenWndController::Instance().ShowWnd();
    Run(0.5);
    ASSERT_TRUE(NewGroundOpenWnd::Instance().isShow());
    Calls().clear();
  }
  static bool Covered() { return WaitingWndController::Instance().IsShow(); }
  static int BackgroundStyle() { return BackgroundWndController::Instance().mStyle; }
};

TEST_F(NewGroundGoInRoomTest, AClosedGroundKeepsTheHudShownUnderTheAskToOpenBox) {
  const int styleBefore = BackgroundStyle();
  ASSERT_TRUE(widgets::Click("NewGroundOpenWnd/AniMove/BtnGoto"));
  Run(0.5);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_FALSE(Covered());
  EXPECT_EQ(BackgroundStyle(), styleBefore);
  ASSERT_TRUE(GroundNotOpenTipsWnd::Instance().isShow());
  EXPECT_GT(GroundNotOpenTipsWnd::Instance().depth(), Wnd().depth());
  EXPECT_FALSE(static_cast<bool>(RoomPlayPhase::Instance().mOutCallback));
  const std::vector<std::string> calls = TakeCalls();
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "exit room"), calls.end());
}

TEST_F(NewGroundGoInRoomTest, AnOpenGroundLeavesTheRoomBehindTheCover) {
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 1;
  ASSERT_TRUE(widgets::Click("NewGroundOpenWnd/AniMove/BtnGoto"));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(Covered());
  EXPECT_EQ(BackgroundStyle(), 2);
  const std::vector<std::string> calls = TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "exit room"), calls.end());
}

}  // namespace
}  // namespace functionwndtest
