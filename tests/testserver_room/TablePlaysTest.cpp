// The test table's special plays: the award, the turntable's start and end, the box's start,
// shakes and timed end, the hold on ends, checked against bytes written from the wire layouts.

#include <gtest/gtest.h>

#include <memory>

#include "net/cmd/NetRoomCmdMapping.h"
#include "testserver_room/TableTestSupport.h"

namespace roomtest {
namespace {

using Map = NetRoomCmdMapping;
using testserver::SeatUser;
using testserver::TableOut;
using testserver::TableSettings;
using testserver::TableState;

const std::string kGetPlay = "200/" + std::to_string(Map::SUB_S_GET_SPECIALPLAY);
const std::string kTurnStart = "200/" + std::to_string(Map::SUB_S_MYSTERIOUSTURNTABLE_START);
const std::string kTurnEnd = "200/" + std::to_string(Map::SUB_S_MYSTERIOUSTURNTABLE_END);
const std::string kBoxStart = "200/" + std::to_string(Map::SUB_S_MYSTERIOUSBOX_START);
const std::string kBoxShake = "200/" + std::to_string(Map::SUB_S_MYSTERIOUSBOX_SHAKE);
const std::string kBoxEnd = "200/" + std::to_string(Map::SUB_S_MYSTERIOUSBOX_END);

// Joins two little-endian 32-bit halves, low half first, so bytes at to at + 7 must exist in the
// payload.
std::int64_t I64At(const Bytes& b, std::size_t at) {
  return static_cast<std::int64_t>(U32At(b, at)) | (static_cast<std::int64_t>(U32At(b, at + 4)) << 32);
}

// Chairs 0 and 1 are seated with 1000 coins each and births are off, so the packets the tests see
// come from the plays alone.
class TablePlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TableSettings s;
    s.groundID = 1;
    s.groundType = 1;
    s.birthEveryMs = 0;
    mTable = std::make_unique<TableState>(0, s, testserver::TableRules{}, 0);
    // The sit-down and option packets go into this local list, which leaves mOut empty for the
    // test.
    TableOut out;
    for (std::uint16_t c : {0, 1}) {
      SeatUser u;
      u.userID = 11 + c;
      u.fishCoin = 1000;
      ASSERT_TRUE(mTable->Sit(c, u, out));
      mTable->GameOption(c, 0, out);
    }
  }
  // Returns what chair 1 received, so a request from chair 0 also shows that the answer reached
  // the other seat. The sender's own copy stays in mOut until the next call clears it.
  std::vector<std::string> Send(std::uint16_t chair, std::uint16_t sub, std::int64_t now) {
    mOut.clear();
    mTable->Receive(chair, sub, {}, now, mOut);
    return Ids(For(mOut, 1));
  }
  std::unique_ptr<TableState> mTable;
  TableOut mOut;
};

TEST_F(TablePlaysTest, TheAwardGoesToEverySeatInItsLayout) {
  ASSERT_TRUE(mTable->AwardPlay(0, 6, 12, 5000, 777, mOut));
  const auto mine = For(mOut, 0);
  ASSERT_EQ(Ids(mine), (std::vector<std::string>{kGetPlay}));
  EXPECT_EQ(Ids(For(mOut, 1)), (std::vector<std::string>{kGetPlay}));
  // wChair, iSpecialPlayType, lSpecialPlayParam, lSpecialPlayParam2, stCatch (zeros), lStartTime.
  const Bytes& b = mine[0].payload;
  ASSERT_EQ(b.size(), 58u);
  // The four fields take 2 + 4 + 8 + 8 = 22 bytes; the catch fills the next 28, which puts the
  // start time at 50 and the end at 58.
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 22), (Le().U16(0).I32(6).I64(12).I64(5000).b));
  EXPECT_EQ(I64At(b, 50), 777);
  mOut.clear();
  // A play blocks another one even when it was never started and the new one is of a different
  // type.
  EXPECT_FALSE(mTable->AwardPlay(0, 5, 0, 10, 800, mOut));  // one play at a time
  EXPECT_FALSE(mTable->AwardPlay(3, 5, 0, 10, 800, mOut));  // nobody there
}

