// The slot machine's fixed rules: line runs from the left edge with wilds, the pay table, the
// static queries, the net booking of a bet reply and the checks a reply must pass.

#include <gtest/gtest.h>

#include <limits>

#include "engine/Registry.h"
#include "minigames/KingKongMainWndController.h"

namespace {

using C = KingKongMainWndController;
constexpr int W = C::ICON_TINY_KING_KONG;

// An area whose line 0 (row 0 of every reel) reads the given cells; other rows hold 0.
C::AreaType TopRow(std::array<int, 6> cells) {
  C::AreaType area{};
  for (std::size_t x = 0; x < 6; ++x) area[x][0] = cells[x];
  return area;
}

TEST(KingKongRulesTest, LineRunsCountFromTheLeftWithWilds) {
  // Wilds take on the run's first plain symbol: W W 3 W 3 5 becomes five 3s, ended by the 5. Six
  // wilds stay W, having no other symbol to adopt. A break is final, so 2 2 5 2 2 2 counts two.
  const struct {
    std::array<int, 6> cells;
    int icon;
    int sam;
    int pays;
  } cases[] = {
      {{W, W, 3, W, 3, 5}, 3, 5, 900},
      {{W, W, W, W, W, W}, W, 6, 13400},
      {{W, W, W, W, W, 4}, 4, 6, 2100},
      {{2, 2, 5, 2, 2, 2}, 2, 2, 0},
      {{7, W, 1, 7, 7, 7}, 7, 2, 0},
      {{5, 5, 5, 5, 5, 5}, 5, 6, 4000},
      {{9, 9, 9, W, 1, 9}, 9, 4, 1300},
      {{0, 1, 1, 1, 1, 1}, 0, 1, 0},
  };
  for (const auto& c : cases) {
    // Both start at -2, which no case expects, so outputs that LineMatch left unwritten would fail
    // the checks.
    int icon = -2, sam = -2;
    C::LineMatch(TopRow(c.cells), 0, icon, sam);
    EXPECT_EQ(icon, c.icon) << c.cells[0] << c.cells[1] << c.cells[2];
    EXPECT_EQ(sam, c.sam) << c.cells[0] << c.cells[1] << c.cells[2];
    // The count goes first and the symbol second, the reverse of LineMatch's output order; both
    // are ints, so a swap would compile.
    EXPECT_EQ(C::GetKingKongMultiple(sam, icon), c.pays);
  }
}

TEST(KingKongRulesTest, LinesFollowTheirRowsAndEndOnTheRowOfReelFour) {
  C::AreaType area{};
  // Line 7 (0 0 1 2 2 2) holds six 8s; nothing else does.
  const int rows[] = {0, 0, 1, 2, 2, 2};
  // Reading a wrong row meets a 0 and shortens the run: row 0 throughout would give 8 8 0 and a
  // count of 2.
  for (std::size_t x = 0; x < 6; ++x) area[x][static_cast<std::size_t>(rows[x])] = 8;
  int icon = 0, sam = 0;
  C::LineMatch(area, 7, icon, sam);
  EXPECT_EQ(icon, 8);
  EXPECT_EQ(sam, 6);
  for (const auto& line : C::AWARD_LINE) EXPECT_EQ(line[5], line[4]);
  EXPECT_EQ(C::AWARD_LINE[29], (std::array<std::uint16_t, 6>{2, 2, 1, 1, 2, 2}));
}

TEST(KingKongRulesTest, PayTableAndItsOutOfRangeQueries) {
  EXPECT_EQ(C::GetKingKongMultiple(3, 0), 100);
  EXPECT_EQ(C::GetKingKongMultiple(5, 9), 4000);
  EXPECT_EQ(C::GetKingKongMultiple(6, 10), 13400);
  // Five wilds pay nothing as wilds. On a line the sixth cell decides: another wild makes six, a
  // plain symbol takes over the whole run.
  EXPECT_EQ(C::GetKingKongMultiple(5, 10), 0);
  for (int icon = 0; icon <= 10; ++icon) {
    EXPECT_EQ(C::GetKingKongMultiple(1, icon), 0);
    EXPECT_EQ(C::GetKingKongMultiple(2, icon), 0);
  }
  // Counts outside 1 to 6 and symbols outside 0 to 10 yield 0, so a caller can't tell them from a
  // run that pays nothing.
  EXPECT_EQ(C::GetKingKongMultiple(0, 3), 0);
  EXPECT_EQ(C::GetKingKongMultiple(7, 3), 0);
  EXPECT_EQ(C::GetKingKongMultiple(6, 11), 0);
  EXPECT_EQ(C::GetKingKongMultiple(6, -1), 0);
}

TEST(KingKongRulesTest, NewAndInvalidatedSpinRecords) {
  TurnResult r;
  EXPECT_EQ(r.BetRt.GKKX, -1);
  EXPECT_EQ(r.BetRt.GKKY, -1);
  EXPECT_EQ(r.BetRt.Area[5][2], 0);
  EXPECT_EQ(r.FreeBetIx, -1);
  // Fields get non-default values first, so the checks after Invalid prove a reset and not just
  // untouched defaults.
  r.BetRt.Multiple = 5;
  r.FreeBetIx = 2;
  r.FreeRt.resize(3);
  r.Invalid();
  // A new record's cells are 0, a real symbol, while Invalid writes -1, a cell value that
  // BetReplyValid rejects.
  EXPECT_EQ(r.BetRt.Area[0][0], -1);
  EXPECT_EQ(r.BetRt.Area[5][2], -1);
  EXPECT_EQ(r.BetRt.Multiple, 0);
  EXPECT_EQ(r.FreeBetIx, -1);
  EXPECT_TRUE(r.FreeRt.empty());
}

// SetBets writes static controller data that outlives a test, hence the reset on both sides; the
// queries test begins by relying on there being no list.
class KingKongQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Registry::ResetAll(); }
  void TearDown() override { engine::Registry::ResetAll(); }
  static void SetBets(std::vector<std::int64_t> bets) {
    WebResponse_GetKingKongData d;
    d.GameConfig.Bets = std::move(bets);
    C::mKingKongData = d;
  }
};

