// The new-ground notice's "go" through the real go-to-ground entry in the lobby: a ground the
// entry refuses leaves the lobby as it was with the entry's box over it; an open one goes
// behind the waiting cover.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_StringCfg.h"
#include "popups/WaitingWnd.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/GroundNotOpenTipsWnd.h"
#include "lobby/LobbyKit.h"
#include "lobby/MainWnd.h"
#include "lobby/NewGroundOpenWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"

namespace lobbytest {
namespace {

class RecPhase : public RoomPlayPhase {
 public:
  void QueryUserPos(int groundID) override {
    Calls().push_back("QueryUserPos(" + std::to_string(groundID) + ")");
  }
  void ExitRoom() override { Calls().push_back("ExitRoom"); }
};

class NewGroundGoTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    RoomPlayPhase::Install<RecPhase>();
    // As shipped: ground 3 shows its notice at classic cannon level 7 and needs VIP 1.
    ZR_GroundCfg ground;
    ground.GroundID = 3;
    ground.GroundType = 3;
    ground.MinCannonLevel = 7;
    ground.NeedCannonLV = 7;
    ground.NeedVIPLV = 1;
    Table<ZR_GroundCfgManager>(std::vector<ZR_GroundCfg>{ground});
    ZR_StringCfg text;
    text.ID = 3000;
    text.Content_MW = "Open it?";
    Table<ZR_StringCfgManager>(std::vector<ZR_StringCfg>{text});
    Record().mRoleClassicCannonLevel.iLevel = 7;
    MainWnd::Instance().Show();
    Frames(30);
    ASSERT_TRUE(MainWnd::Instance().isShow());
    NewGroundOpenWndController::Instance().ShowWnd();
    Frames(30);
    ASSERT_TRUE(NewGroundOpenWnd::Instance().isShow());
    Calls().clear();
  }
  static bool Covered() { return WaitingWndController::Instance().IsShow(); }
  static int BackgroundStyle() { return BackgroundWndController::Instance().mStyle; }
};

TEST_F(NewGroundGoTest, AClosedGroundLeavesTheLobbyShownWithTheAskToOpenBoxOverIt) {
  const int styleBefore = BackgroundStyle();
  ASSERT_TRUE(Press("NewGroundOpenWnd/AniMove/BtnGoto"));
  Frames(30);
  EXPECT_TRUE(MainWnd::Instance().isShow());
  EXPECT_FALSE(Covered());
  EXPECT_EQ(BackgroundStyle(), styleBefore);
  ASSERT_TRUE(GroundNotOpenTipsWnd::Instance().isShow());
  EXPECT_EQ(Text("GroundNotOpenTipsWnd/MessageBox/NormalMsg1/Content"), "Open it?");
  EXPECT_GT(GroundNotOpenTipsWnd::Instance().depth(), MainWnd::Instance().depth());
  EXPECT_TRUE(NewGroundOpenWnd::Instance().isShow());  // like the other refusals of "go"
  EXPECT_EQ(Calls(), Strings{"sound open2"});

  // Closing the box leaves the lobby as it was: nothing runs out later.
  ASSERT_TRUE(Press("GroundNotOpenTipsWnd/MessageBox/CloseBtn"));
  Frames(700);
  EXPECT_TRUE(MainWnd::Instance().isShow());
  EXPECT_FALSE(GroundNotOpenTipsWnd::Instance().isShow());
}

TEST_F(NewGroundGoTest, AnOpenGroundGoesBehindTheWaitingCover) {
  Record().mRoleVIPData.iLevel = 1;
  ASSERT_TRUE(Press("NewGroundOpenWnd/AniMove/BtnGoto"));
  EXPECT_FALSE(MainWnd::Instance().isShow());
  EXPECT_FALSE(NewGroundOpenWnd::Instance().isShow());
  EXPECT_TRUE(Covered());
  EXPECT_EQ(BackgroundStyle(), 2);
  EXPECT_FALSE(GroundNotOpenTipsWnd::Instance().isShow());
  EXPECT_EQ(Calls(), (Strings{"sound close1", "QueryUserPos(3)"}));
}

}  // namespace
}  // namespace lobbytest
