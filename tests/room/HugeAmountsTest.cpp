// Server amounts at the 64-bit limit: every sum the room and the seats keep of them (catch and
// bomb totals, task counters, the seats' caches, match scores, dice winnings, lottery and
// play-end diamonds, the laser's score) stops at the limit instead of wrapping to a negative
// number. In the sanitizer build a wrapped sum would stop the run.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CatchKit.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_LotteryConfig.h"
#include "minigames/DiceWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LotteryWndController.h"
#include "room/PlayerLaserGun.h"

namespace basetest {
namespace {

using Strings = std::vector<std::string>;

// 9223372036854775807 is odd, so kMax / 2 rounds down and kMax / 2 + 1 is the smallest amount
// whose double no longer fits. The dice cases below bet exactly that.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr int kAreaBomb = 2;   // an area bomb with turntable 12
constexpr int kMatchBomb = 3;  // an area bomb with turntable 13
constexpr int kPlainFish = 1;  // no turntable

// Empty overrides keep the window's own code out of the dice cases, so only the seat's amounts are
// exercised.
class QuietDice : public DiceWndController {
 public:
  void ShowWnd(std::int64_t, int, int, GLOBAL::Callback) override {}
  void SetBetResult(const CMD_S_DiceFish_Bet&) override {}
};

class QuietLottery : public LotteryWndController {
 public:
  void OnLotteryStart(const CMD_S_LotteryStart&) override {}
  void OnLotteryResult(const CMD_S_Lottery&) override {}
};

// The config tables are put once per test, while the seats and counters are rebuilt by Reset,
// which a test with many cases calls again before each of them.
class HugeAmountsTest : public CatchTestBase {
 protected:
  void SetUp() override {
    CatchTestBase::SetUp();
    DiceWndController::Install<QuietDice>();
    LotteryWndController::Install<QuietLottery>();
    // The plain fish keeps the default SpecialPlay. The two bombs differ only in their turntable,
    // 12 or 13, which is how the trace tells the catch bomb from the match bomb.
    std::vector<ZR_FishCfg> rows(3);
    rows[0].FishID = kPlainFish;
    rows[1].FishID = kAreaBomb;
    rows[1].SpecialPlay = ZR_FishCfgManager::SPECIALPLAY_BOMB;
    rows[1].SpecialPlayParam = 5;
    rows[1].BigTurntableID = 12;
    rows[2].FishID = kMatchBomb;
    rows[2].SpecialPlay = ZR_FishCfgManager::SPECIALPLAY_BOMB;
    rows[2].SpecialPlayParam = 5;
    rows[2].BigTurntableID = 13;
    Put<ZR_FishCfgManager>(rows);
    std::vector<ZR_ConstantConfig> constants(1);
    constants[0].ID = 1;
    // The dice cases are measured against this 5: a bet with iBetCount 4 is the last one, since 4
    // + 1 reaches it.
    constants[0].MaxDiceCount = 5;
    Put<ZR_ConstantConfigManager>(constants);
    ZR_LotteryConfig lottery;
    lottery.LotteryType = 1;
    lottery.Option1ItemType = 2;  // diamonds
    // Result index 0 of lottery type 1 pays these 30, enough to pass the limit from kMax - 1.
    lottery.Option1ItemNum = 30;
    Put<ZR_LotteryConfigManager>(std::vector<ZR_LotteryConfig>{lottery});
    Reset();
  }
  // Fresh seats and task counters on the same ground.
  void Reset() {
    PlayGround({Ground(3, 3, 1, 10, 1)}, 0);
    // All four seats are replaced, so no cache or score of an earlier case survives. They are not
    // entered, so the chair is written directly as well.
    for (std::uint16_t c = 0; c < 4; ++c) {
      Room().mPlayers[c] = std::make_unique<RoomPlayer>(c);
      Room().mPlayers[c]->mChair = c;
    }
    TaskData_New& task = PlayerDataGLOBAL::mPlayerData->mTaskData;
    // The whole struct is renewed before the coins are set; otherwise the fish counter would carry
    // over and the bomb test could not expect exactly 1.
    task = TaskData_New{};
    task.lAccCoin = {100, 0};
    // One below the limit, so a catch of 10 would wrap the day's counter even where the case
    // itself touches only lAccCoin.
    task.lDayAccCoin = {kMax - 1, 0};
    Trace().clear();
  }
  // Base and times are each at the limit, so adding any two of the parts overflows.
  // RoomPlayer::ScoreOf is checked on this directly, with no message sent.
  tagMatchCatchFishData mTwoHuge = [] {
    tagMatchCatchFishData d;
    d.lBaseScore = kMax;
    d.lTimesScore = kMax;
    d.lVipScore = 2;
    return d;
  }();
  // Looks the seat up on every call. A reference held across Reset would dangle, because Reset
  // destroys the seats.
  RoomPlayer& Me() { return *Room().mPlayers[0]; }
  static TaskData_New& Task() { return PlayerDataGLOBAL::mPlayerData->mTaskData; }
};

TEST_F(HugeAmountsTest, AnAreaBombBeyondTheLimitStopsAtIt) {
  CMD_S_Bomb bomb;
  bomb.wChair = 0;
  // The bomb fish alone is worth kMax and the two others 1 each, so the total of kMax + 2 passes
  // the limit while it is being added up, before it meets any cache or counter.
  bomb.stCatch = Catch(77, kAreaBomb, kMax);
  bomb.stAnotherCatch = {Catch(78, kPlainFish, 1), Catch(79, kPlainFish, 1)};
  bomb.lCurFishCoin = kMax;
  Room().S_Bomb(bomb);
  // The turntable shows the whole total, at the limit.
  EXPECT_EQ(TraceOf("BigTurntable.Show"), Strings{"BigTurntable.Show:12,0,0," + Num(kMax) + ",1,0"});
  EXPECT_EQ(Me().mGoldCacheScore, kMax);
  EXPECT_EQ(Me().mCurFishCoin, kMax);
  // Reset left 100 here and kMax - 1 in the day's counter; both are expected to end at the same
  // limit.
  EXPECT_EQ(Task().lAccCoin[0], kMax);
  EXPECT_EQ(Task().lDayAccCoin[0], kMax);
  // The message carries three catches, yet the fish counter is expected to read 1.
  EXPECT_EQ(Task().lAccFish, 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), kMax);
  // The landings move the whole amount into the shown coins.
  mHud->LandAll();
  // Shown and cached coins together make up the seat's coins: 0 + kMax before the landings, kMax +
  // 0 after them.
  EXPECT_EQ(Me().mGoldCacheScore, 0);
  EXPECT_EQ(Me().mShowingScore, kMax);
}

// Each case starts from reset seats, puts an amount at or near the limit, sends one message and
// lists the values that must then equal kMax. A condition that is not an amount joins the list as
// kMax for true and 0 for false.
TEST_F(HugeAmountsTest, EverySumStopsAtTheLimit) {
  // sums is a function and not a list of values because it has to read the seats after act has
  // changed them.
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<std::vector<std::int64_t>()> sums;
  };
  auto catchOf = [](std::int64_t coin) {
    CMD_S_Catch cmd;
    cmd.wChair = 0;
    cmd.stCatch = Catch(70, kPlainFish, coin);
    cmd.lCurFishCoin = kMax;
    return cmd;
  };
  // The last three arguments are the base, times and VIP parts, in that order; a case puts the
  // huge value in whichever part it wants to overflow.
  auto matchCatch = [](std::uint32_t obj, int fish, std::int64_t base, std::int64_t times, std::int64_t vip) {
    tagMatchCatchFishData d;
    d.dwFishObjID = obj;
    d.iFishID = fish;
    d.lBaseScore = base;
    d.lTimesScore = times;
    d.lVipScore = vip;
    return d;
  };
  // The lambdas fetch their seat when they run, so they work on the seats of the latest Reset and
  // not on those that existed when this table was built.
  const std::vector<Case> cases = {
      {"a catch into a nearly full gold cache",
       [&] {
         // kMax - 5 + 10 would be 5 past the limit.
         Me().mGoldCacheScore = kMax - 5;
         Room().S_Catch(catchOf(10));
       },
       [this] { return std::vector<std::int64_t>{Me().mGoldCacheScore}; }},
      {"a catch beyond the task counters",
       [&] {
         // Two counters overflow from one catch: this one by 5, and the day's counter, left at
         // kMax - 1 by Reset, by 9.
         Task().lAccCoin[0] = kMax - 5;
         Room().S_Catch(catchOf(10));
       },
       [] {
         return std::vector<std::int64_t>{Task().lAccCoin[0], Task().lDayAccCoin[0]};
       }},
      {"a warhead kill into a nearly full warhead cache",
       [this] {
         Me().mWarheadCacheScore = kMax - 1;
         CMD_S_UseItemKillFish cmd;
         cmd.wChair = 0;
         cmd.iItemType = 101;
         cmd.stCatch = Catch(71, kPlainFish, 10);
         cmd.lCurFishCoin = kMax;
         Room().S_UseItemKillFish(cmd);
       },
       [this] { return std::vector<std::int64_t>{Me().mWarheadCacheScore}; }},
      {"a tutorial warhead kill of another seat",
       [this] {
         // Starts at the limit and adds the limit again, the largest overshoot one addition of two
         // amounts can have.
         Room().mPlayers[1]->mWarheadCacheScore = kMax;
         CMD_S_WarheadGuideKillFish cmd;
         cmd.wChair = 1;
         cmd.stCatch = Catch(72, kPlainFish, kMax);
         cmd.lCurFishCoin = kMax;
         Room().S_WarheadGuideKillFish(cmd);
       },
       [this] { return std::vector<std::int64_t>{Room().mPlayers[1]->mWarheadCacheScore}; }},
      {"dropped diamonds into full diamond counts",
       [this] {
         // The two counts start at different distances from the limit, 2 and 3, and the 10 dropped
         // diamonds pass it in both.
         Me().mCurDiamondNum = kMax - 2;
         Me().mCacheDiamond = kMax - 3;
         CMD_S_DropItem cmd;
         cmd.wChair = 0;
         tagItemData diamonds;
         diamonds.iItemType = 2;
         diamonds.iCount = 10;
         cmd.stItem = {diamonds};
         Me().S_DropItem(cmd);
       },
       [this] {
         return std::vector<std::int64_t>{Me().mCurDiamondNum, Me().mCacheDiamond};
       }},
      {"a match catch at the limit",
       [&] {
         CMD_S_Match_Catch cmd;
         cmd.wChair = 0;
         cmd.stCatch = matchCatch(73, kPlainFish, kMax, 1, 1);
         // Three ways to arrive at the limit: the base passes it by 5, the times part by 1, and
         // the VIP part meets it exactly with kMax - 1 + 1.
         Me().mMatchBaseScore = 5;
         Me().mMatchTimeScore = kMax;
         Me().mMatchVIPScore = kMax - 1;
         Room().S_Match_Catch(cmd);
       },
       [this] {
         RoomPlayer& me = Me();
         return std::vector<std::int64_t>{me.mMatchBaseScore, me.mMatchTimeScore, me.mMatchVIPScore,
                                          me.mMatchCacheScore, RoomPlayer::ScoreOf(mTwoHuge)};
       }},
      {"a match bomb's total",
       [&] {
         CMD_S_Match_Bomb cmd;
         cmd.wChair = 0;
         // Each of the three fish holds kMax in a different part, so the total has to stop at the
         // limit across the parts as well as across the fish.
         cmd.stCatch = matchCatch(74, kMatchBomb, kMax, 0, 0);
         cmd.stAnotherCatch = {matchCatch(75, kPlainFish, 0, kMax, 0),
                               matchCatch(76, kPlainFish, 0, 0, kMax)};
         Room().S_Match_Bomb(cmd);
       },
       [this] {
         // The turntable shows the total in whole display units.
         const bool shown =
             TraceOf("BigTurntable.Show") == Strings{"BigTurntable.Show:13,0,0," + Num(kMax / 100) + ",1,0"};
         // kMax / 100 is 92233720368547758, the rest being cut off by the integer division. The
         // cache keeps the undivided amount.
         return std::vector<std::int64_t>{Me().mMatchCacheScore, shown ? kMax : 0};
       }},
      {"taking dice winnings beyond the limit",
       [this] {
         RoomPlayer& other = *Room().mPlayers[1];
         other.mCurFishCoin = 1000;
         other.mDiceCacheScore = 1;
         CMD_S_DiceFish_Bet cmd;
         cmd.wChair = 1;
         // Added to the cached 1 or to the 1000 coins, this value passes the limit either way.
         cmd.lBetValue = kMax;
         cmd.iBetType = 0;
         Room().S_DiceFish_Bet(cmd);
       },
       [this] {
         // The winnings are shown at once, the whole cache with them.
         const bool shown =
             TraceOf("BigTurntable.Show") == Strings{"BigTurntable.Show:31,1,0," + Num(kMax) + ",1,0"};
         // Bet type 0 empties the cache into the coins, so a cache of 0 is the good result and is
         // reported as kMax.
         return std::vector<std::int64_t>{Room().mPlayers[1]->mCurFishCoin,
                                          Room().mPlayers[1]->mDiceCacheScore == 0 ? kMax : 0,
                                          shown ? kMax : 0};
       }},
      {"the last dice bet's doubled win",
       [this] {
         Me().mCurFishCoin = 1000;
         Me().mDiceCacheScore = 1000;
         CMD_S_DiceFish_Bet cmd;
         cmd.wChair = 0;
         // 4611686018427387904, whose double is exactly one more than kMax.
         cmd.lBetValue = kMax / 2 + 1;
         cmd.iBetType = 1;
         cmd.iBetCount = 4;
         cmd.iBetResult = 1;
         Room().S_DiceFish_Bet(cmd);
       },
       [this] {
         // After this winning bet the cache is expected to hold kMax too, unlike the taking above,
         // which leaves it at 0.
         return std::vector<std::int64_t>{Me().mCurFishCoin, Me().mDiceCacheScore};
       }},
      {"a dice bet counted at the 32-bit limit is the last one",
       [this] {
         Me().mCurFishCoin = 1000;
         Me().mDiceCacheScore = 1000;
         CMD_S_DiceFish_Bet cmd;
         cmd.wChair = 0;
         cmd.lBetValue = kMax / 2 + 1;
         cmd.iBetType = 1;
         // Adding 1 to this count does not fit in 32 bits, so a plain count + 1 compared with
         // MaxDiceCount would overflow. The result must be the same as for count 4.
         cmd.iBetCount = std::numeric_limits<std::int32_t>::max();
         cmd.iBetResult = 1;
         Room().S_DiceFish_Bet(cmd);
       },
       [this] {
         return std::vector<std::int64_t>{Me().mCurFishCoin, Me().mDiceCacheScore};
       }},
      {"lottery diamonds into full diamond counts",
       [this] {
         Room().mPlayers[2]->mCurDiamondNum = kMax - 1;
         CMD_S_Lottery cmd;
         cmd.wChair = 2;
         cmd.iLotteryType = 1;
         cmd.iResultIndex = 0;
         cmd.lCurFishCoin = 5;
         Room().S_Lottery(cmd);
       },
       [this] { return std::vector<std::int64_t>{Room().mPlayers[2]->mCurDiamondNum}; }},
      {"play-end diamonds into full diamond counts",
       [this] {
         Me().mCurDiamondNum = kMax - 1;
         CMD_S_MysteriousBoxEnd cmd;
         cmd.wChair = 0;
         cmd.lCurFishCoin = 5;
         tagItemData diamonds;
         diamonds.iItemType = 2;
         diamonds.iCount = kMax;
         // The two stacks overflow when added to each other, even before the count of kMax - 1 is
         // involved.
         cmd.stItem = {diamonds, diamonds};
         Me().S_MysteriousBoxEnd(cmd);
       },
       [this] { return std::vector<std::int64_t>{Me().mCurDiamondNum}; }},
      {"the laser's score and the gold cache",
       [this] {
         // Null parts are enough, as the case needs only the gun's score. The seats here are not
         // entered, so the gun is set by hand.
         Me().mPlayerLaserGun = std::make_unique<PlayerLaserGun>(nullptr, false, nullptr, nullptr);
         Me().mPlayerLaserGun->mGettedScore = kMax - 3;
         Me().mGoldCacheScore = kMax - 4;
         CMD_S_LaserGun_Catch cmd;
         cmd.wChair = 0;
         cmd.lCurFishCoin = kMax;
         // The first fish takes the score from kMax - 3 past the limit; the second adds kMax to a
         // sum already stopped there, which must not move it.
         cmd.stCatch = {Catch(80, kPlainFish, 5), Catch(81, kPlainFish, kMax)};
         Me().S_LaserGun_Catch(cmd);
       },
       [this] {
         return std::vector<std::int64_t>{Me().mPlayerLaserGun->mGettedScore, Me().mGoldCacheScore};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before act: it also clears the trace, and the turntable checks compare the full
    // list of Show entries.
    Reset();
    c.act();
    for (std::int64_t sum : c.sums()) EXPECT_EQ(sum, kMax);
  }
}

}  // namespace
}  // namespace basetest
