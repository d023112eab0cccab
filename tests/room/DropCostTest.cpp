// The room base's drops, ground scores and cost counter: what a drop stores, tells and flies
// (and from where), the cost held back while its roll runs, the ground score record with its
// best-of lucky scores, and the ground jackpot holder.

#include <gtest/gtest.h>

#include <limits>

#include "CatchKit.h"
#include "popups/SysMessageWnd.h"
#include "engine/Random.h"
#include "fx/CostFlyEffectManager.h"
#include "fx/ItemDropEffectWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/CostRandWndController.h"
#include "roomui/GroundJackpotManager.h"

namespace basetest {
namespace {

// One icon flight as it was asked for, with its callback and parameters, so that a test can land
// it. It is filled by braces in field order, and kind tells which window got the call. Diamonds
// are stored as type 2, and offsetX is 0 where the call has none.
struct Flight {
  std::string kind;
  std::uint16_t chair;
  int itemType;
  std::int64_t num;
  int offsetX;
  engine::Vector3 start;
  float startTime;
  float speed;
  GLOBAL::Callback callback;
  GLOBAL::Params params;
};

std::vector<Flight>& Flights() {
  // The list outlives a single test, so the fixture empties it in SetUp and TearDown; otherwise
  // flights of one test would be counted in the next.
  static std::vector<Flight> flights;
  return flights;
}

class RecDropHud : public RecFlyHud {
 public:
  void ShowDiamondEffect(std::uint16_t chair, std::int64_t num, engine::Vector3 start, float, float,
                         float startTime, float speed, GLOBAL::Callback cb, GLOBAL::Params p) override {
    Flights().push_back({"diamond", chair, 2, num, 0, start, startTime, speed, std::move(cb), std::move(p)});
  }
  void ShowItemFlyEffect(std::uint16_t chair, int type, std::int64_t num, engine::Vector3 start,
                         float startTime, float speed, GLOBAL::Callback cb, GLOBAL::Params p) override {
    Flights().push_back(
        {"hud item", chair, type, num, 0, start, startTime, speed, std::move(cb), std::move(p)});
  }
  void RefreshMyCost(std::int64_t cost) override { Rec("HUD.Cost:" + Num(cost)); }
  void DropItem(const CMD_S_DropItem& cmd) override { Rec("HUD.Drop:" + Num(cmd.stItem.size())); }
  void DropItemFlyFinish(int type, std::int64_t num) override {
    Rec("HUD.Landed:" + Num(type) + "," + Num(num));
  }
};

class RecItemDrops : public ItemDropEffectWndController {
 public:
  void ShowItemFlyEffect(std::uint16_t chair, int type, std::int64_t num, int offsetX, engine::Vector3 start,
                         float startTime, float speed, GLOBAL::Callback cb, GLOBAL::Params p) override {
    Flights().push_back(
        {"drop item", chair, type, num, offsetX, start, startTime, speed, std::move(cb), std::move(p)});
  }
};

class RecRoll : public CostRandWndController {
 public:
  bool IsShow() override { return mShown; }
  // The callback is dropped, so the roll does not report by itself and tests call CostRandFinished
  // when they want it to end. The window counts as open from here on, which changes how the next
  // cost drop is handled.
  void ShowWnd(std::int64_t num, GLOBAL::Callback) override {
    Rec("Roll.Show:" + Num(num));
    mShown = true;
  }
  bool mShown = false;
};

class RecCostFly : public CostFlyEffectManager {
 public:
  void ShowEffect(std::uint16_t chair, std::uint16_t my, engine::Vector3 pos) override {
    Rec("CostFly:" + Num(chair) + "," + Num(my) + "," + P(pos));
  }
};

// Builds on RecTurntables, so the other turntable calls are still traced after this one takes its
// place.
class RecCostTurntable : public RecTurntables {
 public:
  void ShowCostTurntableEffect(std::int64_t from, std::int64_t to, engine::Vector3) override {
    Rec("CostTurntable:" + Num(from) + "," + Num(to));
  }
};

class RecDropFunction : public RecFunctionWnd {
 public:
  void DropItem(const CMD_S_DropItem& cmd) override { Rec("Function.Drop:" + Num(cmd.stItem.size())); }
  void RefreshRoughInfoJackpot(std::int64_t num, std::int64_t other, bool move) override {
    Rec("Function.Jackpot:" + Num(num) + "," + Num(other) + "," + (move ? "move" : "-"));
  }
};

class DropCostTest : public CatchTestBase {
 protected:
  static constexpr std::uint16_t kMine = 0;

