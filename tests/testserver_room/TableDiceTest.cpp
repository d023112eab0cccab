// The test table's dice play and its magic-hunt drops: the award to every seat, the guesses
// answered by the seeded roll, the cash-out, the last round paid by itself, and magic gold in
// the drops of a magic-hunt ground only; checked against bytes written from the wire layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "testserver_room/TableTestSupport.h"

namespace roomtest {
namespace {

using testserver::SeatUser;
using testserver::TableOut;
using testserver::TableRules;
using testserver::TableSettings;
using testserver::TableState;

constexpr std::uint16_t SUB_AWARD = 208;
constexpr std::uint16_t SUB_BET_RESULT = 211;
constexpr std::uint16_t SUB_BET = 308;

TableRules Rules() {
  TableRules r;
  r.cannonCoin = [](std::int32_t level, std::int32_t) -> std::int64_t { return level == 1 ? 10 : 0; };
  r.groupFish = [](std::int32_t) { return std::vector<std::int32_t>{5, 5}; };
  r.groupLifeMs = [](std::int32_t) -> std::int64_t { return 10000; };
  r.multiples = [](std::int32_t) { return std::pair<std::int32_t, std::int32_t>{2, 2}; };
  return r;
}

class TableDiceTest : public ::testing::Test {
 protected:
  static TableSettings Settings(std::int32_t groundType = 1) {
    TableSettings s;
    s.groundID = groundType;
    s.groundType = groundType;
    s.catchPercent = 100;
    s.birthEveryMs = 1000;
    s.birthGroups = {1};
    s.diceMaxCount = 3;
    return s;
  }
  void Make(TableSettings s) {
    mTable = std::make_unique<TableState>(0, std::move(s), Rules(), 0);
    TableOut out;
    for (std::uint16_t c : {0, 1}) {
      SeatUser u;
      u.userID = 11 + c;
      u.fishCoin = 1000;
      ASSERT_TRUE(mTable->Sit(c, u, out));
      out.clear();
      mTable->GameOption(c, 500, out);
      const Bytes& ids = out.back().payload;
      mFirstId[c] = U32At(ids, 1);
    }
  }
  TableOut Bet(std::uint16_t chair, std::int32_t type) {
    TableOut out;
    mTable->Receive(chair, SUB_BET, Le().I32(type).b, 1000, out);
    return out;
  }
  static Bytes Result(std::uint16_t chair, std::int64_t value, std::int32_t type, std::int32_t count,
                      std::int32_t result) {
    return Le().U16(chair).I64(value).I32(type).I32(count).I32(result).b;
  }