TEST_F(KingKongQueriesTest, BetListQueriesFallBackWhenTheListIsMissingOrShort) {
  EXPECT_EQ(C::GetKingKongBetNums(), nullptr);
  EXPECT_EQ(C::GetBetIndex(100), 0);
  EXPECT_EQ(C::GetBetNum(0), 0);
  SetBets({500});
  EXPECT_EQ(C::GetBetIndex(500), 0);
  EXPECT_EQ(C::GetBetNum(0), 500);
  SetBets({100, 500, 500, 1000});
  // With duplicate bets the first position wins.
  EXPECT_EQ(C::GetBetIndex(500), 1);
  EXPECT_EQ(C::GetBetIndex(1000), 3);
  // An absent bet also gives 0, the same answer as the first entry, so index 0 doesn't prove that
  // the bet is in the list.
  EXPECT_EQ(C::GetBetIndex(7), 0);
  EXPECT_EQ(C::GetBetNum(3), 1000);
  EXPECT_EQ(C::GetBetNum(4), 0);
  EXPECT_EQ(C::GetBetNum(-1), 0);
}

// Builds a reply that passes BetReplyValid by default: cells of 0, no giant, and no free spins
// with index -1. Callers then spoil one thing at a time. freeIx picks the entry of bets at which
// the free spins are paid, which may differ from bet.
WebResponse_KingKongBetData Reply(std::int64_t bet, int multiple, int freeIx = -1, std::vector<int> free = {},
                                  std::vector<std::int64_t> bets = {100, 1000, 3000}) {
  WebResponse_KingKongBetData r;
  r.Game_Bet = bet;
  r.Bets = std::move(bets);
  r.BetResult.BetRt.Multiple = multiple;
  r.BetResult.FreeBetIx = freeIx;
  for (int m : free) {
    TurnResultBase s;
    s.Multiple = m;
    r.BetResult.FreeRt.push_back(s);
  }
  return r;
}

