// The shared encoding rules: widths, texts, tail lists, windows and parse failures.

#include "net/cmd/ZR_NetCmdBase.h"
#include "net_cmd/GoldenBytes.h"

namespace {

struct OneText : ZR_NetRecord<OneText> {
  std::string sz;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.FixedText(r.sz, LEN_PASSWORD);
  }
};

struct Widths : ZR_NetRecord<Widths> {
  enum Kind : std::int32_t { K0 = 0, K3 = 3 };
  bool b = false;
  std::uint8_t by = 0;
  std::uint16_t w = 0;
  std::int32_t i = 0;
  std::uint32_t dw = 0;
  std::int64_t l = 0;
  double d = 0;
  Kind en = K0;
  std::array<std::uint16_t, 2> aw{};
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.b).Field(r.by).Field(r.w).Field(r.i).Field(r.dw).Field(r.l).Field(r.d).Field(r.en).Field(r.aw);
  }
};

struct Item13 : ZR_NetRecord<Item13> {
  std::int32_t iType = 0;
  std::int64_t iCount = 0;
  bool bFlag = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.iType).Field(r.iCount).Field(r.bFlag);
  }
};

// An 18-byte fixed part followed by a tail list of 13-byte items.
struct TailOf13 : ZR_NetRecord<TailOf13> {
  std::array<std::uint8_t, 18> head{};
  std::vector<Item13> items;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.head).Tail(r.items);
  }
};

struct IdTail : ZR_NetRecord<IdTail> {
  std::uint16_t w = 0;
  std::vector<std::uint32_t> ids;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field(r.w).Tail(r.ids);
  }
};

struct NoFields : ZR_NetRecord<NoFields> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};

TEST(NetWireTexts, ClientFixedTextIsZeroPaddedTo66Bytes) {
  OneText t;
  EXPECT_EQ(Bytes(t), Z(66).b);
  t.sz = std::string(32, 'x');
  EXPECT_EQ(Bytes(t), (A16(std::string(32, 'x')) + Z(2)).b);
  t.sz = std::string(33, 'x');
  EXPECT_EQ(Bytes(t), A16(std::string(33, 'x')).b);
}

TEST(NetWireTexts, TextLongerThanItsFieldIsRefused) {
  OneText t;
  t.sz = std::string(34, 'x');
  EXPECT_FALSE(t.ToBytes().has_value());
  // 32 letters and one character outside the basic plane need 34 code units.
  t.sz = std::string(32, 'x') + "\xF0\x9F\x98\x80";
  EXPECT_FALSE(t.ToBytes().has_value());
  t.sz = std::string(31, 'x') + "\xF0\x9F\x98\x80";
  EXPECT_EQ(Bytes(t), (A16(std::string(31, 'x')) + H("3D D8 00 DE")).b);
}

