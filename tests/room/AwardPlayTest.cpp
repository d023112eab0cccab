// The room's special plays: the award by type, the dice results with their delayed finish and
// the mysterious results of other seats.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FireKit.h"
#include "RoomBaseFakes.h"
#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_LotteryConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "minigames/DiceWndController.h"
#include "minigames/MermaidPlayWndController.h"
#include "minigames/MysteriousBoxWndController.h"
#include "minigames/MysteriousturntableWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/RoleLevelUpWndController.h"
#include "rewards/LotteryWndController.h"
#include "room/OnGameRewardManager.h"
#include "room/PlayerLaserGun.h"
#include "room/WarheadManager.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"
#include "AwardPlayKit.h"

namespace basetest {
namespace {

using namespace awardplay;

// --- the award ---

TEST_F(SpecialPlayTest, TheAwardOpensMyWindowOrDrivesARobotOrShowsTheTurntable) {
  // The smallest 64-bit number has no positive counterpart, so it is the hardest start time for
  // the face.
  Room().S_GetSpecialPlay(Award(kMine, 2, 400, std::numeric_limits<std::int64_t>::min()));
  // |-2^63| mod 6 = 2: face 3.
  EXPECT_EQ(TraceOf("Dice."), Strings{"Dice.Show:400,1,3"});
  EXPECT_TRUE(P(kMine).mIsSpecialPlaying);

  Room().S_GetSpecialPlay(Award(kOther, 2, 400));
  EXPECT_EQ(TraceOf("Socket."), Strings{});  // not a robot
  // Both flags are needed before a bet is sent for chair 2: this client must drive the robots, and
  // the chair must be one.
  RobotManager::Instance().mMainIsMeFlag = true;
  RobotManager::Instance().mIsRobot[2] = true;
  Room().S_GetSpecialPlay(Award(2, 2, 400));
  EXPECT_EQ(TraceOf("Socket."), Strings{"Socket.RobotDice:2,0"});

  // Type 3 has no window of its own here: the 900 coins show on turntable 32 after a delay of 8,
  // whoever's seat it is.
  Room().S_GetSpecialPlay(Award(3, 3, 900));
  EXPECT_EQ(TraceOf("Turntable"), Strings{"Turntable:32,3,0,900x1,8"});
  EXPECT_TRUE(P(3).mIsSpecialPlaying);
}

TEST_F(SpecialPlayTest, TheAwardStartsTheLaserAndOpensTheMysteriousWindowsOfMySeatOnly) {
  WarheadManager& warheads = WarheadManager::Instance();
  const struct {
    std::uint16_t chair;
    int type;
    Strings shown;
    int laser;
  } cases[] = {
      {kOther, 1, {}, PlayerLaserGun::STATU_DRILL_FLY},
      {kOther, 5, {}, 0},
      {kOther, 6, {}, 0},
      {kMine, 4, {}, 0},
      {kMine, 5, {"MysteriousTurntable.Show:77"}, 0},
      {kMine, 6, {"MysteriousBox.Show:9,77"}, 0},  // the low 32 bits are the seconds
      {kMine, 1, {}, PlayerLaserGun::STATU_DRILL_FLY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chair << " " << c.type);
    // Sitting down again wipes the laser state and the playing flag of the case before; without it
    // the second case would still see the first one's drill.
    for (std::uint16_t chair = 0; chair < 2; ++chair)
      Room().mPlayers[chair]->Enter(chair, 1000, 1, 1, 50, "", 0x100 + chair);
    // The aim is opened afresh for each case, because an award to my seat closes it.
    warheads.Hide();
    warheads.Show(101, false);
    // Cleared after the preparation, so the trace holds what the award alone caused.
    Trace().clear();
    Room().S_GetSpecialPlay(Award(c.chair, c.type, 500));
    EXPECT_TRUE(P(c.chair).mIsSpecialPlaying);
    EXPECT_EQ(TraceOf("Mysterious"), c.shown);
    EXPECT_EQ(P(c.chair).LaserGunStatus(), c.laser);
    // My award closes my warhead aim; another seat's leaves it open.
    EXPECT_EQ(warheads.IsAiming(), c.chair != kMine);
  }
}

// The face is the size of the start time modulo 6, plus 1: 5 gives 6, 6 wraps to 1, and -7 leaves
// 1 and gives 2. The largest value leaves 1 and gives 2.
TEST_F(SpecialPlayTest, FirstDieFaceIsOneToSixForAnyStartTime) {
  const struct {
    std::int64_t start;
    int face;
  } cases[] = {{0, 1},
               {5, 6},
               {6, 1},
               {-7, 2},
               {std::numeric_limits<std::int64_t>::min(), 3},
               {std::numeric_limits<std::int64_t>::max(), 2}};
  for (const auto& c : cases) EXPECT_EQ(Award(kMine, 2, 0, c.start).DiceNumber(), c.face) << c.start;
}

// --- dice results ---

TEST_F(SpecialPlayTest, DiceResultsWithFiveBets) {
  // A taken 300 is paid at once. A win doubles it to 600, but it is paid only on the last bet:
  // counts start at 0, so with five bets that is count 4, and a win at count 3 lets the play go
  // on. My loss keeps the play open until the delay has passed, while another seat's loss ends it
  // at once.
  const struct {
    const char* name;
    std::uint16_t chair;
    int type, count, result;
    Strings atOnce, after3s;
    bool playingAtOnce, playingAfter;
    std::int64_t seatCoin, storeCoin;
  } cases[] = {
      {"take", kMine, 0, 2, 0, {"Turntable:31,0,0,300x1,0"}, {}, false, false, 1300, 1300},
      {"final win", kMine, 1, 4, 1, {}, {"Turntable:31,0,0,600x1,0"}, true, false, 1600, 1600},
      {"earlier win", kMine, 1, 3, 1, {}, {}, true, true, 1000, 1000},
      {"my loss", kMine, 1, 2, 2, {}, {}, true, false, 1000, 1000},
      {"other's final win", kOther, 1, 4, 1, {}, {"Turntable:31,1,0,600x1,0"}, true, false, 1600, 1000},
      {"other's loss", kOther, 1, 1, 2, {}, {}, false, false, 1000, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the coins back to 1000, so that no case builds on the winnings of the one before.
    for (std::uint16_t chair = 0; chair < 2; ++chair)
      Room().mPlayers[chair]->Enter(chair, 1000, 1, 1, 50, "", 0x100 + chair);
    PlayerDataGLOBAL::SetItemNum(kCoin, 1000);
    // No award comes first here, so the playing flag is set by hand for the result to clear or
    // keep.
    P(c.chair).mIsSpecialPlaying = true;
    Trace().clear();
    Room().S_DiceFish_Bet(Bet(c.chair, 300, c.type, c.count, c.result));
    EXPECT_EQ(TraceOf("Turntable"), c.atOnce);
    EXPECT_EQ(P(c.chair).mIsSpecialPlaying, c.playingAtOnce);
    // Parts the immediate turntables from the delayed ones.
    Trace().clear();
    // A quarter second beyond the three-second delay, so the finish has surely run.
    StepFor(3.25);
    EXPECT_EQ(TraceOf("Turntable"), c.after3s);
    EXPECT_EQ(P(c.chair).mIsSpecialPlaying, c.playingAfter);
    EXPECT_EQ(P(c.chair).mCurFishCoin, c.seatCoin);
    // Whatever was held back during the delay must have been paid out, leaving true and shown
    // coins equal.
    EXPECT_EQ(P(c.chair).mDiceCacheScore, 0);
    EXPECT_EQ(P(c.chair).mShowingScore, c.seatCoin);
    // The item store follows my seat alone: another's win of 600 leaves it at 1000.
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kCoin), c.storeCoin);
  }
}

TEST_F(SpecialPlayTest, MyBetResultsReachTheDiceWindow) {
  Room().S_DiceFish_Bet(Bet(kMine, 10, 1, 3, 1));
  // The same bet from another seat must add no second line.
  Room().S_DiceFish_Bet(Bet(kOther, 10, 1, 3, 1));
  EXPECT_EQ(TraceOf("Dice."), Strings{"Dice.Result:3"});
}

TEST_F(SpecialPlayTest, DiceFinishNeverShowsMoreThanTheCache) {
  P(kOther).mDiceCacheScore = 50;
  P(kOther).mIsSpecialPlaying = true;
  // The list carries the chair and the score to pay. Asked for 80 with 50 in the cache, it shows
  // 50 and empties the cache.
  Room().DiceFinish({kOther, std::int64_t{80}});
  EXPECT_FALSE(P(kOther).mIsSpecialPlaying);
  EXPECT_EQ(P(kOther).mDiceCacheScore, 0);
  EXPECT_EQ(TraceOf("Turntable"), Strings{"Turntable:31,1,0,50x1,0"});
  Trace().clear();
  Room().DiceFinish({kOther, std::int64_t{80}});  // nothing left in the cache
  EXPECT_EQ(TraceOf("Turntable"), Strings{});
  Room().DiceFinish({});  // a malformed list does nothing
}

TEST_F(SpecialPlayTest, ADelayedDiceFinishAfterLeavingLeavesTheNextSitterAlone) {
  // A winning last bet, so a finish for 600 is now waiting.
  Room().S_DiceFish_Bet(Bet(kMine, 300, 1, 4, 1));
  Room().Leave();
  // Another user takes the same chair before the delay ends. The chair number alone would match,
  // so the waiting finish must not go by it.
  P(kMine).Enter(kMine, 500, 1, 1, 0, "", 0x999);
  P(kMine).mIsSpecialPlaying = true;  // the new sitter's own play
  Trace().clear();
  // Long enough for the old finish to have come due.
  StepFor(3.5);
  EXPECT_TRUE(P(kMine).mIsSpecialPlaying);
  EXPECT_EQ(TraceOf("Turntable:31"), Strings{});
}

// --- mysterious results ---

CMD_S_MysteriousTurntableEnd TurntableEnd(std::uint16_t chair, std::vector<std::pair<int, int>> items) {
  CMD_S_MysteriousTurntableEnd cmd;
  cmd.wChair = chair;
  cmd.wIndex = 2;
  cmd.lCurFishCoin = 1500;
  // Each pair is type first, then count, the other way round from the "count x type" of the trace.
  for (auto [type, count] : items) {
    tagItemData item;
    item.iItemType = type;
    item.iCount = count;
    cmd.stItem.push_back(item);
  }
  return cmd;
}

TEST_F(SpecialPlayTest, AnotherSeatsMysteriousTurntableSumsPerType) {
  // The first case adds 10 and 4 of type 5 to 14, with types in the order they first come. With
  // three types the first and third show. Type 0 and count 0 are dropped, which leaves one item
  // and the single turntable; an empty list shows none, yet the play still ends and the coins are
  // set.
  const struct {
    std::vector<std::pair<int, int>> items;
    Strings shown;
  } cases[] = {
      {{{5, 10}, {2, 3}, {5, 4}}, {"Turntable2:39,1,0,14x5,3x2,0"}},
      {{{5, 10}, {2, 3}, {7, 1}}, {"Turntable2:39,1,0,10x5,1x7,0"}},
      {{{0, 10}, {6, 0}, {4, 2}}, {"Turntable:39,1,0,2x4,0"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    Trace().clear();
    P(kOther).mIsSpecialPlaying = true;
    Room().S_MysteriousTurntableEnd(TurntableEnd(kOther, c.items));
    EXPECT_EQ(TraceOf("Turntable"), c.shown);
    EXPECT_FALSE(P(kOther).mIsSpecialPlaying);
    EXPECT_EQ(P(kOther).mCurFishCoin, 1500);
  }
  // Mine goes to the window only.
  Trace().clear();
  // My own result is left to the window, which shows the items itself.
  Room().S_MysteriousTurntableEnd(TurntableEnd(kMine, {{5, 10}}));
  EXPECT_EQ(TraceOf("Turntable"), Strings{});
  EXPECT_EQ(TraceOf("MysteriousTurntable.End"), Strings{"MysteriousTurntable.End:0"});
}

TEST_F(SpecialPlayTest, AnotherSeatsMysteriousBoxShowsItsFirstTwoItems) {
  CMD_S_MysteriousBoxEnd cmd;
  cmd.wChair = kOther;
  cmd.wIndex = 1;
  cmd.lCurFishCoin = 1200;
  // Three items, of which the third must not appear.
  for (auto [type, count] : std::vector<std::pair<int, int>>{{2, 10}, {5, 3}, {7, 9}}) {
    tagItemData item;
    item.iItemType = type;
    item.iCount = count;
    cmd.stItem.push_back(item);
  }
  Room().S_MysteriousBoxEnd(cmd);
  EXPECT_EQ(TraceOf("Turntable"), Strings{"Turntable2:38,1,0,10x2,3x5,0"});
  // The box's diamonds go straight to the true and shown counts.
  EXPECT_EQ(P(kOther).mCurDiamondNum, 60);
  EXPECT_EQ(P(kOther).mShowingDiamond, 60);
  EXPECT_EQ(P(kOther).mShowingScore, 1200);
}

}  // namespace
}  // namespace basetest