TEST_F(TablePlaysTest, TheTurntableStartAnswersItsStartAndEndOnce) {
  ASSERT_TRUE(mTable->AwardPlay(0, 5, 0, 100, 0, mOut));
  EXPECT_EQ(Send(0, Map::SUB_C_MYSTERIOUSTURNTABLE_START, 10), (std::vector<std::string>{kTurnStart, kTurnEnd}));
  const auto list = For(mOut, 0);
  // The index follows the two-byte chair, low byte first.
  const int index = list[0].payload[2] | (list[0].payload[3] << 8);
  EXPECT_GE(index, 0);
  EXPECT_LT(index, 8);
  // The end: wChair, wIndex, wResultIndex, lCurFishCoin, then one gold item of base x (index + 1).
  const Bytes& end = list[1].payload;
  // Three 16-bit fields put the coins at offset 6. With index 3 the prize is 100 x 4 = 400, so the
  // seat shows 1400.
  EXPECT_EQ(I64At(end, 6), 1000 + 100 * (index + 1));
  EXPECT_EQ(Bytes(end.begin() + 14, end.end()), (Le().I32(1).I64(100 * (index + 1)).U8(0).b));
  EXPECT_TRUE(Send(0, Map::SUB_C_MYSTERIOUSTURNTABLE_START, 20).empty());
}

TEST_F(TablePlaysTest, TheBoxRunsItsSecondsThenEnds) {
  ASSERT_TRUE(mTable->AwardPlay(0, 6, 10, 500, 0, mOut));
  EXPECT_TRUE(Send(0, Map::SUB_C_MYSTERIOUSBOX_SHAKE, 100).empty());  // before its start
  // The award's parameter 10 is the box's length in seconds, counted from this start and not from
  // the award: 1000 + 10000 = 11000.
  EXPECT_EQ(Send(0, Map::SUB_C_MYSTERIOUSBOX_START, 1000), (std::vector<std::string>{kBoxStart}));
  EXPECT_EQ(Send(0, Map::SUB_C_MYSTERIOUSBOX_SHAKE, 2000), (std::vector<std::string>{kBoxShake}));
  const std::int64_t shaken = I64At(For(mOut, 0)[0].payload, 2);
  EXPECT_GT(shaken, 500);
  // Advance adds to the list, so the shake's packet has to go before the check for silence.
  mOut.clear();
  mTable->Advance(10999, mOut);
  EXPECT_TRUE(For(mOut, 0).empty());
  mTable->Advance(11000, mOut);
  ASSERT_EQ(Ids(For(mOut, 0)), (std::vector<std::string>{kBoxEnd}));
  // The end carries the sum of the last shake, here at offset 4 instead of 2.
  EXPECT_EQ(I64At(For(mOut, 0)[0].payload, 4), shaken);
  EXPECT_EQ(mTable->User(0)->fishCoin, 1000 + shaken);
  EXPECT_TRUE(Send(0, Map::SUB_C_MYSTERIOUSBOX_SHAKE, 11500).empty());  // over
}

TEST_F(TablePlaysTest, AHeldEndGoesOutAtTheRelease) {
  mTable->HoldPlayEnds(true, 0, mOut);
  ASSERT_TRUE(mTable->AwardPlay(0, 6, 1, 500, 0, mOut));
  Send(0, Map::SUB_C_MYSTERIOUSBOX_START, 0);
  mOut.clear();
  // The one-second box was due at 1000, yet its end is held back.
  mTable->Advance(5000, mOut);
  EXPECT_TRUE(For(mOut, 0).empty());
  // The release itself sends the overdue end; no further Advance is needed.
  mTable->HoldPlayEnds(false, 6000, mOut);
  EXPECT_EQ(Ids(For(mOut, 0)), (std::vector<std::string>{kBoxEnd}));
}

}  // namespace
}  // namespace roomtest