TEST(NetWireTexts, ReceivedFixedTextLosesOuterNulsOnly) {
  OneText t;
  ASSERT_TRUE(t.Bytes2Value((A16("AB") + Z(62)).b, 0));
  EXPECT_EQ(t.sz, "AB");
  ASSERT_TRUE(t.Bytes2Value((H("41 00 00 00 42 00") + Z(60)).b, 0));
  EXPECT_EQ(t.sz, std::string("A\0B", 3));
  ASSERT_TRUE(t.Bytes2Value((Z(4) + A16("C") + Z(60)).b, 0));
  EXPECT_EQ(t.sz, "C");
  ASSERT_TRUE(t.Bytes2Value(
      H("00 10 01 10 02 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
          .b,
      0));
  EXPECT_EQ(t.sz, "\xE1\x80\x80\xE1\x80\x81\xE1\x80\x82");
}

TEST(NetWireWidths, EachTypeHasItsWidthLittleEndian) {
  Widths w;
  w.b = true;
  w.by = 0xAB;
  w.w = 0x1234;
  w.i = -2;
  w.dw = 0xDEADBEEF;
  w.l = INT64_MIN;
  w.d = -2.5;
  w.en = Widths::K3;
  w.aw = {1, 0xFFFF};
  const Golden g =
      H("01 AB 34 12 FE FF FF FF EF BE AD DE 00 00 00 00 00 00 00 80 00 00 00 00 00 00 04 C0 "
        "03 00 00 00 01 00 FF FF");
  EXPECT_EQ(Widths::WireSize(), 36u);
  EXPECT_EQ(Bytes(w), g.b);
  Widths back;
  ASSERT_TRUE(back.Bytes2Value(g.b, 0));
  EXPECT_EQ(back.l, INT64_MIN);
  EXPECT_EQ(back.d, -2.5);
  EXPECT_EQ(back.en, Widths::K3);
  EXPECT_EQ(Bytes(back), g.b);
}

TEST(NetWireWidths, BooleanByteOfTwoReadsTrue) {
  Item13 item;
  ASSERT_TRUE(item.Bytes2Value((Z(12) + H("02")).b, 0));
  EXPECT_TRUE(item.bFlag);
}

TEST(NetWireWidths, UnknownEnumerationValuesPassThrough) {
  Widths w;
  ASSERT_TRUE(w.Bytes2Value((Z(28) + H("FF FF FF 7F") + Z(4)).b, 0));
  EXPECT_EQ(static_cast<std::int32_t>(w.en), INT32_MAX);
}

struct TailCase {
  std::size_t payload;
  bool ok;
  std::size_t items;
};

class NetWireTailList : public ::testing::TestWithParam<TailCase> {};

TEST_P(NetWireTailList, CountComesFromThePayloadLength) {
  const auto c = GetParam();
  Golden payload;
  for (std::size_t k = 0; k < c.payload; ++k) payload.b.push_back(static_cast<std::uint8_t>(k));
  TailOf13 r;
  EXPECT_EQ(r.Bytes2Value(payload.b, 0), c.ok);
  EXPECT_EQ(r.items.size(), c.items);
}

INSTANTIATE_TEST_SUITE_P(Lengths, NetWireTailList,
                         ::testing::Values(TailCase{17, false, 0}, TailCase{18, true, 0},
                                           TailCase{30, true, 0}, TailCase{31, true, 1},
                                           TailCase{43, true, 1}, TailCase{44, true, 2},
                                           TailCase{18 + 13 * 50 + 12, true, 50}));

TEST(NetWireTailList, ElementsAreReadInOrderAndWrittenBack) {
  const Golden g =
      Z(18) + H("02 00 00 00 05 00 00 00 00 00 00 00 01") + H("FF FF FF FF 00 00 00 00 00 00 00 80 00");
  TailOf13 r;
  ASSERT_TRUE(r.Bytes2Value(g.b, 0));
  ASSERT_EQ(r.items.size(), 2u);
  EXPECT_EQ(r.items[0].iType, 2);
  EXPECT_EQ(r.items[0].iCount, 5);
  EXPECT_TRUE(r.items[0].bFlag);
  EXPECT_EQ(r.items[1].iType, -1);
  EXPECT_EQ(r.items[1].iCount, INT64_MIN);
  EXPECT_EQ(Bytes(r), g.b);
  r.items.clear();
  EXPECT_EQ(Bytes(r), Z(18).b);
}

TEST(NetWireTailList, AliveIdTailOfThreeBytesIsAbsentOfEightHasTwoIds) {
  IdTail r;
  ASSERT_TRUE(r.Bytes2Value(H("01 00 AA BB CC").b, 0));
  EXPECT_TRUE(r.ids.empty());
  ASSERT_TRUE(r.Bytes2Value(H("01 00 01 00 00 00 02 00 00 80").b, 0));
  EXPECT_EQ(r.ids, (std::vector<std::uint32_t>{1, 0x80000002}));
}

TEST(NetWireRecord, FieldlessRecordWritesAnEmptyPayload) {
  NoFields r;
  const auto b = r.ToBytes();
  ASSERT_TRUE(b.has_value());
  EXPECT_TRUE(b->empty());
  EXPECT_TRUE(r.Bytes2Value(std::vector<std::uint8_t>{}, 0));
}

TEST(NetWireRecord, FailedParseLeavesTheRecordAsItWas) {
  TailOf13 r;
  r.head[0] = 7;
  r.items.resize(3);
  EXPECT_FALSE(r.Bytes2Value(H("01 02 03").b, 0));
  EXPECT_EQ(r.head[0], 7);
  EXPECT_EQ(r.items.size(), 3u);
}

TEST(NetWireRecord, StartIndexPastTheEndFails) {
  IdTail r;
  const auto b = H("01 00").b;
  EXPECT_TRUE(r.Bytes2Value(b, 0));
  EXPECT_FALSE(r.Bytes2Value(b, 1));
  EXPECT_FALSE(r.Bytes2Value(b, 3));
  ZR_NetCmdBase base;
  EXPECT_FALSE(base.Bytes2Value(b, 3));
  EXPECT_TRUE(base.ToBytes().has_value());
  EXPECT_TRUE(base.ToBytes()->empty());
}

// Writing into a kept buffer gives the payload ToBytes gives, whatever the buffer held before,
// and fails where ToBytes fails.
TEST(NetWireRecord, WritingIntoAKeptBufferGivesTheSamePayload) {
  Widths w;
  w.b = true;
  w.dw = 0x01020304;
  w.d = 1.5;
  w.aw = {7, 8};
  TailOf13 tail;
  tail.head[3] = 9;
  tail.items.resize(2);
  tail.items[1].iCount = -2;
  OneText text;
  text.sz = "secret";
  NoFields none;
  ZR_NetCmdBase base;
  const ZR_INetCmdBase* records[] = {&w, &tail, &text, &none, &base, &w};
  ZR_NetBytes kept(300, 0xEE);  // longer than any of them: what was there must not remain
  for (const ZR_INetCmdBase* r : records) {
    auto expected = r->ToBytes();
    ASSERT_TRUE(expected.has_value());
    ASSERT_TRUE(r->WriteBytes(kept));
    EXPECT_EQ(kept, *expected);
  }
  OneText tooLong;
  tooLong.sz = std::string(LEN_PASSWORD + 1, 'x');
  EXPECT_FALSE(tooLong.ToBytes().has_value());
  EXPECT_FALSE(tooLong.WriteBytes(kept));
}

TEST(NetWireRecord, NestedRecordsReadFromASharedReader) {
  const auto b =
      (H("05 00 00 00 07 00 00 00 00 00 00 00 00") + H("06 00 00 00 08 00 00 00 00 00 00 00 01")).b;
  ZR_NetReader reader(b);
  Item13 first;
  Item13 second;
  ASSERT_TRUE(first.Bytes2Value(reader));
  ASSERT_TRUE(second.Bytes2Value(reader));
  EXPECT_EQ(first.iType, 5);
  EXPECT_EQ(second.iCount, 8);
  EXPECT_EQ(reader.Remaining(), 0u);
  Item13 third;
  EXPECT_FALSE(third.Bytes2Value(reader));
}

}  // namespace
