// Rewards in flight on the table as the room builds it, with the real HUD: a catch's coins and
// a dropped diamond start where the fish stands on screen, land at their counters within a few
// seconds, and the seat's caches empty into the shown counts.

#include <gtest/gtest.h>

#include "TableSceneKit.h"
#include "tables/ZR_FishCfg.h"
#include "net/cmd/CMD_S_Fire.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/GroundBaseWnd.h"
#include "roomui/GroundBaseWndController.h"
#include "widgets/DumpTree.h"

namespace basetest {
namespace {

// No fish swim here; catches of them change nothing in the manager.
class NoFish : public ZR_FishManager {
 public:
  void KillFish(std::uint32_t, int, engine::Vector3, float) override {}
  void KillFish(std::uint32_t, float) override {}
};

class TableRewardTest : public TableSceneTest {
 protected:
  void SetUp() override {
    TableSceneTest::SetUp();
    // The HUD's shipped layout.
    CopyShipped("Windows/GroundBaseWnd.prefab");
    GroundBaseWndController::Install<GroundBaseWndController>();
    ZR_FishManager::Install<NoFish>();
    ZR_FishCfg fish;
    fish.FishID = 1;
    fish.GoldNum = 3;
    Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{fish});
    LoadAndSeat(0);
    ASSERT_TRUE(GroundBaseWnd::Instance().isShow());
  }
  // A record at the fish-plane point (50, 20, 0), in view.
  template <class Cmd>
  static void AtTheFish(Cmd& cmd) {
    cmd.iPosX = 5000;
    cmd.iPosY = 2000;
    cmd.iPosZ = 0;
  }
};

TEST_F(TableRewardTest, ACatchsCoinsLandWithinFiveSeconds) {
  RoomPlayer& me = Seat(0);
  ASSERT_EQ(me.mCurFishCoin, 1000);
  CMD_S_Catch cmd;
  cmd.wChair = 0;
  cmd.dwBulletObjID = 9;
  cmd.lCurFishCoin = 1300;
  cmd.stCatch.dwFishObjID = 77;
  cmd.stCatch.iFishID = 1;
  cmd.stCatch.lReceiveCoin = 300;
  AtTheFish(cmd.stCatch);
  Room().S_Catch(cmd);
  EXPECT_EQ(me.mGoldCacheScore, 300);
  EXPECT_EQ(me.mShowingScore, 1000);  // held back while the coins fly
  StepFor(5);
  EXPECT_EQ(me.mGoldCacheScore, 0);
  EXPECT_EQ(me.mShowingScore, cmd.lCurFishCoin);
  EXPECT_NE(widgets::DumpTree().find("1,300"), std::string::npos);
}

TEST_F(TableRewardTest, ADroppedDiamondLandsAtItsCounter) {
  RoomPlayer& me = Seat(0);
  const std::int64_t before = me.mShowingDiamond;
  CMD_S_DropItem cmd;
  cmd.dwFishObjID = 77;
  cmd.wChair = 0;
  AtTheFish(cmd);
  tagItemData diamonds;
  diamonds.iItemType = 2;
  diamonds.iCount = 5;
  cmd.stItem.push_back(diamonds);
  Room().S_DropItem(cmd);
  EXPECT_EQ(me.mCacheDiamond, 5);
  EXPECT_EQ(me.mShowingDiamond, before);
  StepFor(5);
  EXPECT_EQ(me.mCacheDiamond, 0);
  EXPECT_EQ(me.mShowingDiamond, before + 5);
  EXPECT_EQ(me.mShowingDiamond, me.mCurDiamondNum);
}

}  // namespace
}  // namespace basetest