TEST(KingKongBookingTest, TheNetOfABetWithEveryTermTruncatedOnItsOwn) {
  // Multiples are in thousandths: the net is bet x multiple / 1000 minus the bet, plus
  // bets[FreeBetIx] x multiple / 1000 for each free spin. With index 2 that is 3000 x 1500 / 1000
  // = 4500 and 3000 x 333 / 1000 = 999. A negative base multiple counts as 0, but a negative free
  // one is subtracted: 100 x -1999 / 1000 gives -199.
  const struct {
    const char* what;
    WebResponse_KingKongBetData reply;
    std::int64_t net;
  } cases[] = {
      {"base -5", Reply(1000, -5), -1000},
      {"base 0", Reply(1000, 0), -1000},
      {"base 1500", Reply(1000, 1500), 500},
      {"base 1 truncates", Reply(999, 1), -999},
      {"free spins at a different bet", Reply(100, 0, 2, {1500, 333}), -100 + 4500 + 999},
      {"a negative free multiple truncates toward zero", Reply(1000, 2000, 0, {-1999}), 1000 - 199},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(C::NetOfBet(c.reply), c.net) << c.what;
    EXPECT_TRUE(C::BetReplyValid(c.reply)) << c.what;
  }
}

TEST(KingKongBookingTest, RepliesThatCannotBeBookedOrPlayedAreRejected) {
  // Tripled, this is about one and a half times the 64-bit maximum. The product is judged before
  // the division by 1000, which would bring it back into range.
  const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2;
  WebResponse_KingKongBetData cell11 = Reply(100, 0);
  cell11.BetResult.BetRt.Area[3][1] = 11;
  WebResponse_KingKongBetData freeCell = Reply(100, 0, 0, {10});
  freeCell.BetResult.FreeRt[0].Area[0][0] = -1;
  WebResponse_KingKongBetData giantReel4 = Reply(100, 0);
  // A giant covers three reels, so reel 3 is the last start that fits (3 to 5); reel 4 would run
  // past the edge. The row stays 0 here so that the reel alone causes the rejection.
  giantReel4.BetResult.BetRt.GKKX = 4;
  giantReel4.BetResult.BetRt.GKKY = 0;
  WebResponse_KingKongBetData giantRow1 = Reply(100, 0);
  giantRow1.BetResult.BetRt.GKKX = 0;
  giantRow1.BetResult.BetRt.GKKY = 1;
  WebResponse_KingKongBetData giantOk = Reply(100, 0);
  giantOk.BetResult.BetRt.GKKX = 3;
  giantOk.BetResult.BetRt.GKKY = 0;
  // The furthest permitted start must pass, which pins the limit from both sides.
  EXPECT_TRUE(C::BetReplyValid(giantOk));
  const struct {
    const char* what;
    WebResponse_KingKongBetData reply;
  } cases[] = {
      {"a cell of 11", cell11},
      {"a free spin's cell of -1", freeCell},
      {"a giant at reel 4", giantReel4},
      {"a giant at row 1", giantRow1},
      {"FreeBetIx -1 with free spins", Reply(100, 0, -1, {10})},
      {"FreeBetIx past the list", Reply(100, 0, 3, {10})},
      {"a base product beyond 64 bits", Reply(big, 3)},
      {"a free product beyond 64 bits", Reply(100, 0, 0, {3}, {big})},
      {"a stake that cannot be taken", Reply(std::numeric_limits<std::int64_t>::min(), 0)},
  };
  // The smallest 64-bit stake fails because its negation, needed to take it off the balance, has
  // no 64-bit value.
  for (const auto& c : cases) EXPECT_FALSE(C::BetReplyValid(c.reply)) << c.what;
}

}  // namespace
