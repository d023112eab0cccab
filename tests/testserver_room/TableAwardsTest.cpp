// The test table's awards: the lottery draw a seat may start once its counters reach the
// first tier, the pick answered with a prize of that tier and booked, answers held back and
// released, and a special play awarded with its coin and, for the mermaid, its end. Checked
// against bytes written from the wire layouts.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/cmd/NetRoomCmdMapping.h"
#include "testserver/TableState.h"
#include "testserver_room/TableTestSupport.h"

namespace roomtest {
namespace {

using Map = NetRoomCmdMapping;
using testserver::LotteryRules;
using testserver::LotteryTier;
using testserver::SeatUser;
using testserver::TableOut;
using testserver::TableRules;
using testserver::TableSettings;
using testserver::TableState;

// Tiers 1 to 3 need 0, 100 and 500; every prize of tier t is t x 1000 coins, but tier 2's are
// diamonds and tier 3's item 40.
LotteryRules Lottery() {
  LotteryRules rules;
  rules.needFish = 5;
  const std::int64_t needs[] = {0, 100, 500};
  for (int t = 1; t <= 3; ++t) {
    LotteryTier tier;
    tier.type = t;
    tier.need = needs[t - 1];
    const std::int32_t item = t == 1 ? 1 : t == 2 ? 2 : 40;
    for (auto& prize : tier.prizes) prize = {item, t * 1000};
    rules.tiers.push_back(tier);
  }
  return rules;
}

class TableAwardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TableSettings s;
    s.groundID = 1;
    s.groundType = 1;
    TableRules rules;
    rules.lottery = [] { return Lottery(); };
    mTable = std::make_unique<TableState>(0, s, rules, 0);
    TableOut out;
    for (std::uint16_t c : {0, 1}) {
      SeatUser u;
      u.userID = 11 + c;
      u.fishCoin = 5000;
      u.diamonds = 7;
      ASSERT_TRUE(mTable->Sit(c, u, out));
      mTable->GameOption(c, 500, out);
    }
  }
  TableOut Send(std::uint16_t chair, std::uint16_t sub, const Bytes& payload) {
    TableOut out;
    mTable->Receive(chair, sub, payload, 1000, out);
    return out;
  }
  static Bytes Pick(std::int32_t card) { return Le().I32(card).b; }
  TableOut SetLottery(std::int32_t fish, std::int64_t score) {
    TableOut out;
    mTable->SetLottery(0, fish, score, out);
    return out;
  }

  std::unique_ptr<TableState> mTable;
};

TEST_F(TableAwardsTest, TheCountersGoToTheSeatAndAStartNeedsTheFishAndAReachedTier) {
  TableOut out = SetLottery(4, 700);
  ASSERT_EQ(Ids(For(out, 0)), (std::vector<std::string>{"200/216"}));
  EXPECT_EQ(out[0].payload, Le().I32(4).I64(700).b);
  EXPECT_TRUE(For(out, 1).empty());
  EXPECT_TRUE(Send(0, Map::SUB_C_LOTTERY_START, {}).empty());  // four fish of five
  // A pick without a draw, and a start record with a payload, are dropped.
  EXPECT_TRUE(Send(0, Map::SUB_C_LOTTERY, Pick(0)).empty());
  SetLottery(5, 120);
  EXPECT_TRUE(Send(0, Map::SUB_C_LOTTERY_START, {0}).empty());
  out = Send(0, Map::SUB_C_LOTTERY_START, {});
  // Every seat learns the draw of tier 2, the last one 120 reaches.
  ASSERT_EQ(Ids(out), (std::vector<std::string>{"200/214", "200/214"}));
  EXPECT_EQ(out[0].payload, Le().U16(0).I32(2).b);
  // A second start while the draw runs is not answered.
  EXPECT_TRUE(Send(0, Map::SUB_C_LOTTERY_START, {}).empty());
}