  void SetUp() override {
    // Must come first, as the base installs its own HUD, turntable and function recorders, which
    // the ones below replace.
    CatchTestBase::SetUp();
    Flights().clear();
    mHud = &GroundBaseWndController::Install<RecDropHud>();
    ItemDropEffectWndController::Install<RecItemDrops>();
    mRoll = &CostRandWndController::Install<RecRoll>();
    CostFlyEffectManager::Install<RecCostFly>();
    mTurntables = &BigTurntableManager::Install<RecCostTurntable>();
    GroundBaseFunctionWndController::Install<RecDropFunction>();
    PlayGround({Ground(3, 3, 1, 10, 1)}, kMine);
    for (std::uint16_t c = 0; c < 4; ++c) Sit(c);
    // Item 3 is the cost. The room's own counters are brought to the same 1000 with nothing held
    // back, so expected values can be worked out from there.
    PlayerDataGLOBAL::SetItemNum(3, 1000);
    // The counters as entering leaves them.
    Room().mMyCost(1000);
    Room().mMyCacheCost(0);
    Room().mCostNum = 1000;
    Room().mCacheCostNum = 0;
    Flights().clear();
    Trace().clear();
  }
  void TearDown() override {
    // The stored callbacks are let go before the base takes its world down.
    Flights().clear();
    CatchTestBase::TearDown();
  }
  static tagItemData Item(int type, std::int64_t count, bool bind = false) {
    tagItemData item;
    item.iItemType = type;
    item.iCount = count;
    item.bBlindFlag = bind;
    return item;
  }
  // The default position 1000/500 is in hundredths and becomes the start point 10/5/0.
  static CMD_S_DropItem Drop(std::uint16_t chair, std::vector<tagItemData> items, std::int32_t x = 1000,
                             std::int32_t y = 500) {
    CMD_S_DropItem cmd;
    cmd.dwFishObjID = 77;
    cmd.iPosX = x;
    cmd.iPosY = y;
    cmd.iPosZ = 0;
    cmd.wChair = chair;
    cmd.stItem = std::move(items);
    return cmd;
  }
  static CMD_S_GetGroundScore Score(int type, std::int64_t total, std::int64_t lucky = 0, int rough = 0) {
    CMD_S_GetGroundScore cmd;
    cmd.dwFishObjID = 9;
    cmd.wChair = kMine;
    cmd.iGroundScoreType = type;
    cmd.lTotalScore = total;
    // The additions are a tenth of their scores by whole-number division, so 50 brings 5 and 25
    // brings 2.
    cmd.lAdditionScore = total / 10;
    cmd.lLuckyScore = lucky;
    cmd.lAdditionLuckyScore = lucky / 10;
    cmd.iRoughItemType = rough;
    return cmd;
  }
  static RoleGroundScore& Record() { return PlayerDataGLOBAL::mPlayerData->mRoleGroundScore; }