  std::unique_ptr<TableState> mTable;
  std::uint32_t mFirstId[2] = {};
};

TEST_F(TableDiceTest, TheAwardGoesToEverySeatOnceAtATime) {
  Make(Settings());
  TableOut out;
  ASSERT_TRUE(mTable->AwardDice(1, 400, 7777, out));
  ASSERT_EQ(Ids(out), (std::vector<std::string>{"200/208", "200/208"}));
  // Chair, play type 2, two empty parameters, the catch with its coin, the start time.
  const Bytes award = Le().U16(1).I32(2).I64(0).I64(0).U32(0).I32(0).I32(0).I32(0).I32(0).I64(400).I64(7777).b;
  EXPECT_EQ(out[0].payload, award);
  EXPECT_EQ(out[0].subID, SUB_AWARD);
  out.clear();
  EXPECT_FALSE(mTable->AwardDice(1, 400, 7777, out));  // already playing
  EXPECT_FALSE(mTable->AwardDice(3, 400, 7777, out));  // nobody there
  EXPECT_TRUE(out.empty());
  // Without an award a bet is answered by nothing.
  EXPECT_TRUE(Bet(0, 1).empty());
}

TEST_F(TableDiceTest, WinsDoubleTheRewardAndTheLastRoundPaysByItself) {
  TableSettings s = Settings();
  s.diceWinPercent = 100;
  Make(s);
  TableOut out;
  mTable->AwardDice(0, 400, 1, out);
  struct Case {
    std::int64_t value;
    std::int32_t count;
  };
  for (const Case& c : std::vector<Case>{{400, 0}, {800, 1}, {1600, 2}}) {
    const TableOut answer = Bet(0, 2);
    ASSERT_EQ(Ids(answer), (std::vector<std::string>{"200/211", "200/211"}));
    EXPECT_EQ(answer[0].subID, SUB_BET_RESULT);
    EXPECT_EQ(answer[0].payload, Result(0, c.value, 2, c.count, 1));
  }
  // The third win was the last round: its 3200 are paid, and the play is over.
  EXPECT_EQ(mTable->User(0)->fishCoin, 1000 + 3200);
  EXPECT_TRUE(Bet(0, 0).empty());
}

TEST_F(TableDiceTest, ALossEndsThePlayWithNothingAndACashOutPaysWhatIsHeld) {
  TableSettings s = Settings();
  s.diceWinPercent = 0;
  Make(s);
  TableOut out;
  mTable->AwardDice(1, 400, 1, out);
  EXPECT_EQ(Bet(1, 1)[0].payload, Result(1, 400, 1, 0, 2));
  EXPECT_EQ(mTable->User(1)->fishCoin, 1000);
  EXPECT_TRUE(Bet(1, 0).empty());

  // A cash-out at once takes the award's coin.
  out.clear();
  mTable->AwardDice(1, 250, 1, out);
  EXPECT_EQ(Bet(1, 0)[0].payload, Result(1, 250, 0, 0, 0));
  EXPECT_EQ(mTable->User(1)->fishCoin, 1250);
  // Bets of another type or length are dropped.
  mTable->AwardDice(1, 250, 1, out);
  EXPECT_TRUE(Bet(1, 3).empty());
  TableOut longer;
  mTable->Receive(1, SUB_BET, Le().I32(1).I32(0).b, 1000, longer);
  EXPECT_TRUE(longer.empty());
}

TEST_F(TableDiceTest, TheSeedDecidesTheSameRollsEveryTime) {
  auto rolls = [this] {
    Make(Settings());
    std::vector<std::int32_t> results;
    for (int game = 0; game < 12; ++game) {
      TableOut out;
      mTable->AwardDice(0, 100, 1, out);
      results.push_back(static_cast<std::int32_t>(Bet(0, 1)[0].payload[18]));
      Bet(0, 0);  // ends a won game; nothing after a loss
    }
    return results;
  };
  const auto first = rolls();
  EXPECT_EQ(rolls(), first);
  EXPECT_NE(std::count(first.begin(), first.end(), 1), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), 2), 0);
}

TEST_F(TableDiceTest, OnlyAMagicHuntGroundsDropsHoldMagicGold) {
  for (std::int32_t ground : {11, 1}) {
    SCOPED_TRACE(ground);
    TableSettings s = Settings(ground);
    s.dropEvery = 1;
    s.dropDiamonds = 0;
    s.dropMagicGold = 30;
    Make(s);
    TableOut out;
    mTable->Advance(0, out);
    mTable->Receive(0, 300, Le().U32(mFirstId[0]).I32(1).I32(4).I32(-45500).U32(0).I32(0).I32(0).b, 1000, out);
    out.clear();
    mTable->Receive(0, 301, Le().U32(mFirstId[0]).U32(1).I32(100).I32(-200).I32(0).b, 1000, out);
    const auto mine = For(out, 0);
    if (ground == 11) {
      ASSERT_EQ(Ids(mine), (std::vector<std::string>{"200/201", "200/232"}));
      // The fish, its position, the chair, then 30 of item 5.
      EXPECT_EQ(mine[1].payload, Le().U32(1).I32(100).I32(-200).I32(0).U16(0).I32(5).I64(30).U8(0).b);
      EXPECT_EQ(mTable->User(0)->dropped.at(5), 30);
    } else {
      EXPECT_EQ(Ids(mine), (std::vector<std::string>{"200/201"}));
    }
  }
}

}  // namespace
}  // namespace roomtest
