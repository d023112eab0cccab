// Received records read into a kept record: every message reads exactly as a fresh record
// would, the kept list keeps its room, and a message handed over from inside the handler
// of another gets a record of its own.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GoldenBytes.h"
#include "net/cmd/CMD_S_Fire.h"

namespace {

// The drop record's head: fish 0x99, x -1, y 1, z 0, chair 2.
const Golden kHead = H("99 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 02 00");
const Golden kDiamonds = H("02 00 00 00 2C 01 00 00 00 00 00 00 01");  // diamonds x300, bound
const Golden kRough = H("8D 00 00 00 01 00 00 00 00 00 00 00 00");     // 141 x1

struct Seen {
  std::uint32_t fish = 0;
  std::uint16_t chair = 0;
  std::vector<std::pair<std::int32_t, std::int64_t>> items;
  const CMD_S_DropItem* record = nullptr;
};

Seen Decode(const Golden& bytes, bool* read = nullptr) {
  Seen seen;
  const bool ok = ZR_NetDecode<CMD_S_DropItem>(bytes.b, [&](const CMD_S_DropItem& cmd) {
    seen.fish = cmd.dwFishObjID;
    seen.chair = cmd.wChair;
    for (const tagItemData& i : cmd.stItem) seen.items.emplace_back(i.iItemType, i.iCount);
    seen.record = &cmd;
  });
  if (read) *read = ok;
  return seen;
}

TEST(NetDecodeKept, EachMessageReadsAsAFreshRecord) {
  const Seen three = Decode(kHead + kDiamonds + kRough + kDiamonds);
  ASSERT_EQ(three.items.size(), 3u);
  const Seen one = Decode(kHead + kRough);
  // A shorter list leaves nothing of the longer one before it.
  EXPECT_EQ(one.items, (std::vector<std::pair<std::int32_t, std::int64_t>>{{141, 1}}));
  EXPECT_EQ(one.fish, 0x99u);
  EXPECT_EQ(one.chair, 2);
  const Seen none = Decode(kHead);
  EXPECT_TRUE(none.items.empty());
  // The same kept record every time, its list's room kept.
  EXPECT_EQ(one.record, three.record);
  EXPECT_GE(none.record->stItem.capacity(), 3u);
}

TEST(NetDecodeKept, AShortPayloadIsNotHandedOver) {
  bool read = true;
  const Seen seen = Decode(kHead.First(10), &read);
  EXPECT_FALSE(read);
  EXPECT_EQ(seen.record, nullptr);
  // The next whole message reads whole.
  const Seen next = Decode(kHead + kDiamonds);
  EXPECT_EQ(next.items, (std::vector<std::pair<std::int32_t, std::int64_t>>{{2, 300}}));
}

TEST(NetDecodeKept, AMessageFromInsideTheHandlerGetsItsOwnRecord) {
  std::vector<std::size_t> outerSizes;
  Seen inner;
  ZR_NetDecode<CMD_S_DropItem>((kHead + kDiamonds + kRough).b, [&](const CMD_S_DropItem& outer) {
    outerSizes.push_back(outer.stItem.size());
    inner = Decode(kHead);
    // The record being handled is untouched by the message read inside its handler.
    outerSizes.push_back(outer.stItem.size());
    EXPECT_NE(inner.record, &outer);
  });
  EXPECT_EQ(outerSizes, (std::vector<std::size_t>{2, 2}));
  EXPECT_TRUE(inner.items.empty());
}

}  // namespace