  // These members hide those of the same name in the base. They have the derived types and name
  // the recorders installed last.
  RecDropHud* mHud = nullptr;
  RecRoll* mRoll = nullptr;
  RecCostTurntable* mTurntables = nullptr;
};

TEST_F(DropCostTest, MyDropIsStoredAndToldBeforeItFlies) {
  // The windows are told of four items, but type 0 and the count of 0 start no flight, which
  // leaves the card and the diamonds.
  Room().S_DropItem(Drop(kMine, {Item(11, 3, true), Item(2, 40), Item(0, 5), Item(13, 0)}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(11), 3);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 40);
  EXPECT_EQ(TraceOf("HUD.Drop"), (std::vector<std::string>{"HUD.Drop:4"}));
  EXPECT_EQ(TraceOf("Function.Drop"), (std::vector<std::string>{"Function.Drop:4"}));
  EXPECT_EQ(TraceOf("Sound.Other").size(), 1u);  // the diamond drop sound
  // Start times are points on the engine clock and not delays, so 1.5 is added to the current
  // time. This relies on the clock standing still within the test.
  const float t = static_cast<float>(engine::Time::time());
  ASSERT_EQ(Flights().size(), 2u);  // the empty and the zero items fly nowhere
  const Flight& card = Flights()[0];
  EXPECT_EQ(card.kind, "hud item");
  EXPECT_EQ(card.start, (engine::Vector3{10, 5, 0}));  // the first item is not scattered
  EXPECT_NEAR(card.startTime, t + 1.5f, 1e-4);
  EXPECT_EQ(card.speed, 1500);
  EXPECT_EQ(Flights()[1].kind, "diamond");
  EXPECT_EQ(Flights()[1].speed, 50);
  // The 40 diamonds are already in the item store but are held back from the seat's shown count
  // until their icon lands.
  EXPECT_EQ(Seat(kMine).mCacheDiamond, 40);

  // The card counts on the HUD when its icon lands; the diamond moves into the shown count.
  Trace().clear();
  card.callback(card.params);
  Flights()[1].callback(Flights()[1].params);
  EXPECT_EQ(TraceOf("HUD.Landed"), (std::vector<std::string>{"HUD.Landed:11,3"}));
  EXPECT_EQ(Seat(kMine).mCacheDiamond, 0);
}

TEST_F(DropCostTest, AnotherSeatsDropIsMirroredAndNotStored) {
  // The card flies from the mirrored point -10/-5. The cost starts no icon flight; it goes to the
  // cost effect with the point as sent, and no roll opens for another chair.
  Room().S_DropItem(Drop(2, {Item(12, 1), Item(3, 50)}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(12), 0);
  EXPECT_TRUE(TraceOf("HUD.Drop").empty());
  ASSERT_EQ(Flights().size(), 1u);
  EXPECT_EQ(Flights()[0].start, (engine::Vector3{-10, -5, 0}));
  EXPECT_EQ(TraceOf("CostFly"), (std::vector<std::string>{"CostFly:2,0,10/5/0"}));  // not mirrored
  EXPECT_TRUE(TraceOf("Roll").empty());
  // A card landing for another chair is not counted.
  Flights()[0].callback(Flights()[0].params);
  EXPECT_TRUE(TraceOf("HUD.Landed").empty());
}

TEST_F(DropCostTest, NineItemsScatterByThreeAndTheFirstNever) {
  // A fixed seed makes the scatter the same on each run.
  engine::Random::InitState(5);
  std::vector<tagItemData> items(9, Item(101, 1));
  // Dropped at the origin, so a start point is the scatter itself.
  Room().S_DropItem(Drop(kMine, items, 0, 0));
  ASSERT_EQ(Flights().size(), 9u);
  EXPECT_EQ(Flights()[0].start, (engine::Vector3{0, 0, 0}));
  bool moved = false;
  for (std::size_t i = 1; i < 9; ++i) {
    // A coordinate is 3 times a whole number from -10 to 9, which gives the range -30 to 27.
    // Without the check on moved, a drop that scattered nothing would pass as well, since 0 is a
    // multiple of 3.
    for (float v : {Flights()[i].start.x, Flights()[i].start.y, Flights()[i].start.z}) {
      EXPECT_EQ(std::fmod(v, 3.0f), 0.0f) << i;
      EXPECT_GE(v, -30);
      EXPECT_LE(v, 27);
      moved = moved || v != 0;
    }
  }
  EXPECT_TRUE(moved);
}

TEST_F(DropCostTest, ItemDropWindowFliesTakeTheirTypesStartTimes) {
  const float t = static_cast<float>(engine::Time::time());
  // These types fly through the item drop window and not the HUD. Type 142 starts at 1.6 and the
  // other three at 1.5.
  Room().S_DropItem(Drop(kMine, {Item(5, 7), Item(122, 1), Item(142, 2), Item(161, 1)}));
  ASSERT_EQ(Flights().size(), 4u);
  const float starts[4] = {1.5f, 1.5f, 1.6f, 1.5f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Flights()[i].kind, "drop item") << i;
    EXPECT_EQ(Flights()[i].start, (engine::Vector3{10, 5, 0})) << i;  // never scattered
    EXPECT_NEAR(Flights()[i].startTime, t + starts[i], 1e-4) << i;
  }
}

TEST_F(DropCostTest, ACostDropIsHeldBackUntilItsRollReports) {
  PlayerDataGLOBAL::SetItemNum(3, 1000);
  // The store has the full 1500 at once, while the HUD is told 1500 - 500 = 1000 for as long as
  // the roll holds the 500.
  Room().S_DropItem(Drop(kMine, {Item(3, 500)}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(3), 1500);
  EXPECT_EQ(TraceOf("Roll"), (std::vector<std::string>{"Roll.Show:500"}));
  EXPECT_EQ(TraceOf("HUD.Cost"), (std::vector<std::string>{"HUD.Cost:1000"}));
  EXPECT_TRUE(TraceOf("CostTurntable").empty());
  EXPECT_TRUE(Seat(kMine).mIsCosting);
  EXPECT_EQ(Room().mCacheCostNum, 500);

  Trace().clear();
  // The report frees the 500: the shown cost goes from 1000 to 1500, which are also the two ends
  // of the turntable effect, and nothing is left in the cache.
  Room().CostRandFinished(500);
  EXPECT_EQ(TraceOf("HUD.Cost"), (std::vector<std::string>{"HUD.Cost:1500"}));
  EXPECT_EQ(TraceOf("CostTurntable"), (std::vector<std::string>{"CostTurntable:1000,1500"}));
  EXPECT_EQ(TraceOf("CostFly"), (std::vector<std::string>{"CostFly:0,0,0/0/0"}));
  EXPECT_FALSE(Seat(kMine).mIsCosting);
  EXPECT_EQ(Room().MyCost(), 1500);
  EXPECT_EQ(Room().mMyCacheCost(), 0);
}

TEST_F(DropCostTest, ASecondCostDropDuringTheRollShowsAtOnceAndSpendingFreesTheHold) {
  Room().S_DropItem(Drop(kMine, {Item(3, 500)}));
  Trace().clear();
  // The store now holds 1700 with 500 still behind the running roll, so 1200 is shown. The new 200
  // is not held back, because a second roll is not opened.
  Room().S_DropItem(Drop(kMine, {Item(3, 200)}));  // the roll window is open
  EXPECT_TRUE(TraceOf("Roll").empty());
  EXPECT_EQ(TraceOf("HUD.Cost"), (std::vector<std::string>{"HUD.Cost:1200"}));
  EXPECT_EQ(TraceOf("CostTurntable"), (std::vector<std::string>{"CostTurntable:1000,1200"}));

  Trace().clear();
  // Fewer than the 500 held back, so subtracting the hold would show -400. The hold is cleared,
  // 100 is shown, and no turntable effect runs for a falling cost.
  PlayerDataGLOBAL::SetItemNum(3, 100);
  Room().S_CommonLogic(CMD_S_CommonLogic{});
  EXPECT_EQ(Room().mMyCacheCost(), 0);
  EXPECT_EQ(TraceOf("HUD.Cost"), (std::vector<std::string>{"HUD.Cost:100"}));
  EXPECT_TRUE(TraceOf("CostTurntable").empty());
  EXPECT_EQ(Room().mCostNum, 100);
}

TEST_F(DropCostTest, LandingsAndCachesReachTheSeats) {
  Seat(kMine).mGoldCacheScore = 100;
  // The types in the list matter: a uint16 chair and an int64 amount. A bare 60 would be stored as
  // an int and not match. The 60 that land leave 100 - 60 = 40 in the cache.
  Room().GoldFlyFinishedCallback(GLOBAL::Params{std::any(kMine), std::any(std::int64_t{60})});
  EXPECT_EQ(Seat(kMine).mGoldCacheScore, 40);
  EXPECT_FALSE(TraceOf("HUD.GoldLabel:0,60").empty());
  Room().GoldFlyFinishedCallback(GLOBAL::Params{std::any(7)});  // a list of other things is ignored

  Trace().clear();
  // The hold is entered for the room and for my seat alike, and the HUD shows 1000 - 300 = 700.
  Room().AddCacheCost(300);
  EXPECT_EQ(Room().mMyCacheCost(), 300);
  EXPECT_EQ(Seat(kMine).mCacheCost, 300);
  EXPECT_EQ(TraceOf("HUD.Cost"), (std::vector<std::string>{"HUD.Cost:700"}));
  // 300 - 500 would be -200; a negative hold would show more cost than the store has, so it stops
  // at 0.
  Room().AddCacheCost(-500);  // never below nothing held back
  EXPECT_EQ(Room().mMyCacheCost(), 0);
}

TEST_F(DropCostTest, EnteringAgainFreesWhatFlightsLostAtHidingHeldBack) {
  // The HUD hides before the roll reports and before the diamond and the coins land: none of
  // them ever calls back, so the next entry must start from clear caches.
  Room().S_DropItem(Drop(kMine, {Item(3, 500), Item(2, 40)}));
  // Set by hand, as no coins were won here. The three checks that follow make sure there is
  // something for Enter to clear.
  Seat(kMine).mGoldCacheScore = 100;
  ASSERT_EQ(Room().mMyCacheCost(), 500);
  ASSERT_EQ(Room().mCacheCostNum, 500);
  ASSERT_EQ(Seat(kMine).mCacheDiamond, 40);
  Trace().clear();
  // After entering, the cost is read from the store, 1000 + 500 = 1500, with no part of it held
  // back.
  Room().Enter();
  EXPECT_EQ(Room().mMyCacheCost(), 0);
  EXPECT_EQ(Room().mCacheCostNum, 0);
  EXPECT_EQ(Room().MyCost(), 1500);
  EXPECT_EQ(Seat(kMine).mGoldCacheScore, 0);
  EXPECT_EQ(Seat(kMine).mCacheDiamond, 0);
  ASSERT_FALSE(TraceOf("HUD.Cost").empty());
  // Entering may report the cost more than once; the last report is the one left on the HUD.
  EXPECT_EQ(TraceOf("HUD.Cost").back(), "HUD.Cost:1500");
}

TEST_F(DropCostTest, AnEmptyDropOnlyReachesTheTurntables) {
  Room().S_DropItem(Drop(kMine, {}));
  EXPECT_TRUE(Trace().empty());
  EXPECT_TRUE(Flights().empty());
}

TEST_F(DropCostTest, RoughLuckyScoresKeepTheBestPerItemAndTotalsAdd) {
  // Item 141 keeps its best lucky score in Rough1 and item 142 in Rough2. Entry 3 is the sum of
  // the two bests, 30 + 20 = 50, while entry 2 adds up the totals, 100 + 50 = 150. The additions
  // follow the same way with 3 + 2 = 5 and 10 + 5 = 15.
  Room().S_GroundScore(Score(2, 100, 30, 141));
  Room().S_GroundScore(Score(2, 50, 20, 142));
  EXPECT_EQ(Record().Rough1LuckyScore, 30);
  EXPECT_EQ(Record().Rough2LuckyScore, 20);
  EXPECT_EQ(Record().lScores[3], 50);
  EXPECT_EQ(Record().lAdditions[3], 5);
  EXPECT_EQ(Record().lScores[2], 150);
  EXPECT_EQ(Record().lAdditions[2], 15);

  Flights().clear();
  // 25 does not beat 30, so the best and its sum stay, but the total still grows by 10 to 160. Two
  // flights start even so, 140 to either side.
  Room().S_GroundScore(Score(2, 10, 25, 141));  // below the best of item 141
  EXPECT_EQ(Record().Rough1LuckyScore, 30);
  EXPECT_EQ(Record().lScores[3], 50);
  EXPECT_EQ(Record().lScores[2], 160);
  ASSERT_EQ(Flights().size(), 2u);
  EXPECT_EQ(Flights()[0].itemType, 500004);
  EXPECT_EQ(Flights()[0].offsetX, 140);
  EXPECT_EQ(Flights()[1].itemType, 500003);
  EXPECT_EQ(Flights()[1].offsetX, -140);

  // Types 3 and 4 have no lucky part here and go to entries 4 and 5.
  Room().S_GroundScore(Score(3, 40));
  Room().S_GroundScore(Score(4, 60));
  EXPECT_EQ(Record().lScores[4], 40);
  EXPECT_EQ(Record().lScores[5], 60);
}

TEST_F(DropCostTest, HugeServerScoresStopAtTheLimitInsteadOfOverflowing) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Adding the limit twice would overflow a signed 64-bit value, which is undefined behaviour, so
  // the sum must stop at the limit. The additions are a tenth each and their sum still fits.
  Room().S_GroundScore(Score(3, kMax));
  Room().S_GroundScore(Score(3, kMax));
  EXPECT_EQ(Record().lScores[4], kMax);
  EXPECT_EQ(Record().lAdditions[4], kMax / 10 * 2);
  Room().S_GroundScore(Score(2, kMax, kMax, 141));
  Room().S_GroundScore(Score(2, kMax, kMax, 142));
  EXPECT_EQ(Record().lScores[3], kMax);  // the sum of the bests
  EXPECT_EQ(Record().lScores[2], kMax);
}

TEST_F(DropCostTest, AnotherChairsScoreChangesNothing) {
  CMD_S_GetGroundScore cmd = Score(2, 100, 30, 141);
  // Score fills in my chair, so it is changed here to make the same message someone else's.
  cmd.wChair = 1;
  Room().S_GroundScore(cmd);
  EXPECT_EQ(Record().lScores[2], 0);
  EXPECT_TRUE(Flights().empty());
}

TEST_F(DropCostTest, AScoreWhoseWriteCheckFailsIsReportedAndStillReachesTheSeat) {
  // With the player data gone there is no record to write to. Record() follows the same pointer
  // and must not be called after this.
  PlayerDataGLOBAL::mPlayerData.reset();
  // Type 4 belongs to entry 5, the number named in the error text.
  Room().S_GroundScore(Score(4, 60));
  EXPECT_EQ(SysMessageWndController::Instance().mMsg.content,
            "S_GroundScore异常: no ground score record for entry 5");
  EXPECT_EQ(Flights().size(), 1u);  // the flight is not a write
}

TEST_F(DropCostTest, TheJackpotReachesTheRoughPanelOnlyOnGroundType3) {
  // Installs the real manager, because its stored number is what is checked; the function window
  // is still the recorder.
  GroundJackpotManager& jackpot = GroundJackpotManager::Install<GroundJackpotManager>();
  // The third argument is the ground type. With type 1 the number is stored but the panel hears
  // nothing; with type 3 below it does both.
  jackpot.SetJackpot(900, 3, 1, true);
  EXPECT_EQ(jackpot.mJackpotNum, 900);
  EXPECT_TRUE(TraceOf("Function.Jackpot").empty());
  jackpot.SetJackpot(1200, 3, 3, false);
  EXPECT_EQ(TraceOf("Function.Jackpot"), (std::vector<std::string>{"Function.Jackpot:1200,0,-"}));
  // Leaving through Clear must reset the jackpot, or the next ground would start with the 1200 of
  // this one.
  Room().Clear();
  EXPECT_EQ(jackpot.mJackpotNum, 0);
}

}  // namespace
}  // namespace basetest