TEST_F(TableAwardsTest, APickIsAnsweredWithAPrizeOfTheTierAndBooked) {
  const struct {
    std::int64_t score;
    std::int32_t type;
  } cases[] = {{0, 1}, {100, 2}, {9999, 3}};
  std::int64_t coins = 5000, diamonds = 7;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SetLottery(5, c.score);
    ASSERT_EQ(Ids(Send(0, Map::SUB_C_LOTTERY_START, {})).size(), 2u);
    EXPECT_TRUE(Send(0, Map::SUB_C_LOTTERY, Pick(6)).empty());  // no such card
    TableOut out = Send(0, Map::SUB_C_LOTTERY, Pick(4));
    ASSERT_EQ(Ids(out), (std::vector<std::string>{"200/213", "200/213"}));
    const Bytes& answer = out[0].payload;
    ASSERT_EQ(answer.size(), 22u);
    const std::int32_t result = static_cast<std::int32_t>(U32At(answer, 10));
    ASSERT_GE(result, 0);
    ASSERT_LE(result, 5);
    if (c.type == 1) coins += 1000;
    if (c.type == 2) diamonds += 2000;
    EXPECT_EQ(answer, Le().U16(0).I32(c.type).I32(4).I32(result).I64(coins).b);
    const SeatUser* user = mTable->User(0);
    EXPECT_EQ(user->fishCoin, coins);
    EXPECT_EQ(user->diamonds, diamonds);
    // The counters start again: no draw before they reach the first tier anew.
    EXPECT_TRUE(Send(0, Map::SUB_C_LOTTERY_START, {}).empty());
  }
  EXPECT_EQ(mTable->User(0)->dropped.at(40), 3000);
}

TEST_F(TableAwardsTest, AnswersHeldBackGoOutWhenReleased) {
  TableOut out;
  mTable->HoldLotteryAnswers(0, true, out);
  SetLottery(5, 0);
  Send(0, Map::SUB_C_LOTTERY_START, {});
  EXPECT_TRUE(Send(0, Map::SUB_C_LOTTERY, Pick(1)).empty());
  EXPECT_EQ(mTable->User(0)->fishCoin, 6000);  // booked all the same
  out.clear();
  mTable->HoldLotteryAnswers(0, false, out);
  ASSERT_EQ(Ids(out), (std::vector<std::string>{"200/213", "200/213"}));
  out.clear();
  mTable->HoldLotteryAnswers(0, false, out);
  EXPECT_TRUE(out.empty());  // nothing held twice
}

TEST_F(TableAwardsTest, ASpecialPlayBooksItsCoinAndAMermaidPlayEndsLater) {
  CMD_S_GetSpecialPlay award;
  award.wChair = 3;  // the seat's own chair is used
  award.iSpecialPlayType = TableState::MERMAID_PLAY;
  award.lSpecialPlayParam = 1;
  award.lStartTime = -6;
  award.stCatch.lReceiveCoin = 800;
  TableOut out;
  mTable->AwardSpecialPlay(0, award, 2000, out);
  ASSERT_EQ(Ids(out), (std::vector<std::string>{"200/208", "200/208"}));
  EXPECT_EQ(out[0].payload,
            Le().U16(0).I32(3).I64(1).I64(0).U32(0).I32(0).I32(0).I32(0).I32(0).I64(800).I64(-6).b);
  EXPECT_EQ(mTable->User(0)->fishCoin, 5800);
  out.clear();
  mTable->Advance(2000 + TableState::MERMAID_PLAY_MS - 1, out);
  EXPECT_TRUE(out.empty());
  mTable->Advance(2000 + TableState::MERMAID_PLAY_MS, out);
  ASSERT_EQ(Ids(out), (std::vector<std::string>{"200/220", "200/220"}));
  EXPECT_EQ(out[0].payload, Le().U16(0).I64(5800).b);
  out.clear();
  mTable->Advance(2000 + 2 * TableState::MERMAID_PLAY_MS, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace roomtest
