// The seat's catches and bombs with their coin flights, dropped diamonds, ground-score tips and
// boss-summon costs.

#include <gtest/gtest.h>

#include "CatchKit.h"
#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_FishCfg.h"

namespace basetest {
namespace {

// Sends server commands to the seats of a four-seat table, seen from chair 0, and reads back the
// seat's counters and the recorded HUD, sound and tip lines. The true total changes at once, while
// won coins wait in a cache and join the shown score when LandAll finishes their flights; diamonds
// have a cache of the same kind. The four fish rows decide which path a catch or bomb takes. The
// trace accumulates, so tests clear it before checking that a later command recorded nothing.
class SeatCatchTest : public CatchTestBase {
 protected:
  void SetUp() override {
    CatchTestBase::SetUp();
    // GoldNum differs in each row so that it can be recognised as the fourth value of a GoldEffect
    // line: fish 4 gives "300,20,big".
    std::vector<ZR_FishCfg> rows(4);
    rows[0].FishID = 1;  // plain
    rows[0].GoldNum = 3;
    rows[1].FishID = 2;  // area bomb
    rows[1].SpecialPlay = 7;
    rows[1].SpecialPlayParam = 5;
    rows[1].GoldNum = 9;
    rows[2].FishID = 3;  // same-kind bomb
    rows[2].SpecialPlay = 8;
    rows[2].SpecialPlayParam = 4;
    rows[2].GoldNum = 6;
    rows[3].FishID = 4;  // boss
    rows[3].IsBoss = 1;
    rows[3].GoldNum = 20;
    Put<ZR_FishCfgManager>(rows);
    PlayGround({Ground(3, 3)}, 0);
    for (std::uint16_t c = 0; c < 4; ++c) Sit(c);
    Trace().clear();
  }
  RoomPlayer& Seat(std::uint16_t chair) { return *Room().mPlayers[chair]; }
};

TEST_F(SeatCatchTest, CatchHoldsTheWonCoinsUntilTheFlightLands) {
  RoomPlayer& me = Seat(0);
  me.mCurFishCoin = 1000;
  // mCurFishCoin was written directly, so the shown score has to be recomputed from it before the
  // catch.
  me.CountShowingScore();
  CMD_S_Catch cmd;
  cmd.wChair = 0;
  cmd.stCatch = Catch(77, 4, 300, 100, 200, 0);
  cmd.lCurFishCoin = 1300;
  me.S_Catch(cmd);
  EXPECT_EQ(me.mCurFishCoin, 1300);
  EXPECT_EQ(me.mGoldCacheScore, 300);
  // Positions arrive in hundredths: 100 and 200 become 1 and 2.
  EXPECT_EQ(TraceOf("HUD.GoldEffect:"), (std::vector<std::string>{"HUD.GoldEffect:0,0,300,20,big,1/2/0,0"}));
  EXPECT_EQ(TraceOf("HUD.Label:"), (std::vector<std::string>{"HUD.Label:300,big,scale,0,me"}));
  EXPECT_EQ(TraceOf("Sound.Other:"), (std::vector<std::string>{"Sound.Other:fish_large_coins_collec"}));

  mHud->LandAll();
  EXPECT_EQ(me.mGoldCacheScore, 0);
  EXPECT_EQ(me.mShowingScore, 1300);
  EXPECT_EQ(TraceOf("HUD.GoldLabel:"), (std::vector<std::string>{"HUD.GoldLabel:0,300"}));

  // A catch of 0 coins: the true coins only.
  Trace().clear();
  cmd.stCatch.lReceiveCoin = 0;
  // The total is below the previous 1300 and is still taken as it is: the server's figure replaces
  // the seat's, it is not added to it.
  cmd.lCurFishCoin = 1250;
  me.S_Catch(cmd);
  EXPECT_EQ(me.mCurFishCoin, 1250);
  EXPECT_EQ(me.mGoldCacheScore, 0);
  EXPECT_TRUE(TraceOf("HUD.").empty());

  // A landing list without an amount changes nothing.
  me.mGoldCacheScore = 10;
  // The callback gets an untyped list, so it must cope with both an empty one and one whose second
  // entry is a string instead of an amount.
  me.GoldFlyFinishedCallback({});
  me.GoldFlyFinishedCallback(GLOBAL::Params{std::any(0), std::any(std::string("x"))});
  EXPECT_EQ(me.mGoldCacheScore, 10);
}

// For a seat on the far side x and y change sign and z stays: 150, -250, 75 starts at -1.5, 2.5,
// 0.75.
TEST_F(SeatCatchTest, CatchAcrossTheTableStartsMirrored) {
  CMD_S_Catch cmd;
  cmd.wChair = 2;
  cmd.stCatch = Catch(77, 1, 40, 150, -250, 75);
  cmd.lCurFishCoin = 99;
  Seat(2).S_Catch(cmd);
  EXPECT_EQ(TraceOf("HUD.GoldEffect:"),
            (std::vector<std::string>{"HUD.GoldEffect:2,0,40,3,small,-1.5/2.5/0.75,0"}));
  EXPECT_EQ(TraceOf("HUD.Label:"), (std::vector<std::string>{"HUD.Label:40,small,scale,0,other"}));
  // Chair 1 sits on my side: not mirrored.
  Trace().clear();
  cmd.wChair = 1;
  Seat(1).S_Catch(cmd);
  EXPECT_EQ(TraceOf("HUD.GoldEffect:"),
            (std::vector<std::string>{"HUD.GoldEffect:1,0,40,3,small,1.5/-2.5/0.75,0"}));
}

TEST_F(SeatCatchTest, SameKindBombOfThreeFlightsAfterOneSecond) {
  RoomPlayer& me = Seat(0);
  CMD_S_Bomb cmd;
  cmd.wChair = 0;
  cmd.stCatch = Catch(77, 3, 50);
  // The last fish pays 0, so it adds neither a flight nor coins: three flights of 50 make the
  // cached 150.
  cmd.stAnotherCatch = {Catch(78, 1, 50), Catch(79, 1, 50), Catch(80, 1, 0)};
  cmd.lCurFishCoin = 2150;
  me.S_Bomb(cmd);
  EXPECT_EQ(me.mCurFishCoin, 2150);
  EXPECT_EQ(me.mGoldCacheScore, 150);
  const std::vector<std::string> flights = TraceOf("HUD.GoldEffect:");
  ASSERT_EQ(flights.size(), 3u);
  // The text after the last comma is the flight's delay.
  for (const std::string& f : flights) EXPECT_EQ(f.substr(f.rfind(',') + 1), "1") << f;
  EXPECT_EQ(flights[0], "HUD.GoldEffect:0,0,50,6,small,0/0/0,1");
  // The boom belongs to the area bomb; a same-kind bomb must not play it.
  EXPECT_TRUE(TraceOf("Sound.Other:boom").empty());
  mHud->LandAll();
  EXPECT_EQ(me.mGoldCacheScore, 0);
  EXPECT_EQ(me.mShowingScore, 2150);
}

TEST_F(SeatCatchTest, AreaBombAndOrdinaryMainFish) {
  RoomPlayer& me = Seat(0);
  CMD_S_Bomb cmd;
  cmd.wChair = 0;
  cmd.stCatch = Catch(77, 2, 70);
  cmd.stAnotherCatch = {Catch(78, 1, 30)};
  cmd.lCurFishCoin = 600;
  me.S_Bomb(cmd);
  EXPECT_EQ(TraceOf("Sound.Other:boom").size(), 1u);
  // The main fish flies with its own row's 9 coins and the neighbour with 3, both without delay.
  // Together they put 70 + 30 = 100 in the cache.
  EXPECT_EQ(TraceOf("HUD.GoldEffect:"), (std::vector<std::string>{"HUD.GoldEffect:0,0,70,9,big,0/0/0,0",
                                                                  "HUD.GoldEffect:0,0,30,3,small,0/0/0,0"}));
  EXPECT_EQ(me.mGoldCacheScore, 100);

  // An ordinary main fish: the true coins, and no flight at all, also for the others.
  Trace().clear();
  me.mGoldCacheScore = 0;
  // Fish 1 has no special play. The command still lists fish 78, which must get no flight either.
  cmd.stCatch = Catch(77, 1, 70);
  cmd.lCurFishCoin = 700;
  me.S_Bomb(cmd);
  EXPECT_EQ(me.mCurFishCoin, 700);
  EXPECT_EQ(me.mGoldCacheScore, 0);
  EXPECT_TRUE(TraceOf("HUD.").empty());
}

// Only the entry of type 2 with a positive count is added: 10 + 5 = 15, with the gold and the -3
// skipped. The shown number stays at 15 - 5 = 10 until the cached 5 are released.
TEST_F(SeatCatchTest, DroppedDiamondsWaitInTheCache) {
  RoomPlayer& me = Seat(0);
  me.mCurDiamondNum = 10;
  me.CountShowingDiamond();
  CMD_S_DropItem drop;
  drop.wChair = 0;
  tagItemData diamonds;
  diamonds.iItemType = 2;
  diamonds.iCount = 5;
  tagItemData gold;
  gold.iItemType = 1;
  gold.iCount = 7;
  tagItemData none;
  none.iItemType = 2;
  none.iCount = -3;
  drop.stItem = {gold, diamonds, none};
  me.S_DropItem(drop);
  EXPECT_EQ(me.mCurDiamondNum, 15);
  EXPECT_EQ(me.mCacheDiamond, 5);
  EXPECT_EQ(me.mShowingDiamond, 10);
  me.DiamondCacheScore2Showing(5);
  EXPECT_EQ(me.mShowingDiamond, 15);
}

// Types 1 to 4 raise no tip here; type 7 raises one centred tip that carries the chair and the
// scores.
TEST_F(SeatCatchTest, GroundScoreTipsOutsideTheRoomsTypes) {
  CMD_S_GetGroundScore score;
  score.wChair = 1;
  score.lTotalScore = 321;
  score.lLuckyScore = 12;
  score.iScoreAddition = 5;
  for (int type : {1, 2, 3, 4}) {
    score.iGroundScoreType = type;
    Seat(1).S_GroundScore(score);
  }
  EXPECT_TRUE(TraceOf("Tips.").empty());
  score.iGroundScoreType = 7;
  Seat(1).S_GroundScore(score);
  const std::vector<std::string> tips = TraceOf("Tips.Center:");
  ASSERT_EQ(tips.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(tips[0].rfind("Tips.Center:10,", 0), 0u);
  for (const char* part : {"chair 1", "type 7", "total 321", "lucky 12", "addition 5"})
    EXPECT_NE(tips[0].find(part), std::string::npos) << part;
}

// The price is looked up by summon ID and by the item the command names. Summon 2 paid with item 2
// costs 20, so 100 becomes 80; paid with item 1 it leaves the diamonds alone. Summon 3 has no
// diamond price, and ID 99 has no row.
TEST_F(SeatCatchTest, BossSummonPaysOnlyDiamonds) {
  std::vector<ZR_BossSummonConfig> rows(3);
  rows[0].ID = 1;  // diamonds first
  rows[0].Consume1ItemType = 2;
  rows[0].Consume1ItemNum = 30;
  rows[1].ID = 2;  // gold first, diamonds second
  rows[1].Consume1ItemType = 1;
  rows[1].Consume1ItemNum = 100;
  rows[1].Consume2ItemType = 2;
  rows[1].Consume2ItemNum = 20;
  rows[2].ID = 3;  // neither in diamonds
  rows[2].Consume1ItemType = 1;
  rows[2].Consume2ItemType = 5;
  rows[2].Consume2ItemNum = 9;
  Put<ZR_BossSummonConfigManager>(rows);
  struct Case {
    int summon;
    int paidWith;
    std::int64_t after;
  };
  const std::vector<Case> cases = {
      {1, 2, 70}, {2, 1, 100}, {2, 2, 80}, {3, 5, 100}, {3, 2, 100}, {99, 2, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.summon) + "/" + std::to_string(c.paidWith));
    RoomPlayer& me = Seat(0);
    me.mCurDiamondNum = 100;
    // With nothing cached, the shown and the true diamonds must come out equal.
    me.mCacheDiamond = 0;
    me.mShowingDiamond = 100;
    CMD_S_BossSummon cmd;
    cmd.wChair = 0;
    cmd.iBossSummonID = c.summon;
    cmd.iConsumeItemType = c.paidWith;
    me.S_OnBossSummon(cmd);
    EXPECT_EQ(me.mCurDiamondNum, c.after);
    EXPECT_EQ(me.mShowingDiamond, c.after);
  }
}

}  // namespace
}  // namespace basetest
