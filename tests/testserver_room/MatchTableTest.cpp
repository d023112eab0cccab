// A table on a match ground: every seat's match state (805) at a join and the session over
// (804), checked against bytes written from the wire layouts.

#include <gtest/gtest.h>

#include <memory>

#include "testserver_room/TableTestSupport.h"

namespace roomtest {
namespace {

using testserver::SeatUser;
using testserver::TableOut;
using testserver::TableRules;
using testserver::TableSettings;
using testserver::TableState;

SeatUser User(std::uint32_t id) {
  SeatUser u;
  u.userID = id;
  u.gameID = id + 1000;
  u.nickName = "P";
  u.fishCoin = 10;
  return u;
}

std::unique_ptr<TableState> Table(std::int32_t groundID) {
  TableSettings s;
  s.groundID = groundID;
  s.birthEveryMs = 0;
  s.matchCoin = 0x0102030405;
  return std::make_unique<TableState>(0, std::move(s), TableRules{}, 0);
}

const testserver::TableSend* Find(const TableOut& out, std::uint16_t chair, std::uint16_t sub) {
  for (const auto& s : out)
    if (s.chair == chair && s.mainID == 200 && s.subID == sub) return &s;
  return nullptr;
}

TEST(MatchTable, JoinSendsEverySeatsMatchStateAndSessionOverItsScores) {
  auto table = Table(101);
  TableOut out;
  ASSERT_TRUE(table->Sit(0, User(11), out));
  ASSERT_TRUE(table->Sit(2, User(12), out));
  out.clear();
  table->GameOption(2, 500, out);
  const testserver::TableSend* all = Find(out, 2, 805);
  ASSERT_TRUE(all);
  // Four seats of {match coin, base, time, VIP score}: the used chairs 0 and 2 hold the coins.
  Le want;
  for (int c = 0; c < 4; ++c) want.I64(c == 0 || c == 2 ? 0x0102030405 : 0).I64(0).I64(0).I64(0);
  EXPECT_EQ(Bytes(all->payload.begin(), all->payload.end()), want.b);

  CMD_S_Match_SessionOver over;
  over.lCurBaseScore = 300;
  over.lCurTimeScore = -2;
  over.lCurVipScore = 0x7FFFFFFFFFFFFFFF;
  out.clear();
  table->SessionOver(2, over, out);
  const testserver::TableSend* sent = Find(out, 2, 804);
  ASSERT_TRUE(sent);
  EXPECT_EQ(Bytes(sent->payload.begin(), sent->payload.end()),
            Le().I64(300).I64(-2).I64(0x7FFFFFFFFFFFFFFF).b);
  out.clear();
  table->SessionOver(1, over, out);
  EXPECT_TRUE(out.empty()) << "a free chair";
}

TEST(MatchTable, OtherGroundsSendNoMatchRecords) {
  auto table = Table(3);
  TableOut out;
  ASSERT_TRUE(table->Sit(0, User(11), out));
  table->GameOption(0, 500, out);
  EXPECT_FALSE(Find(out, 0, 805));
  out.clear();
  table->SessionOver(0, CMD_S_Match_SessionOver{}, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace roomtest
